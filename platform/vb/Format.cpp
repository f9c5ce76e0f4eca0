/*
 * Implements Format for numbers, dates and text under a user mask. A mask is split into
 * one-character placeholders and literal text. A mask with any date letter is rendered by
 * formatDate from the value taken as an OA date; otherwise formatNumber picks one of up to three
 * ";" sections, for positive, negative and zero values, and fills its digit placeholders with
 * digits from vb::roundedDigits. A figure with no digits yields nothing: the public Format
 * overloads turn that into error 6, while formatFigure returns it as is. Text is formatted as a
 * number when isNumeric accepts it, or as a date when it reads as year-month-day.
 */
#include "platform/vb/Format.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"
#include "platform/vb/RoundedDigits.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vb {

namespace {

// ---------------------------------------------------------------- mask parts

// One piece of a mask: a placeholder character, or literal text.
struct Token {
    enum Kind { Literal, Placeholder } kind;
    // One character for a placeholder; any length for a literal.
    QString text;
};

// Splits a mask into placeholders and literals, honouring "…" quotes and the
// "\" escape; keeps ";" as its own placeholder so sections can be cut.
std::vector<Token> tokenize(const QString &mask)
{
    std::vector<Token> tokens;
    // Adjacent literals merge, so a quoted run followed by escaped characters becomes a single
    // Literal token.
    auto literal = [&](const QString &s) {
        if (!tokens.empty() && tokens.back().kind == Token::Literal)
            tokens.back().text += s;
        else
            tokens.push_back({Token::Literal, s});
    };
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        if (c == u'"') {
            const qsizetype end = mask.indexOf(u'"', i + 1);
            // An unclosed quote runs to the end of the mask.
            const qsizetype stop = end < 0 ? mask.size() : end;
            literal(mask.mid(i + 1, stop - i - 1));
            i = stop;
        } else if (c == u'\\') {
            // A trailing "\" with nothing after it is dropped.
            if (i + 1 < mask.size())
                literal(QString(mask[++i]));
        } else {
            // Every other character, spaces and ":" included, becomes its own placeholder; the
            // formatters copy the ones they don't know as text.
            tokens.push_back({Token::Placeholder, QString(c)});
        }
    }
    return tokens;
}

QString lower(const Token &t) { return t.text.toLower(); }

// Only placeholders count, so a date letter inside quotes or after "\" does not make a date mask,
// but a bare "p" in a number mask does.
bool isDateMask(const std::vector<Token> &tokens)
{
    static const QString dateLetters = QStringLiteral("ymdhnsqwap");
    for (const Token &t : tokens)
        if (t.kind == Token::Placeholder && dateLetters.contains(t.text[0].toLower()))
            return true;
    return false;
}

// ------------------------------------------------------------------- numbers

std::vector<std::vector<Token>> sections(const std::vector<Token> &tokens)
{
    // Starts with one empty section, so a mask without ";" yields exactly one, and ";;" leaves an
    // empty middle section.
    std::vector<std::vector<Token>> out(1);
    for (const Token &t : tokens) {
        if (t.kind == Token::Placeholder && t.text == QLatin1String(";"))
            out.emplace_back();
        else
            out.back().push_back(t);
    }
    return out;
}

bool isDigitPlaceholder(const Token &t)
{
    return t.kind == Token::Placeholder && (t.text == QLatin1String("0") || t.text == QLatin1String("#"));
}

// |value| rounded to `decimals` places by the one rule every figure follows
// (RoundedDigits.h), as digit strings.
struct Digits {
    QString integer;  // no leading zeros; empty for 0
    QString fraction; // exactly `decimals` digits
};

// Nothing when no digits show the magnitude: it lies beyond the largest double.
std::optional<Digits> roundedDigits(double magnitude, int decimals)
{
    char local[kRoundedDigitsRoom];
    std::string wide;
    char *out = local;
    int room = kRoundedDigitsRoom;
    // Past 15 decimals the fixed buffer is widened by the decimal count.
    if (decimals > 15) {
        wide.resize(size_t(kRoundedDigitsRoom + decimals));
        out = wide.data();
        room = int(wide.size());
    }
    const int n = vb::roundedDigits(magnitude, decimals, out, room);
    if (n < 0)
        return std::nullopt;
    const std::string_view digits(out, size_t(n));
    // The digits are read as integer digits, then "." and the decimals; for example "0.05" with 2
    // decimals splits at 1 into "0" and "05".
    const size_t point = decimals > 0 ? size_t(n - decimals - 1) : size_t(n);
    Digits d;
    d.integer = QString::fromLatin1(digits.substr(0, point));
    if (decimals > 0)
        d.fraction = QString::fromLatin1(digits.substr(point + 1));
    // Dropping leading zeros lets the "0" placeholders alone decide how many show: 0.5 under "#.0"
    // prints ".5".
    while (d.integer.startsWith(u'0'))
        d.integer.remove(0, 1);
    return d;
}

bool allZero(const Digits &d)
{
    for (QChar c : d.integer + d.fraction)
        if (c != u'0')
            return false;
    return true;
}

// Makes two passes over the section. The first measures the layout; the second writes literals and
// other placeholders in place, all integer digits at the first integer digit placeholder and all
// kept decimals at the first decimal one.
std::optional<QString> formatNumberSection(double magnitude, const std::vector<Token> &section, bool minus)
{
    // Layout of the section: where the integer placeholders end, how many
    // decimals, whether thousands are grouped, whether it is a percentage.
    int pointIndex = -1;
    int intPlaceholders = 0;
    int intZeros = 0;
    int decimals = 0;
    bool grouping = false;
    bool percent = false;
    int firstDigit = -1;
    for (int i = 0; i < int(section.size()); ++i) {
        const Token &t = section[size_t(i)];
        if (t.kind != Token::Placeholder)
            continue;
        // Any number of "%" placeholders scales by 100 only once.
        if (t.text == QLatin1String("%"))
            percent = true;
        else if (t.text == QLatin1String(".") && pointIndex < 0)
            pointIndex = i;
        else if (isDigitPlaceholder(t)) {
            if (firstDigit < 0)
                firstDigit = i;
            if (pointIndex < 0) {
                ++intPlaceholders;
                intZeros += t.text == QLatin1String("0");
            } else {
                ++decimals;
            }
        } else if (t.text == QLatin1String(",") && pointIndex < 0 && firstDigit >= 0)
            grouping = true;
    }
    if (percent)
        magnitude *= 100.0;

    const std::optional<Digits> rounded = roundedDigits(magnitude, decimals);
    if (!rounded)
        return std::nullopt;
    const Digits &d = *rounded;
    QString intDigits = d.integer;
    // Mandatory zeros pad the integer, so 7 under "000" gives "007"; more digits than placeholders
    // all print.
    if (intDigits.size() < intZeros)
        intDigits = QString(intZeros - intDigits.size(), u'0') + intDigits;
    // Commas go every three digits from the right, so "1234567" becomes "1,234,567"; padding zeros
    // are grouped too.
    if (grouping)
        for (qsizetype k = intDigits.size() - 3; k > 0; k -= 3)
            intDigits.insert(k, u',');

    // Optional decimals ("#") drop their trailing zeros; the point itself stays.
    QString fraction = d.fraction;
    {
        // mandatory is the position of the last "0" among the decimals, and only zeros past it are
        // dropped. Under "0.0#", 1.50 has fraction "50" and mandatory 1, and prints "1.5".
        int mandatory = 0, seen = 0;
        for (int i = pointIndex + 1; pointIndex >= 0 && i < int(section.size()); ++i)
            if (isDigitPlaceholder(section[size_t(i)])) {
                ++seen;
                if (section[size_t(i)].text == QLatin1String("0"))
                    mandatory = seen;
            }
        while (fraction.size() > mandatory && fraction.endsWith(u'0'))
            fraction.chop(1);
    }

    // A value that rounds to zero has no sign to show.
    QString out = minus && !allZero(d) ? QStringLiteral("-") : QString();
    bool integerWritten = false;
    bool fractionWritten = false;
    for (int i = 0; i < int(section.size()); ++i) {
        const Token &t = section[size_t(i)];
        // Without a point, every digit placeholder counts as an integer placeholder.
        const bool inInteger = pointIndex < 0 || i < pointIndex;
        if (isDigitPlaceholder(t)) {
            if (inInteger) {
                if (!integerWritten)
                    out += intDigits;
                integerWritten = true;
            } else if (!fractionWritten) {
                out += fraction;
                fractionWritten = true;
            }
        } else if (t.kind == Token::Placeholder && t.text == QLatin1String(",") && inInteger && firstDigit >= 0
                   && i > firstDigit) {
            // grouping comma: already placed
        } else if (i == pointIndex) {
            out += u'.';
        } else {
            out += t.text;
        }
    }
    return out;
}

std::optional<QString> formatNumber(double value, const std::vector<Token> &tokens)
{
    const auto parts = sections(tokens);
    const bool negative = value < 0;
    const double magnitude = std::fabs(value);
    // The zero section applies only to an exact 0; a tiny value that only rounds to zero uses the
    // section for its sign.
    if (value == 0.0 && parts.size() >= 3 && !parts[2].empty())
        return formatNumberSection(0.0, parts[2], false);
    // The negative section gets minus false, so the mask supplies any sign or brackets: "0;(0)"
    // prints -5 as "(5)".
    if (negative && parts.size() >= 2 && !parts[1].empty())
        return formatNumberSection(magnitude, parts[1], false);
    return formatNumberSection(magnitude, parts[0], negative);
}

// --------------------------------------------------------------------- dates

// Counts a run of the same letter (any case) starting at i.
int runLength(const std::vector<Token> &tokens, size_t i)
{
    // Case-insensitive: "Mm" is one run of two.
    const QChar c = tokens[i].text[0].toLower();
    int n = 0;
    while (i + size_t(n) < tokens.size() && tokens[i + size_t(n)].kind == Token::Placeholder
           && tokens[i + size_t(n)].text[0].toLower() == c)
        ++n;
    return n;
}

// Matches an AM/PM style designator at i; returns its length in tokens.
int designatorAt(const std::vector<Token> &tokens, size_t i, QString *kind)
{
    // Returns empty as soon as a literal lies in the run, so a quoted letter breaks a designator.
    auto text = [&](size_t n) {
        QString s;
        for (size_t k = i; k < i + n && k < tokens.size(); ++k) {
            if (tokens[k].kind != Token::Placeholder)
                return QString();
            s += tokens[k].text;
        }
        return s;
    };
    for (const char *form : {"AM/PM", "AMPM", "A/P"}) {
        const QString candidate = text(qstrlen(form));
        // The matched text keeps the mask's own case, and AM/PM and A/P print it that way.
        if (candidate.compare(QLatin1String(form), Qt::CaseInsensitive) == 0) {
            *kind = candidate;
            return int(qstrlen(form));
        }
    }
    return 0;
}

QString twoDigits(int v) { return QString::number(v).rightJustified(2, u'0'); }

// Week of the year with weeks starting on Sunday and week 1 holding 1 January.
int weekOfYear(const QDate &d)
{
    const QDate jan1(d.year(), 1, 1);
    // offset is 0 when 1 January is a Sunday (dayOfWeek 7). When it is a Saturday (offset 6), 2
    // January gives (1+6)/7+1 = 2.
    const int offset = jan1.dayOfWeek() % 7; // days of week 1 before 1 January
    return (jan1.daysTo(d) + offset) / 7 + 1;
}

QString formatDate(OaDate value, const std::vector<Token> &tokens)
{
    // Date and time straight from the number: a local QDateTime would move
    // times that fall into a daylight-saving gap.
    const QDate d = dateFromOa(value);
    const QTime t = timeFromOa(value);
    // Month and day names always come from this locale, whatever the system's locale is.
    static const QLocale korean(QLocale::Korean, QLocale::SouthKorea);

    // A designator anywhere in the mask switches every "h" run to 12-hour, even one that comes
    // before it.
    bool twelveHour = false;
    for (size_t i = 0; i < tokens.size(); ++i) {
        QString kind;
        if (designatorAt(tokens, i, &kind))
            twelveHour = true;
    }

    QString out;
    bool lastWasHour = false;
    for (size_t i = 0; i < tokens.size();) {
        const Token &tok = tokens[i];
        if (tok.kind == Token::Literal) {
            out += tok.text;
            ++i;
            continue;
        }
        QString kind;
        if (const int n = designatorAt(tokens, i, &kind)) {
            const bool pm = t.hour() >= 12;
            // AMPM prints the locale's fixed words, AM/PM the mask's first or last two letters,
            // and A/P its first or third character.
            if (kind.compare(QLatin1String("AMPM"), Qt::CaseInsensitive) == 0)
                out += pm ? QStringLiteral("오후") : QStringLiteral("오전");
            else if (kind.size() == 3) // A/P
                out += kind[pm ? 2 : 0];
            else
                out += pm ? kind.mid(3, 2) : kind.left(2);
            i += size_t(n);
            continue;
        }
        const QChar c = lower(tok)[0];
        // n becomes the count of tokens consumed, and each case cuts it to what it used: "yyy"
        // prints the two-digit year, then reads the third "y" alone as the day of the year.
        int n = runLength(tokens, i);
        switch (c.unicode()) {
        case u'y':
            if (n >= 4) {
                out += QString::number(d.year()).rightJustified(4, u'0');
                n = 4;
            } else if (n >= 2) {
                out += twoDigits(d.year() % 100);
                n = 2;
            } else {
                out += QString::number(d.dayOfYear());
            }
            lastWasHour = false;
            break;
        case u'm':
            n = std::min(n, 4);
            // Literals and unknown characters such as ":" leave lastWasHour unchanged, so the "mm"
            // in "hh:mm" reads minutes.
            if (lastWasHour && n <= 2) {
                out += n == 2 ? twoDigits(t.minute()) : QString::number(t.minute());
            } else if (n == 1) {
                out += QString::number(d.month());
            } else if (n == 2) {
                out += twoDigits(d.month());
            } else {
                // "mmm" gives the short month name, and four or more "m" the long one.
                out += korean.monthName(d.month(), n == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
            }
            lastWasHour = false;
            break;
        case u'd':
            n = std::min(n, 4);
            if (n == 1)
                out += QString::number(d.day());
            else if (n == 2)
                out += twoDigits(d.day());
            else
                out += korean.dayName(d.dayOfWeek(), n == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
            lastWasHour = false;
            break;
        case u'h': {
            n = std::min(n, 2);
            int h = t.hour();
            if (twelveHour) {
                h %= 12;
                if (h == 0)
                    h = 12;
            }
            out += n == 2 ? twoDigits(h) : QString::number(h);
            lastWasHour = true;
            break;
        }
        case u'n':
            n = std::min(n, 2);
            out += n == 2 ? twoDigits(t.minute()) : QString::number(t.minute());
            lastWasHour = false;
            break;
        case u's':
            n = std::min(n, 2);
            out += n == 2 ? twoDigits(t.second()) : QString::number(t.second());
            lastWasHour = false;
            break;
        case u'q':
            n = 1;
            // Example: month 11 gives (10)/3+1 = 4.
            out += QString::number((d.month() - 1) / 3 + 1);
            lastWasHour = false;
            break;
        case u'w':
            n = std::min(n, 2);
            // "w" prints Weekday counted from Sunday, and "ww" the week of the year.
            out += QString::number(n == 2 ? weekOfYear(d) : Weekday(d));
            lastWasHour = false;
            break;
        default:
            n = 1;
            out += tok.text;
            break;
        }
        i += size_t(n);
    }
    return out;
}

// "2014/01/31", "2014-01-31", "2014.01.31", optionally followed by a time.
std::optional<OaDate> parseDateText(const QString &text)
{
    // The year must have four digits, the month and day one or two. The time and its seconds are
    // optional, and a missing group reads as 0 because toInt on an empty capture gives 0.
    static const QRegularExpression re(QStringLiteral(
        R"(^\s*(\d{4})[/.\-](\d{1,2})[/.\-](\d{1,2})(?:\s+(\d{1,2}):(\d{2})(?::(\d{2}))?)?\s*$)"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    // Out-of-range parts such as month 13 or hour 25 make the QDate or QTime invalid, so the text
    // is not taken as a date.
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    // toOaDate reads the date and time fields as written, with no zone shift.
    return toOaDate(QDateTime(date, time));
}

std::optional<QString> formatTokens(double value, const std::vector<Token> &tokens)
{
    // A date mask wins, so a plain number under a date mask is read as an OA date.
    if (isDateMask(tokens))
        return formatDate(value, tokens);
    return formatNumber(value, tokens);
}

// The runtime raises its overflow where the mask has no digits for the figure.
QString written(const std::optional<QString> &text)
{
    if (!text)
        raise(errOverflow);
    return *text;
}

} // namespace

bool isDateMask(const QString &mask)
{
    return isDateMask(tokenize(mask));
}

QString Format(double value, const QString &mask)
{
    // No mask has digits for a value beyond the largest double.
    if (mask.isEmpty() || !std::isfinite(value))
        return CStr(value);
    return written(formatTokens(value, tokenize(mask)));
}

std::optional<QString> formatFigure(double value, const QString &mask)
{
    // Unlike Format, this returns nothing instead of raising error 6, both for non-finite values
    // and for figures with no digits.
    if (!std::isfinite(value))
        return std::nullopt;
    if (mask.isEmpty())
        return CStr(value);
    return formatTokens(value, tokenize(mask));
}

QString Format(const QDateTime &value, const QString &mask)
{
    // An empty mask gets a year-month-day layout with 24-hour time.
    return written(
        formatTokens(toOaDate(value), tokenize(mask.isEmpty() ? QStringLiteral("yyyy-mm-dd hh:nn:ss") : mask)));
}

QString Format(const QDate &value, const QString &mask)
{
    return written(formatTokens(toOaDate(value), tokenize(mask.isEmpty() ? QStringLiteral("yyyy-mm-dd") : mask)));
}

QString Format(const QString &text, const QString &mask)
{
    if (mask.isEmpty())
        return text;
    // Numeric text, including "&H" literals and group commas, is formatted as a number; text
    // isNumeric accepts only as too large for a double makes CDbl raise error 6.
    if (isNumeric(text))
        return Format(CDbl(text), mask);
    const auto tokens = tokenize(mask);
    if (isDateMask(tokens))
        if (const auto date = parseDateText(text))
            return formatDate(*date, tokens);
    // Text that is neither a number nor a date, or date text under a number mask, comes back
    // unchanged.
    return text;
}

} // namespace vb
