#include "platform/ado/SqliteFunctions.h"

#include "platform/ado/RowStore.h"

#include <QDateTime>
#include <QRegularExpression>
#include <cmath>
#include <sqlite3.h>

namespace ado {

namespace {

void resultText(sqlite3_context *ctx, const QString &text)
{
    const QByteArray b = text.toUtf8();
    sqlite3_result_text(ctx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
}

QString argText(sqlite3_value *v)
{
    if (sqlite3_value_type(v) == SQLITE_FLOAT)
        return numberText(sqlite3_value_double(v));
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
}

void getdateFn(sqlite3_context *ctx, int, sqlite3_value **)
{
    resultText(ctx, QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")));
}

// Server length: characters without the trailing blanks.
void lenFn(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    QString t = argText(argv[0]);
    qsizetype n = t.size();
    while (n > 0 && t[n - 1] == u' ')
        --n;
    sqlite3_result_int64(ctx, n);
}

struct TargetType {
    QString base;
    int length = 0;
    int scale = 0;
};

TargetType parseType(const QString &text)
{
    static const QRegularExpression shape(QStringLiteral(R"(^\s*([A-Za-z]+)\s*(?:\(\s*(\w+)\s*(?:,\s*(\d+))?\s*\))?\s*$)"));
    const QRegularExpressionMatch m = shape.match(text);
    if (!m.hasMatch())
        return {text.trimmed().toUpper()};
    return {m.captured(1).toUpper(), m.captured(2).toInt(), m.captured(3).toInt()};
}

bool isTextType(const QString &base)
{
    return base == QLatin1String("CHAR") || base == QLatin1String("VARCHAR") || base == QLatin1String("NCHAR")
        || base == QLatin1String("NVARCHAR") || base == QLatin1String("TEXT");
}

QDateTime parseDateTime(const QString &text)
{
    static const QRegularExpression shape(
        QStringLiteral(R"(^\s*(\d{4})[-/.](\d{1,2})[-/.](\d{1,2})(?:[ T](\d{1,2}):(\d{2})(?::(\d{2})(?:\.(\d{1,3}))?)?)?\s*$)"));
    const QRegularExpressionMatch m = shape.match(text);
    if (!m.hasMatch())
        return {};
    const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const QTime t(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(),
                  m.captured(7).leftJustified(3, u'0').toInt());
    return d.isValid() && t.isValid() ? QDateTime(d, t) : QDateTime();
}

QString styled(const QDateTime &dt, int style)
{
    switch (style) {
    case 111: return dt.toString(QStringLiteral("yyyy/MM/dd"));
    case 112: return dt.toString(QStringLiteral("yyyyMMdd"));
    case 102: return dt.toString(QStringLiteral("yyyy.MM.dd"));
    case 23: return dt.toString(QStringLiteral("yyyy-MM-dd"));
    case 108: return dt.toString(QStringLiteral("HH:mm:ss"));
    case 120: return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case 121: return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    default: return QString();
    }
}

void convertFn(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const QString typeText = argText(argv[0]);
    const int style = argc > 2 ? sqlite3_value_int(argv[2]) : 0;
    const TargetType type = parseType(typeText);
    if (isTextType(type.base) || type.base.contains(QLatin1String("DATE"))) {
        resultText(ctx, convertText(argText(argv[1]), typeText, style));
        return;
    }
    const double number = sqlite3_value_double(argv[1]);
    if (type.base.contains(QLatin1String("INT")) || type.base == QLatin1String("BIT")) {
        sqlite3_result_int64(ctx, int64_t(std::trunc(number)));
    } else if (type.base == QLatin1String("NUMERIC") || type.base == QLatin1String("DECIMAL")) {
        const double scale = std::pow(10.0, type.scale);
        sqlite3_result_double(ctx, std::round(number * scale) / scale);
    } else {
        sqlite3_result_double(ctx, number);
    }
}

// The running state of sum(): integers add exactly until they would overflow;
// the real total is kept beside them for that and for any real term. Terms
// that are infinities (a sum beyond a double, summed again) are counted apart,
// so that a window's inverse can take them back out.
struct SumState {
    int64_t terms = 0;
    int64_t realTerms = 0;
    int64_t integer = 0;
    bool overflowed = false;
    double real = 0.0;
    int64_t infinities = 0;
    int64_t negativeInfinities = 0;
};

// A term of sum(): a value that is a number. A text that is no number (a
// figure with letters after it, a text the engine would read as infinity)
// is what the server's typed column could never hold, so it adds nothing.
// A real infinity is a figure beyond a double, which the server would never
// have given as a sum: the sum it is part of is no figure either.
void sumTerm(sqlite3_context *ctx, sqlite3_value *v, int sign)
{
    const bool stored = sqlite3_value_type(v) != SQLITE_TEXT;
    const int type = sqlite3_value_numeric_type(v);
    if (type != SQLITE_INTEGER && type != SQLITE_FLOAT)
        return;
    const double real = sqlite3_value_double(v);
    if (std::isnan(real) || (std::isinf(real) && !stored))
        return;
    auto *s = static_cast<SumState *>(sqlite3_aggregate_context(ctx, sizeof(SumState)));
    if (!s)
        return sqlite3_result_error_nomem(ctx);
    s->terms += sign;
    if (std::isinf(real)) {
        (real > 0 ? s->infinities : s->negativeInfinities) += sign;
        return;
    }
    s->real += sign * real;
    if (type == SQLITE_FLOAT)
        s->realTerms += sign;
    else if (__builtin_add_overflow(s->integer, sign * sqlite3_value_int64(v), &s->integer))
        s->overflowed = true;
}

void sumStep(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    sumTerm(ctx, argv[0], 1);
}
void sumInverse(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    sumTerm(ctx, argv[0], -1);
}

void sumValue(sqlite3_context *ctx)
{
    const auto *s = static_cast<SumState *>(sqlite3_aggregate_context(ctx, 0));
    if (!s || s->terms == 0)
        sqlite3_result_null(ctx);
    // Infinities of both signs are still beyond a double: a NaN would be read as no value at all.
    else if (s->infinities > 0 || s->negativeInfinities > 0)
        sqlite3_result_double(ctx, s->infinities > 0 ? HUGE_VAL : -HUGE_VAL);
    else if (s->realTerms == 0 && !s->overflowed)
        sqlite3_result_int64(ctx, s->integer);
    else
        sqlite3_result_double(ctx, s->real);
}

} // namespace

QString convertText(const QString &value, const QString &targetType, int style)
{
    const TargetType type = parseType(targetType);
    QString text = value;
    if (const QDateTime dt = parseDateTime(value); dt.isValid()) {
        if (type.base.contains(QLatin1String("DATE")))
            text = dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
        else if (const QString s = styled(dt, style); !s.isEmpty())
            text = s;
    }
    if (type.length > 0 && text.size() > type.length)
        text.truncate(type.length);
    if ((type.base == QLatin1String("CHAR") || type.base == QLatin1String("NCHAR")) && type.length > 0)
        text = text.leftJustified(type.length, u' ');
    return text;
}

void registerServerFunctions(sqlite3 *db)
{
    const int flags = SQLITE_UTF8;
    sqlite3_create_function(db, "getdate", 0, flags, nullptr, getdateFn, nullptr, nullptr);
    sqlite3_create_function(db, "len", 1, flags | SQLITE_DETERMINISTIC, nullptr, lenFn, nullptr, nullptr);
    sqlite3_create_function(db, "convert", 2, flags | SQLITE_DETERMINISTIC, nullptr, convertFn, nullptr, nullptr);
    sqlite3_create_function(db, "convert", 3, flags | SQLITE_DETERMINISTIC, nullptr, convertFn, nullptr, nullptr);
    sqlite3_create_window_function(db, "sum", 1, flags | SQLITE_DETERMINISTIC, nullptr, sumStep, sumValue, sumValue,
                                   sumInverse, nullptr);
}

} // namespace ado
