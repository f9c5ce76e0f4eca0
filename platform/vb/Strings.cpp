/*
 * Implements the runtime's text functions over QString. Each 1-based position becomes a 0-based
 * index for Qt, and any search result comes back 1-based, with 0 for not found. A start below 1 or
 * a negative length raises errInvalidCall before any work is done. The search functions turn
 * CompareMethod into a Qt case sensitivity through one shared helper.
 */
#include "platform/vb/Strings.h"
#include "platform/vb/Error.h"

namespace vb {

namespace {

// Only vbTextCompare folds case; vbBinaryCompare and any other value compare exactly.
Qt::CaseSensitivity sensitivity(CompareMethod compare)
{
    return compare == vbTextCompare ? Qt::CaseInsensitive : Qt::CaseSensitive;
}

// A zero length or count passes and gives an empty result.
void requireNonNegative(int length)
{
    if (length < 0)
        raise(errInvalidCall);
}

} // namespace

int InStr(int start, const QString &text, const QString &find, CompareMethod compare)
{
    if (start < 1)
        raise(errInvalidCall);
    // This check comes before the empty-find rule, so InStr(4, "abc", "") gives 0 while InStr(3,
    // "abc", "") gives 3.
    if (start > text.size())
        return 0;
    if (find.isEmpty())
        return start;
    // indexOf gives -1 when find is absent, and adding 1 turns that into the runtime's 0.
    return int(text.indexOf(find, start - 1, sensitivity(compare))) + 1;
}

int InStr(const QString &text, const QString &find, CompareMethod compare)
{
    // An empty text gives 0 even for an empty find, as the runtime does.
    if (text.isEmpty())
        return 0;
    return InStr(1, text, find, compare);
}

int InStrRev(const QString &text, const QString &find, int start, CompareMethod compare)
{
    // -1 means search from the end; 0 and every other negative start raise.
    if (start == 0 || start < -1)
        raise(errInvalidCall);
    const int from = start == -1 ? int(text.size()) : start;
    if (from > text.size())
        return 0;
    if (find.isEmpty())
        return from;
    // The whole of find must lie at or before position from.
    const int lastStart = from - int(find.size());
    // find is longer than the part of text up to from.
    if (lastStart < 0)
        return 0;
    return int(text.lastIndexOf(find, lastStart, sensitivity(compare))) + 1;
}

QString Mid(const QString &text, int start)
{
    if (start < 1)
        raise(errInvalidCall);
    return text.mid(start - 1);
}

QString Mid(const QString &text, int start, int length)
{
    if (start < 1)
        raise(errInvalidCall);
    requireNonNegative(length);
    // Without this check, a start past the end would reach mid with an index beyond the text.
    if (start > text.size())
        return {};
    return text.mid(start - 1, length);
}

QString Left(const QString &text, int length)
{
    requireNonNegative(length);
    return text.left(length);
}

QString Right(const QString &text, int length)
{
    requireNonNegative(length);
    return text.right(length);
}

QString LTrim(const QString &text)
{
    qsizetype i = 0;
    // Only U+0020 is skipped; tabs and line breaks stop the scan.
    while (i < text.size() && text[i] == u' ')
        ++i;
    return text.mid(i);
}

QString RTrim(const QString &text)
{
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == u' ')
        --n;
    return text.left(n);
}

QString Trim(const QString &text)
{
    return LTrim(RTrim(text));
}

QString UCase(const QString &text) { return text.toUpper(); }
QString LCase(const QString &text) { return text.toLower(); }

QString Space(int count)
{
    // Goes through String, so a negative count raises there.
    return String(count, u' ');
}

QString String(int count, QChar c)
{
    requireNonNegative(count);
    return QString(count, c);
}

QString Replace(const QString &text, const QString &find, const QString &with)
{
    // An empty find returns text unchanged and inserts nothing.
    if (find.isEmpty())
        return text;
    // text is const, so the copy is what gets replaced; matching is always case-sensitive.
    return QString(text).replace(find, with, Qt::CaseSensitive);
}

} // namespace vb
