/*
 * Turns text records, fed in order through add, into list rows: data rows with formatted figures,
 * subtotal rows when a level's keys change, then a total row and closing rows from finish, which
 * must be called once at the end. Vertical spans for columns merged over a group are also
 * produced. Each add first closes levels from the innermost out to the first changed one. Sums are
 * kept per level plus a last set for the total. Under Everywhere each value goes into every set;
 * under Cascade only the innermost set gets it, and closing a level passes its sums outward. Rows
 * and spans leave through the two sinks.
 */
#include "app/grid/ListEngine.h"

#include "platform/vb/Convert.h"
#include "platform/vb/FigureValue.h"
#include "platform/vb/RoundedDigits.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace gridkit {

namespace {

// A figure in its mask, the one place the engine writes one. Every row
// writes several, so the text is grouped in place from the figure's rounded
// digits wherever the mask is one the grouped form writes.
QString figureText(double value, const NumberMask &mask)
{
    // An empty mask goes straight to the general formatter.
    if (!mask.mask.isEmpty()) {
        char digits[vb::kRoundedDigitsRoom];
        // A negative digit count also falls back to the general formatter; the sign is written in
        // front of the digits by hand.
        if (const int n = vb::roundedDigits(value, mask.decimals, digits); n >= 0) {
            char16_t text[vb::kRoundedDigitsRoom + 1];
            int at = 0;
            if (value < 0)
                text[at++] = u'-';
            std::copy(digits, digits + n, text + at);
            // When groupedDecimalText gives nothing for this mask, formatNumber writes the text
            // instead.
            if (auto grouped = groupedDecimalText(QStringView(text, at + n), mask))
                return *std::move(grouped);
        }
    }
    return formatNumber(value, mask);
}

// By field: whether the engine reads it back from the last record (keys,
// labels, the fields a sum counts once by, the rows' keys).
std::vector<bool> fieldsReadBack(const ListRules &rules)
{
    // A negative fieldCount yields no fields, and field numbers outside the range are ignored
    // rather than indexed.
    std::vector<bool> read(size_t(std::max(rules.fieldCount, 0)), false);
    const auto reads = [&read](int field) {
        if (field >= 0 && size_t(field) < read.size())
            read[size_t(field)] = true;
    };
    const auto levelFields = [&](const Level &level) {
        for (int f : level.keyFields)
            reads(f);
        for (const KeyCell &cell : level.cells)
            reads(cell.field);
    };
    for (const Level &level : rules.levels)
        levelFields(level);
    if (rules.total)
        levelFields(*rules.total);
    for (const SummedField &sum : rules.sums)
        for (int f : sum.oncePerKey)
            reads(f);
    for (int f : rules.rowKeys)
        reads(f);
    return read;
}

// A sum with no column of its own (0 or less) shows in the column after its field: field 3 goes to
// column 4, since columns count from 1.
int columnOf(const SummedField &s) { return s.column > 0 ? s.column : s.field + 1; }

// Compares only the listed fields; both vectors must hold every listed index.
bool sameFields(const std::vector<QString> &a, const std::vector<QString> &b, const std::vector<int> &fields)
{
    for (int f : fields)
        if (a[size_t(f)] != b[size_t(f)])
            return false;
    return true;
}

} // namespace

ListEngine::ListEngine(ListRules rules, RowSink rows, SpanSink spans)
    : m_rules(std::move(rules))
    , m_rowSink(std::move(rows))
    , m_spanSink(std::move(spans))
    , m_columns(m_rules.columnCount > 0 ? m_rules.columnCount : m_rules.fieldCount)
    , m_levelSums(m_rules.levels.size() + 1, std::vector<double>(m_rules.sums.size(), 0.0))
    , m_groupRows(m_rules.levels.size(), 0)
    , m_closing(m_rules.closing.size(), 0.0)
    , m_lastFigures(m_rules.sums.size(), std::numeric_limits<double>::quiet_NaN())
{
    // Under Cascade a level's sums move outward only when it closes, so a level left open at the
    // end would never pass its last group's sums on.
    if (m_rules.flow == SumFlow::Cascade
        && std::any_of(m_rules.levels.begin(), m_rules.levels.end(), [](const Level &l) { return !l.closesAtEnd; }))
        throw std::invalid_argument("ListEngine: cascading sums need every level to close at the end");
    // Per level, then the total's: which rowKeys its row carries.
    const size_t scopes = m_rules.levels.size() + 1;
    // The scopes below levels.size() are levels; the last scope is the total's, which has no keys
    // when there is no total row.
    for (size_t scope = 0; scope < scopes; ++scope) {
        const Level *level = scope < m_rules.levels.size() ? &m_rules.levels[scope]
                             : m_rules.total                ? &*m_rules.total
                                                            : nullptr;
        std::vector<size_t> indexes;
        for (int field : level ? level->rowKeys : std::vector<int>{}) {
            const auto at = std::find(m_rules.rowKeys.begin(), m_rules.rowKeys.end(), field);
            if (at == m_rules.rowKeys.end())
                throw std::invalid_argument("ListEngine: a level's row key is not among the rules' row keys");
            // Positions in rowKeys are stored rather than field numbers, so groupKeys can fill a
            // row's key vector by position.
            indexes.push_back(size_t(at - m_rules.rowKeys.begin()));
        }
        m_keyIndexes.push_back(std::move(indexes));
    }
    m_groupBegun.assign(scopes, false);

    // Only what is read back is kept of the last record.
    const std::vector<bool> read = fieldsReadBack(m_rules);
    for (size_t f = 0; f < read.size(); ++f)
        if (read[f])
            m_lastFields.push_back(f);
    // m_last spans every field, but only the fields in m_lastFields are ever refreshed.
    m_last.resize(read.size());
    // Per scope and per row key, this records whether every record of the current group shared the
    // same value.
    m_keysAgree.assign(scopes, std::vector<bool>(m_rules.rowKeys.size(), true));
}

// With levels keyed on region and then store, a new store in the same region returns 1; no change
// returns -1.
int ListEngine::firstBreak(const std::vector<QString> &record) const
{
    for (size_t level = 0; level < m_rules.levels.size(); ++level)
        if (!sameFields(record, m_last, m_rules.levels[level].keyFields))
            return int(level);
    return -1;
}

void ListEngine::add(std::vector<QString> &&record)
{
    add(ListRecord{std::move(record), {}});
}

void ListEngine::add(ListRecord &&whole)
{
    std::vector<QString> &record = whole.texts;
    // Records are padded or cut to fieldCount, so later field indexes stay in range.
    record.resize(size_t(m_rules.fieldCount));
    // An empty numbers vector means every sum is read from its text; otherwise missing entries pad
    // as NaN, which also means "read from text".
    if (!whole.numbers.empty())
        whole.numbers.resize(size_t(m_rules.fieldCount), std::numeric_limits<double>::quiet_NaN());
    // The first record has nothing to compare with. Levels close innermost first down to the
    // broken one, and only the broken level gets its own-break spans.
    if (m_records > 0) {
        const int broken = firstBreak(record);
        if (broken >= 0)
            for (int level = int(m_rules.levels.size()) - 1; level >= broken; --level)
                close(level, level == broken);
    }
    ListRow row;
    // Closing figures are read from the first record only.
    if (m_records == 0)
        takeClosing(record);
    row.figures.reserve(m_rules.sums.size());
    // Sums and keys are taken before m_last is refreshed, because oncePerKey and noteKeys compare
    // against the previous record.
    takeSums(whole, row);
    takeFigureTexts(record, row);
    if (!m_rules.rowKeys.empty())
        noteKeys(record);
    // Counted after takeSums, whose m_records == 0 test means this is the first record.
    ++m_records;

    for (size_t f : m_lastFields)
        m_last[f] = record[f];
    for (int field : m_rules.rowKeys)
        row.keys.push_back(record[size_t(field)]);
    row.cells = std::move(record);
    // Keys were already copied from the record; the cells are now fitted to the column count, and
    // sums not shown in data are blanked.
    row.cells.resize(size_t(m_columns));
    for (const SummedField &s : m_rules.sums)
        if (!s.shownInData && s.field < m_columns)
            row.cells[size_t(s.field)].clear();
    push(std::move(row));
}

void ListEngine::takeSums(ListRecord &record, ListRow &row)
{
    std::vector<ListFigure> &figures = row.figures;
    const size_t levels = m_rules.levels.size();
    for (size_t i = 0; i < m_rules.sums.size(); ++i) {
        const SummedField &s = m_rules.sums[i];
        QString &text = record.texts[size_t(s.field)];
        // Cleared first, so a skipped field leaves no earlier record's figure for a summary row to
        // repeat.
        m_lastFigures[i] = std::numeric_limits<double>::quiet_NaN();
        const double held = record.numbers.empty() ? std::nan("") : record.numbers[size_t(s.field)];
        std::optional<QString> shown;
        std::optional<double> value;
        if (!std::isnan(held)) {
            value = held;
        } else {
            // An empty field counts as 0 and shows empty.
            if (isBlankNumber(text)) {
                if (!s.dataAsItCame)
                    text.clear();
                continue;
            }
            // A plain decimal as the database delivers it is read and shown
            // from its digits: most fields are, and the general conversion
            // costs more.
            if (!s.dataAsItCame)
                shown = groupedDecimalText(text, s.mask);
            // The digits-only reading is used only when the grouped text was built; otherwise the
            // general conversion decides.
            if (shown)
                value = plainDecimalValue(text);
            if (!value)
                value = vb::figureValue(text);
            if (!value) {
                noteBad(text, s.field);
                continue; // shown as it came, left out of the sums
            }
        }
        // A sum with oncePerKey adds on the first record, or when those fields differ from the
        // previous record: a figure repeated on each line of one order counts once.
        const bool counted =
            s.oncePerKey.empty() || m_records == 0 || !sameFields(record.texts, m_last, s.oncePerKey);
        if (counted) {
            if (m_rules.flow == SumFlow::Everywhere) {
                for (std::vector<double> &set : m_levelSums)
                    set[i] += *value;
            } else {
                // The innermost level's set, or the total's set when there are no levels.
                m_levelSums[levels == 0 ? 0 : levels - 1][i] += *value;
            }
        }
        // An infinite value has already gone into the sums but cannot be written: its cell is
        // blanked and the value is reported with its 1-based column.
        if (!std::isfinite(*value)) {
            if (s.shownInData && s.field < m_columns) {
                noteUnshowable(*value, s.field + 1);
                row.beyond.push_back({s.field + 1, *value});
            }
            m_lastFigures[i] = *value;
            text.clear();
            continue;
        }
        // A text kept as it came goes with its figure all the same: a number
        // cell shows the figure the sums add, in its own look.
        if (!s.dataAsItCame)
            text = shown ? *std::move(shown) : figureText(*value, s.mask);
        // A mask that shows nothing for the value ("#,###" for 0) leaves the cell empty.
        if (text.isEmpty())
            continue;
        // Set only when a text shows, so a summary cell repeating the figure matches the data row.
        m_lastFigures[i] = *value;
        if (s.shownInData && s.field < m_columns)
            figures.push_back({s.field + 1, *value});
    }
}

void ListEngine::takeFigureTexts(std::vector<QString> &record, ListRow &row)
{
    for (int field : m_rules.figureTexts) {
        QString &text = record[size_t(field)];
        const std::optional<double> value = vb::figureValue(text);
        // Only texts that parse to a non-finite value in a shown column are handled; others stay
        // as written.
        if (!value || std::isfinite(*value) || field >= m_columns)
            continue;
        noteUnshowable(*value, field + 1);
        row.beyond.push_back({field + 1, *value});
        text.clear();
    }
}

std::optional<double> ListEngine::lastFigure(int field) const
{
    // When several sums read the same field, the first one holding a figure answers.
    for (size_t i = 0; i < m_rules.sums.size(); ++i)
        if (m_rules.sums[i].field == field && !std::isnan(m_lastFigures[i]))
            return m_lastFigures[i];
    return std::nullopt;
}

void ListEngine::takeClosing(const std::vector<QString> &record)
{
    for (size_t i = 0; i < m_rules.closing.size(); ++i) {
        const QString &text = record[size_t(m_rules.closing[i].field)];
        if (isBlankNumber(text))
            continue;
        if (const auto value = vb::figureValue(text))
            m_closing[i] = *value;
        else
            noteBad(text, m_rules.closing[i].field);
    }
}

void ListEngine::noteBad(const QString &text, int field)
{
    // The closing rows before it are out already: the data row comes next.
    if (!m_firstBadNumber)
        m_firstBadNumber = BadNumber{text, field + 1, m_rows};
}

void ListEngine::noteUnshowable(double value, int column)
{
    if (!m_firstUnshowable)
        m_firstUnshowable = BadNumber{vb::CStr(value), column, m_rows};
}

void ListEngine::noteKeys(const std::vector<QString> &record)
{
    for (size_t scope = 0; scope < m_groupBegun.size(); ++scope) {
        std::vector<bool> &agree = m_keysAgree[scope];
        // The first record of a group marks every key as agreeing; later records clear any key
        // whose value differs from the previous record's.
        if (!m_groupBegun[scope]) {
            m_groupBegun[scope] = true;
            std::fill(agree.begin(), agree.end(), true);
            continue;
        }
        for (size_t k : m_keyIndexes[scope]) {
            const size_t field = size_t(m_rules.rowKeys[k]);
            if (agree[k] && record[field] != m_last[field])
                agree[k] = false;
        }
    }
}

std::vector<QString> ListEngine::groupKeys(size_t scope) const
{
    std::vector<QString> keys;
    if (m_rules.rowKeys.empty())
        return keys;
    keys.resize(m_rules.rowKeys.size());
    if (m_records == 0)
        return keys;
    for (size_t k : m_keyIndexes[scope])
        if (m_keysAgree[scope][k])
            keys[k] = m_last[size_t(m_rules.rowKeys[k])];
    return keys;
}

void ListEngine::close(int level, bool ownBreak)
{
    const Level &rules = m_rules.levels[size_t(level)];
    if (ownBreak)
        for (int col : rules.spanColumnsOnOwnBreak)
            span(col, m_groupRows[size_t(level)]);
    for (int col : rules.spanColumns)
        span(col, m_groupRows[size_t(level)]);
    if (rules.writesRow)
        writeSummary(RowKind::Subtotal, level, rules, m_levelSums[size_t(level)]);
    std::vector<double> &sums = m_levelSums[size_t(level)];
    if (m_rules.flow == SumFlow::Cascade) {
        // Level 0 passes its sums to the total's set; any other level passes them to the level
        // outside it.
        std::vector<double> &outer = m_levelSums[size_t(level == 0 ? m_rules.levels.size() : size_t(level - 1))];
        for (size_t i = 0; i < sums.size(); ++i)
            outer[i] += sums[i];
    }
    std::fill(sums.begin(), sums.end(), 0.0);
    // The next group of this level and of every inner one starts below this row.
    std::fill(m_groupRows.begin() + level, m_groupRows.end(), 0);
    // end() - 1 leaves the total's scope running across all groups.
    std::fill(m_groupBegun.begin() + level, m_groupBegun.end() - 1, false);
}

void ListEngine::span(int col, int32_t rows)
{
    // A one-row group needs no span. The span starts rows rows before the next row: with m_rows 10
    // and rows 3 it covers rows 7 to 9.
    if (rows > 1 && m_spanSink)
        m_spanSink(CellSpan{col, m_rows - rows, rows});
}

void ListEngine::writeSummary(RowKind kind, int level, const Level &rules, const std::vector<double> &sums)
{
    ListRow row;
    row.kind = kind;
    row.level = level;
    row.cells.resize(size_t(m_columns));
    row.figures.reserve(m_rules.sums.size());
    for (const KeyCell &cell : rules.cells) {
        QString text = cell.field >= 0 ? m_last[size_t(cell.field)] : QString();
        row.cells[size_t(cell.column - 1)] = text + cell.text;
        // A cell that repeats a figure of the group's last record is that
        // figure, not its text in the mask; one no digits show stays empty
        // as it did on the record's row.
        if (cell.field >= 0 && cell.text.isEmpty())
            if (const std::optional<double> figure = lastFigure(cell.field)) {
                if (!std::isfinite(*figure))
                    row.beyond.push_back({cell.column, *figure});
                else if (!text.isEmpty())
                    row.figures.push_back({cell.column, *figure});
            }
    }
    auto writeSum = [&](size_t i) {
        const SummedField &s = m_rules.sums[i];
        QString &text = row.cells[size_t(columnOf(s) - 1)];
        const auto inColumn = [&](const ListFigure &f) { return f.col == columnOf(s); };
        // A sum written into a column replaces any figure a key cell put there.
        std::erase_if(row.figures, inColumn);
        std::erase_if(row.beyond, inColumn);
        if (!std::isfinite(sums[i])) {
            noteUnshowable(sums[i], columnOf(s));
            text.clear();
            return;
        }
        text = figureText(sums[i], s.mask);
        if (!text.isEmpty())
            row.figures.push_back({columnOf(s), sums[i]});
    };
    // An empty sumsWritten writes every sum.
    if (rules.sumsWritten.empty()) {
        for (size_t i = 0; i < m_rules.sums.size(); ++i)
            writeSum(i);
    } else {
        for (int i : rules.sumsWritten)
            writeSum(size_t(i));
    }
    row.shade = rules.shade;
    row.centredThrough = rules.centredThrough;
    // Level -1 is the total, whose key scope is the last.
    row.keys = groupKeys(level >= 0 ? size_t(level) : m_rules.levels.size());
    push(std::move(row));
}

void ListEngine::push(ListRow &&row)
{
    // Every row, summary rows included, lengthens each group's count.
    ++m_rows;
    for (int32_t &count : m_groupRows)
        ++count;
    m_rowSink(std::move(row));
}

void ListEngine::finish()
{
    // With no records, output comes only under closesEmpty: one blank row, then the total and
    // closing rows. No level closes, since the loop below needs records.
    if (m_records == 0) {
        if (!m_rules.closesEmpty)
            return;
        ListRow blank;
        blank.kind = RowKind::Blank;
        blank.cells.resize(size_t(m_columns));
        blank.keys.resize(m_rules.rowKeys.size());
        push(std::move(blank));
    }
    for (int level = int(m_rules.levels.size()) - 1; level >= 0 && m_records > 0; --level)
        if (m_rules.levels[size_t(level)].closesAtEnd)
            close(level, false);
    if (m_rules.total)
        writeSummary(RowKind::Total, -1, *m_rules.total, m_levelSums.back());
    for (size_t i = 0; i < m_rules.closing.size(); ++i) {
        const ClosingRow &closing = m_rules.closing[i];
        ListRow row;
        row.kind = RowKind::Closing;
        row.cells.resize(size_t(m_columns));
        for (const KeyCell &cell : closing.cells)
            row.cells[size_t(cell.column - 1)] = cell.text;
        // A closing figure never read stays 0.0 and is written in its mask.
        if (std::isfinite(m_closing[i])) {
            QString &text = row.cells[size_t(closing.column - 1)];
            text = figureText(m_closing[i], closing.mask);
            if (!text.isEmpty())
                row.figures.push_back({closing.column, m_closing[i]});
        } else {
            noteUnshowable(m_closing[i], closing.column);
        }
        row.shade = closing.shade;
        row.keys.resize(m_rules.rowKeys.size());
        push(std::move(row));
    }
}

std::vector<bool> numberOnlyFields(const ListRules &rules)
{
    // Marks the summed fields whose text is never needed as text, so they may arrive as numbers
    // only.
    std::vector<bool> only(size_t(std::max(rules.fieldCount, 0)), false);
    for (const SummedField &s : rules.sums)
        if (!s.dataAsItCame && s.field >= 0 && s.field < rules.fieldCount)
            only[size_t(s.field)] = true;
    // A field read as text anywhere else (a key, a label, a row's key, a
    // closing figure) comes as text.
    const std::vector<bool> readBack = fieldsReadBack(rules);
    for (size_t f = 0; f < only.size(); ++f)
        only[f] = only[f] && !readBack[f];
    // A closing row reads its field's text, so that field keeps its text.
    for (const ClosingRow &closing : rules.closing)
        if (closing.field >= 0 && closing.field < rules.fieldCount)
            only[size_t(closing.field)] = false;
    return only;
}

ListOutput buildList(const ListRules &rules, std::vector<std::vector<QString>> records)
{
    ListOutput out;
    ListEngine engine(
        rules, [&out](ListRow &&row) { out.rows.push_back(std::move(row)); },
        [&out](const CellSpan &span) { out.spans.push_back(span); });
    // Records are moved into the engine; the caller's vector is taken by value.
    for (std::vector<QString> &record : records)
        engine.add(std::move(record));
    engine.finish();
    out.firstBadNumber = engine.firstBadNumber();
    out.firstUnshowable = engine.firstUnshowable();
    return out;
}

} // namespace gridkit
