/*
 * Converts the masked text box's mask notation into QLineEdit's input-mask notation, and moves
 * text between its shown form and the typed characters. positions expands a mask into one entry
 * per shown character. It drops the case markers > and < and resolves backslash escapes.
 * inputCharacters and placeInput both walk that list index by index against the shown text, so for
 * one mask the two undo each other.
 */
#include "platform/controls3d/TextMask.h"

#include <vector>

namespace controls3d {

namespace {

// One shown position of a mask: a place for input, or a literal.
struct Position {
    bool place;
    QChar literal;
};

// A backslash as the mask's last character has nothing to escape, so it becomes a literal
// backslash.
std::vector<Position> positions(const QString &mask)
{
    std::vector<Position> out;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        if (c == u'>' || c == u'<')
            continue;
        if (c == u'\\' && i + 1 < mask.size()) {
            out.push_back({false, mask[++i]});
            continue;
        }
        const bool place = QStringLiteral("#9?Aa&C").contains(c);
        out.push_back({place, place ? QChar() : c});
    }
    return out;
}

} // namespace

QString toLineMask(const QString &mask)
{
    if (mask.isEmpty())
        return {};
    static const QString lineMeta = QStringLiteral("AaNnXx90Dd#HhBb><!{}[];\\");
    QString out;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        switch (c.unicode()) {
        case u'#': out += u'9'; continue;
        case u'9': out += u'0'; continue;
        case u'?': out += u'A'; continue;
        case u'A': out += u'N'; continue;
        case u'a': out += u'n'; continue;
        case u'&': out += u'X'; continue;
        case u'C': out += u'x'; continue;
        case u'>':
        case u'<': out += c; continue;
        default: break;
        }
        const QChar literal = c == u'\\' && i + 1 < mask.size() ? mask[++i] : c;
        // A literal, escaped or plain, that is a metacharacter in the edit line's notation gets a
        // backslash. So the mask \#(H) becomes \#(\H);_, since # and H are both meta there.
        if (lineMeta.contains(literal))
            out += u'\\';
        out += literal;
    }
    // The ;_ suffix makes _ the blank character shown in open places.
    return out + QStringLiteral(";_");
}

QString inputCharacters(const QString &shown, const QString &mask)
{
    if (mask.isEmpty())
        return shown;
    QString out;
    const std::vector<Position> ps = positions(mask);
    // A space also counts as an open place, since placeInput fills missing characters with spaces.
    for (size_t i = 0; i < ps.size() && qsizetype(i) < shown.size(); ++i)
        if (ps[i].place && shown[qsizetype(i)] != u'_' && shown[qsizetype(i)] != u' ')
            out += shown[qsizetype(i)];
    return out;
}

QString placeInput(const QString &input, const QString &mask)
{
    if (mask.isEmpty())
        return input;
    QString out;
    qsizetype next = 0;
    for (const Position &p : positions(mask)) {
        if (!p.place)
            out += p.literal;
        else
            out += next < input.size() ? input[next++] : QChar(u' ');
    }
    return out;
}

} // namespace controls3d
