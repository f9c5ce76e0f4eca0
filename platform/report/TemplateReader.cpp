/*
 * Parses a report template's text into a Template, line by line. Each nonblank line not starting
 * with # is split into tokens, and its first bare word picks a statement. That statement takes the
 * attributes it knows from an Attributes list, and any token left over is an error. The Reader
 * holds the shared state: the template being built, the band that later objects attach to, and the
 * current line number that every error message carries. After the last line, finish() requires a
 * procedure and a detail band; readTemplateFile adds size, file-kind and UTF-8 checks before
 * parsing.
 */
#include "platform/report/TemplateReader.h"
#include "platform/report/ParameterValue.h"
#include "platform/win/Files.h"

#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>
#include <optional>

namespace report {
namespace {

// Twips beyond this are no page any printer takes: a sign of a typing slip.
constexpr int kMaxTwips = 40000;

// A key=value token has its key lower-cased and its value as written; a bare or quoted word
// without a key has an empty key.
struct Token {
    QString key;   // empty for a bare word
    QString value; // the word itself for a bare word
};

bool isIdentifier(const QString &text)
{
    // Used for formula, group and field names: an ASCII letter or underscore, then letters, digits
    // or underscores. So "Amt_2" passes, while "2Amt" or a Korean name does not.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(text).hasMatch();
}

// A stored procedure's name, optionally with its owner: nothing a statement
// could be hidden in.
bool isProcedureName(const QString &text)
{
    // At most one dot is allowed, so "owner.proc" passes, while "db.owner.proc" or any name with
    // blanks, brackets or semicolons does not.
    static const QRegularExpression re(QStringLiteral("^([A-Za-z_][A-Za-z0-9_]*\\.)?[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(text).hasMatch();
}

// The server's own procedures (sp_, xp_, the sys owner) run commands and
// change settings; a report reads only through the system's procedures.
bool isServerProcedure(const QString &name)
{
    // For "dbo.rpt" the owner is "dbo". A name without a dot gets an empty owner, so only the sp_
    // and xp_ prefixes, in any case, can match it.
    const QString owner = name.section(u'.', 0, -2), procedure = name.section(u'.', -1);
    return owner.compare(u"sys", Qt::CaseInsensitive) == 0 || procedure.startsWith(u"sp_", Qt::CaseInsensitive)
        || procedure.startsWith(u"xp_", Qt::CaseInsensitive);
}

class Reader {
public:
    // completeBaseName drops only the last extension, so "a.b.RPT" gives the name "a.b".
    Reader(QString name) : m_name(std::move(name)) { m_template.name = QFileInfo(m_name).completeBaseName(); }

    Template read(const QString &text)
    {
        // A trailing \r is dropped, so both kinds of line ending read alike. m_line is set before
        // each statement so that fail() can name the line.
        const QStringList lines = text.split(u'\n');
        for (int i = 0; i < lines.size(); ++i) {
            m_line = i + 1;
            QString line = lines[i];
            if (line.endsWith(u'\r'))
                line.chop(1);
            const QString trimmed = line.trimmed();
            if (trimmed.isEmpty() || trimmed.startsWith(u'#'))
                continue;
            statement(tokenize(trimmed));
        }
        // Reset so that errors from finish() name the file only.
        m_line = 0;
        finish();
        return std::move(m_template);
    }

private:
    [[noreturn]] void fail(const QString &message) const
    {
        // With a line number, the message is file, line and text; with 0, only file and text.
        throw ReportError(m_line > 0 ? QStringLiteral("%1 %2행: %3").arg(m_name).arg(m_line).arg(message).toStdString()
                                     : QStringLiteral("%1: %2").arg(m_name, message).toStdString());
    }

    std::vector<Token> tokenize(const QString &line) const
    {
        std::vector<Token> tokens;
        int i = 0;
        const int n = line.size();
        // Starts at the opening quote and leaves pos after the closing one. A doubled quote stands
        // for one, so "a ""b""" reads as a "b"; a line that ends inside the quotes is an error.
        auto quoted = [&](int &pos) {
            QString value;
            ++pos; // opening quote
            for (;;) {
                if (pos >= n)
                    fail(QStringLiteral("닫는 따옴표가 없습니다"));
                if (line[pos] == u'"') {
                    if (pos + 1 < n && line[pos + 1] == u'"') {
                        value += u'"';
                        pos += 2;
                        continue;
                    }
                    ++pos;
                    return value;
                }
                value += line[pos++];
            }
        };
        while (i < n) {
            if (line[i].isSpace()) {
                ++i;
                continue;
            }
            Token token;
            if (line[i] == u'"') {
                token.value = quoted(i);
            } else {
                const int start = i;
                // A bare word ends at a blank, an equals sign or a quote.
                while (i < n && !line[i].isSpace() && line[i] != u'=' && line[i] != u'"')
                    ++i;
                const QString word = line.mid(start, i - start);
                // word= makes a key. An unquoted value runs to the next blank, so it may itself
                // contain = or quote characters, and "key=" gives an empty value.
                if (i < n && line[i] == u'=') {
                    ++i;
                    token.key = word.toLower();
                    if (i < n && line[i] == u'"') {
                        token.value = quoted(i);
                    } else {
                        const int vstart = i;
                        while (i < n && !line[i].isSpace())
                            ++i;
                        token.value = line.mid(vstart, i - vstart);
                    }
                } else {
                    token.value = word;
                }
            }
            // Every token must end at a blank or the line's end, so text="a"b is refused rather
            // than read as two tokens.
            if (i < n && !line[i].isSpace())
                fail(QStringLiteral("'%1' 뒤에 공백이 필요합니다").arg(token.value));
            tokens.push_back(std::move(token));
        }
        return tokens;
    }

    // Attributes of a statement; each key is taken once and what is left over is a fault.
    class Attributes {
    public:
        // Each call to take, flag or word removes what it returns, so done() sees only tokens no
        // one asked for. A key given twice leaves its second copy behind, to be reported there.
        Attributes(const Reader &reader, std::vector<Token> tokens) : m_reader(reader), m_tokens(std::move(tokens)) {}

        // Returns the first token with that key; any later token with the same key stays in the
        // list.
        std::optional<QString> take(const QString &key)
        {
            for (auto it = m_tokens.begin(); it != m_tokens.end(); ++it)
                if (it->key == key) {
                    QString v = it->value;
                    m_tokens.erase(it);
                    return v;
                }
            return std::nullopt;
        }
        QString require(const QString &key)
        {
            if (auto v = take(key))
                return *v;
            m_reader.fail(QStringLiteral("%1= 값이 없습니다").arg(key));
        }
        // Matches a bare word in any case, so bold and BOLD both set the flag.
        bool flag(const QString &word)
        {
            for (auto it = m_tokens.begin(); it != m_tokens.end(); ++it)
                if (it->key.isEmpty() && it->value.compare(word, Qt::CaseInsensitive) == 0) {
                    m_tokens.erase(it);
                    return true;
                }
            return false;
        }
        // Returns the first bare word left, in written order. The keyword is already removed, so
        // for "parameter 1 name=x" this gives "1".
        std::optional<QString> word()
        {
            for (auto it = m_tokens.begin(); it != m_tokens.end(); ++it)
                if (it->key.isEmpty()) {
                    QString v = it->value;
                    m_tokens.erase(it);
                    return v;
                }
            return std::nullopt;
        }
        // With a fallback, a missing key yields the fallback unchecked; a value that is given must
        // pass the range check in twipsValue.
        int twips(const QString &key, std::optional<int> fallback = std::nullopt)
        {
            const std::optional<QString> v = take(key);
            if (!v) {
                if (fallback)
                    return *fallback;
                m_reader.fail(QStringLiteral("%1= 값이 없습니다").arg(key));
            }
            return m_reader.twipsValue(key, *v);
        }
        // Only the first leftover token is reported, with different messages for an unknown bare
        // word and an unknown key.
        void done()
        {
            if (m_tokens.empty())
                return;
            const Token &t = m_tokens.front();
            m_reader.fail(t.key.isEmpty() ? QStringLiteral("알 수 없는 항목 '%1'").arg(t.value)
                                          : QStringLiteral("알 수 없는 속성 '%1'").arg(t.key));
        }

    private:
        const Reader &m_reader;
        std::vector<Token> m_tokens;
    };

    // One of a fixed set of words, in any case; fallback when the attribute is not there.
    template <typename T>
    T choose(Attributes &a, const QString &key, const char *fallback,
             std::initializer_list<std::pair<const char *, T>> choices, const QString &what) const
    {
        // A missing attribute uses the fallback word, which goes through the same lookup. The word
        // is lower-cased, so "Landscape" matches landscape.
        const QString word = a.take(key).value_or(QString::fromLatin1(fallback)).toLower();
        for (const auto &[name, value] : choices)
            if (word == QLatin1String(name))
                return value;
        fail(QStringLiteral("알 수 없는 %1 '%2'").arg(what, word));
    }

    int twipsValue(const QString &key, const QString &text) const
    {
        bool ok = false;
        // Only whole numbers from 0 to kMaxTwips pass: "1440" is accepted, while "-5", "14.4" and
        // "50000" fail.
        const int v = text.toInt(&ok);
        if (!ok || v < 0 || v > kMaxTwips)
            fail(QStringLiteral("%1=%2: twips는 0에서 %3 사이의 정수여야 합니다").arg(key, text).arg(kMaxTwips));
        return v;
    }

    void statement(std::vector<Token> tokens)
    {
        // A line must begin with a bare word. The token list is never empty here, because blank
        // lines are skipped before tokenize.
        if (tokens.front().key.size())
            fail(QStringLiteral("줄이 키워드로 시작하지 않습니다"));
        const QString keyword = tokens.front().value.toLower();
        tokens.erase(tokens.begin());
        Attributes a(*this, std::move(tokens));
        if (keyword == u"page")
            page(a);
        else if (keyword == u"data")
            data(a);
        else if (keyword == u"parameter")
            parameter(a);
        else if (keyword == u"formula" && m_bandIndex < 0)
            formula(a);
        else if (keyword == u"band")
            band(a);
        else if (auto kind = objectKind(keyword))
            object(*kind, a);
        else
            fail(QStringLiteral("알 수 없는 키워드 '%1'").arg(keyword));
        // Runs after every statement, so any attribute the statement did not take is an error.
        a.done();
    }

    void page(Attributes &a)
    {
        PageSetup &p = m_template.page;
        if (auto size = a.take(QStringLiteral("size"))) {
            static const QStringList sizes{"A4", "A3", "B4", "B5", "Letter", "Legal"};
            // Checked against the same six names paperTwips knows, in any case, and kept as
            // written.
            if (!sizes.contains(*size, Qt::CaseInsensitive))
                fail(QStringLiteral("알 수 없는 용지 '%1'").arg(*size));
            p.size = *size;
        }
        // The current orientation is the fallback, so a page line without orientation= keeps what
        // an earlier page line set.
        p.landscape = choose<bool>(a, QStringLiteral("orientation"), p.landscape ? "landscape" : "portrait",
                                   {{"portrait", false}, {"landscape", true}}, QStringLiteral("용지 방향"));
        if (auto m = a.take(QStringLiteral("margins"))) {
            const QStringList parts = m->split(u',');
            if (parts.size() != 4)
                fail(QStringLiteral("margins=는 왼쪽,위,오른쪽,아래 네 값입니다"));
            // Each of the four margins goes through the same 0..kMaxTwips check.
            p.marginLeft = twipsValue(QStringLiteral("margins"), parts[0].trimmed());
            p.marginTop = twipsValue(QStringLiteral("margins"), parts[1].trimmed());
            p.marginRight = twipsValue(QStringLiteral("margins"), parts[2].trimmed());
            p.marginBottom = twipsValue(QStringLiteral("margins"), parts[3].trimmed());
        }
        p.font = font(a, p.font);
        // Checked against the paper in its final orientation: on portrait A4, 11900 twips wide,
        // left plus right margin must stay below 11900.
        const QSize paper = p.paperTwips();
        if (p.marginLeft + p.marginRight >= paper.width() || p.marginTop + p.marginBottom >= paper.height())
            fail(QStringLiteral("여백이 용지보다 큽니다"));
    }

    void data(Attributes &a)
    {
        // A later data line replaces the procedure named by an earlier one.
        const QString name = a.require(QStringLiteral("procedure")).trimmed();
        if (!isProcedureName(name))
            fail(QStringLiteral("'%1'은(는) 저장 프로시저 이름이 아닙니다").arg(name));
        if (isServerProcedure(name))
            fail(QStringLiteral("서버의 시스템 프로시저 '%1'은(는) 보고서 자료가 될 수 없습니다").arg(name));
        m_template.procedure = name;
    }

    void parameter(Attributes &a)
    {
        const std::optional<QString> pos = a.word();
        bool ok = false;
        const int position = pos ? pos->toInt(&ok) : 0;
        if (!ok || position < 1)
            fail(QStringLiteral("매개변수 번호가 없습니다"));
        // Positions must come in order without gaps: the first parameter line must say 1, and
        // "parameter 3" right after parameter 1 fails.
        if (position != int(m_template.parameters.size()) + 1)
            fail(QStringLiteral("매개변수 %1 다음은 %2번입니다").arg(m_template.parameters.size()).arg(m_template.parameters.size() + 1));
        ParameterField field;
        field.position = position;
        field.name = a.take(QStringLiteral("name")).value_or(QString());
        field.type = choose<ParameterType>(a, QStringLiteral("type"), "text",
                                           {{"text", ParameterType::Text},
                                            {"number", ParameterType::Number},
                                            {"date", ParameterType::Date}},
                                           QStringLiteral("매개변수 형식"));
        field.defaultValue = a.take(QStringLiteral("default")).value_or(QString());
        if (!field.defaultValue.isEmpty())
            try {
                // The default is converted here only to check it, so a bad default fails at read
                // time. fail() adds the file and line to the converter's message.
                parameterValue(field, field.defaultValue);
            } catch (const ReportError &e) {
                fail(QString::fromStdString(e.what()));
            }
        m_template.parameters.push_back(std::move(field));
    }

    void formula(Attributes &a)
    {
        const std::optional<QString> name = a.word();
        if (!name || !isIdentifier(*name))
            fail(QStringLiteral("수식 필드 이름이 없습니다"));
        // Names must be unique regardless of case, because callers match them upper-cased.
        for (const FormulaField &f : m_template.formulas)
            if (f.name.compare(*name, Qt::CaseInsensitive) == 0)
                fail(QStringLiteral("수식 필드 '%1'이(가) 두 번 있습니다").arg(*name));
        m_template.formulas.push_back({*name, a.take(QStringLiteral("default")).value_or(QString())});
    }

    void band(Attributes &a)
    {
        // A missing word gives an empty string, which is not a band keyword and so ends in the
        // unknown-band error.
        const QString word = a.word().value_or(QString()).toLower();
        static const QHash<QString, BandKind> kinds{
            {"page-header", BandKind::PageHeader},     {"group-header", BandKind::GroupHeader},
            {"detail", BandKind::Detail},              {"group-footer", BandKind::GroupFooter},
            {"report-footer", BandKind::ReportFooter}, {"page-footer", BandKind::PageFooter},
        };
        const auto kind = kinds.constFind(word);
        if (kind == kinds.cend())
            fail(QStringLiteral("알 수 없는 밴드 '%1'").arg(word));
        Band b;
        b.kind = *kind;
        b.line = m_line;
        const bool grouped = b.kind == BandKind::GroupHeader || b.kind == BandKind::GroupFooter;
        if (grouped) {
            // Only group bands take field=; on any other band, done() refuses it as unknown.
            b.groupField = a.require(QStringLiteral("field"));
            if (!isIdentifier(b.groupField))
                fail(QStringLiteral("'%1'은(는) 필드 이름이 아닙니다").arg(b.groupField));
        }
        b.height = a.twips(QStringLiteral("height"));
        // A kind may appear once per group field: a second detail band fails, while group headers
        // on different fields are allowed.
        if (m_template.band(b.kind, b.groupField))
            fail(QStringLiteral("밴드 %1이(가) 두 번 있습니다").arg(QString::fromLatin1(bandKeyword(b.kind))));
        if (grouped) {
            bool known = false;
            // Each group field is kept once, in the order its first header or footer appears,
            // compared in any case.
            for (const QString &g : m_template.groups)
                known = known || g.compare(b.groupField, Qt::CaseInsensitive) == 0;
            if (!known)
                m_template.groups.push_back(b.groupField);
        }
        m_template.bands.push_back(std::move(b));
        // Object lines attach to this band until the next band line.
        m_bandIndex = int(m_template.bands.size()) - 1;
    }

    static std::optional<ObjectKind> objectKind(const QString &keyword)
    {
        static const QHash<QString, ObjectKind> kinds{
            {"text", ObjectKind::Text}, {"field", ObjectKind::Field},         {"formula", ObjectKind::Formula},
            {"sum", ObjectKind::Sum},   {"page-number", ObjectKind::PageNumber}, {"line", ObjectKind::Line},
            {"box", ObjectKind::Box},
        };
        const auto it = kinds.constFind(keyword);
        return it == kinds.cend() ? std::nullopt : std::optional<ObjectKind>(*it);
    }

    FontSpec font(Attributes &a, FontSpec base)
    {
        // Starts from base, so an object inherits the page font and overrides only what it names;
        // bold and italic can be switched on but not off.
        if (auto family = a.take(QStringLiteral("font")))
            base.family = *family;
        if (auto size = a.take(QStringLiteral("size"))) {
            bool ok = false;
            base.points = size->toDouble(&ok);
            // Point sizes from 1 to 200 are accepted, fractions included.
            if (!ok || base.points < 1 || base.points > 200)
                fail(QStringLiteral("글자 크기 '%1'이(가) 맞지 않습니다").arg(*size));
        }
        if (a.flag(QStringLiteral("bold")))
            base.bold = true;
        if (a.flag(QStringLiteral("italic")))
            base.italic = true;
        return base;
    }

    void object(ObjectKind kind, Attributes &a)
    {
        // This also catches a formula line placed before any band only through objectKind, never
        // through it, since formula() handles that case.
        if (m_bandIndex < 0)
            fail(QStringLiteral("개체가 밴드 밖에 있습니다"));
        Band *const band = &m_template.bands[size_t(m_bandIndex)];
        ReportObject o;
        o.kind = kind;
        o.line = m_line;
        if (kind == ObjectKind::Line) {
            const int x1 = a.twips(QStringLiteral("x1")), y1 = a.twips(QStringLiteral("y1"));
            const int x2 = a.twips(QStringLiteral("x2")), y2 = a.twips(QStringLiteral("y2"));
            // The endpoints are stored in the order given, as topLeft and bottomRight, so a line
            // may run upward or leftward. Only the lower end is checked against the band's height.
            o.rect = QRect(QPoint(x1, y1), QPoint(x2, y2));
            if (std::max(y1, y2) > band->height)
                fail(QStringLiteral("선이 밴드 아래로 나갑니다"));
        } else {
            o.rect = QRect(a.twips(QStringLiteral("x")), a.twips(QStringLiteral("y")), a.twips(QStringLiteral("w")),
                           a.twips(QStringLiteral("h")));
            // An object at y=100 with h=200 fits a band 300 twips high or taller; x and width are
            // not checked against the paper.
            if (o.rect.y() + o.rect.height() > band->height)
                fail(QStringLiteral("개체가 밴드 아래로 나갑니다"));
        }
        if (kind == ObjectKind::Line || kind == ObjectKind::Box)
            o.penWidth = a.twips(QStringLiteral("width"), 15);
        if (kind == ObjectKind::Box)
            if (auto fill = a.take(QStringLiteral("fill"))) {
                // fill takes what QColor::fromString reads, such as a colour name or #rrggbb;
                // anything unreadable is an error.
                o.fill = QColor::fromString(*fill);
                if (!o.fill.isValid())
                    fail(QStringLiteral("알 수 없는 색 '%1'").arg(*fill));
            }
        if (kind == ObjectKind::Text)
            o.text = a.require(QStringLiteral("text"));
        if (kind == ObjectKind::PageNumber)
            o.text = a.take(QStringLiteral("text")).value_or(QStringLiteral("{page} / {pages}"));
        if (kind == ObjectKind::Field || kind == ObjectKind::Sum || kind == ObjectKind::Formula) {
            o.name = a.require(QStringLiteral("name"));
            if (!isIdentifier(o.name))
                fail(QStringLiteral("'%1'은(는) 필드 이름이 아닙니다").arg(o.name));
        }
        if (kind == ObjectKind::Formula) {
            bool known = false;
            // A formula object must name a field declared by an earlier formula line, compared in
            // any case.
            for (const FormulaField &f : m_template.formulas)
                known = known || f.name.compare(o.name, Qt::CaseInsensitive) == 0;
            if (!known)
                fail(QStringLiteral("선언되지 않은 수식 필드 '%1'").arg(o.name));
        }
        // A sum may sit only where a group or the whole report ends.
        if (kind == ObjectKind::Sum && band->kind != BandKind::GroupFooter && band->kind != BandKind::ReportFooter)
            fail(QStringLiteral("합계는 그룹 바닥글과 보고서 바닥글에만 둘 수 있습니다"));
        if (kind == ObjectKind::Field || kind == ObjectKind::Sum)
            o.format = a.take(QStringLiteral("format")).value_or(QString());
        if (kind != ObjectKind::Line && kind != ObjectKind::Box) {
            // Lines and boxes take no font, size or align, so those attributes on them are left
            // for done() to refuse.
            o.font = font(a, m_template.page.font);
            o.align = choose<Qt::Alignment>(
                a, QStringLiteral("align"), "left",
                {{"left", Qt::AlignLeft}, {"center", Qt::AlignHCenter}, {"right", Qt::AlignRight}},
                QStringLiteral("정렬"));
        }
        band->objects.push_back(std::move(o));
    }

    void finish()
    {
        // A template without a data line or a detail band is refused whole, naming only the file.
        if (m_template.procedure.isEmpty())
            fail(QStringLiteral("data procedure= 줄이 없습니다: 보고서 자료를 줄 저장 프로시저가 필요합니다"));
        if (!m_template.band(BandKind::Detail))
            fail(QStringLiteral("detail 밴드가 없습니다"));
    }

    QString m_name;
    Template m_template;
    int m_bandIndex = -1; // the band the objects go on; the vector may grow
    int m_line = 0;
};

[[noreturn]] void refuseFile(const QString &name, const QString &reason)
{
    throw ReportError(QStringLiteral("보고서 양식 %1을(를) 열 수 없습니다: %2").arg(name, reason).toStdString());
}

} // namespace

Template parseTemplate(const QString &text, const QString &name)
{
    Reader reader(name);
    return reader.read(text);
}

Template readTemplateFile(const QString &path)
{
    // The file name with its extension is used only in messages.
    const QString name = QFileInfo(path).fileName();
    // A pipe, a device or a huge file in the template folder would hang the print or exhaust memory.
    const win::SmallFile file = win::readSmallFile(path, kMaxTemplateBytes);
    // Every status other than Ok ends in refuseFile, which does not return, so no case falls into
    // the next.
    switch (file.status) {
    case win::ReadStatus::Ok: break;
    case win::ReadStatus::Missing: refuseFile(name, QStringLiteral("파일이 없습니다"));
    case win::ReadStatus::NotAFile: refuseFile(name, QStringLiteral("일반 파일이 아닙니다"));
    case win::ReadStatus::TooLarge:
        refuseFile(name, QStringLiteral("파일이 너무 큽니다 (최대 %1 바이트)").arg(kMaxTemplateBytes));
    case win::ReadStatus::Unreadable: refuseFile(name, QStringLiteral("파일을 읽을 수 없습니다"));
    }
    // A stateless decoder over the whole buffer: any invalid UTF-8 sequence sets hasError and the
    // file is refused, rather than read with replacement characters.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(file.bytes);
    if (decoder.hasError())
        throw ReportError(QStringLiteral("보고서 양식 %1은(는) UTF-8 문서가 아닙니다").arg(name).toStdString());
    // A leading byte-order mark is dropped so that it does not become part of the first keyword.
    return parseTemplate(text.startsWith(QChar(0xFEFF)) ? text.mid(1) : text, name);
}

} // namespace report
