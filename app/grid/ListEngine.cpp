#include "app/grid/ListEngine.h"

#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"

namespace gridkit {

namespace {

bool isBlank(const QString &text)
{
    for (QChar c : text)
        if (c != u' ')
            return false;
    return true;
}

// The number a summed field holds; nothing for a text that is not a number.
std::optional<double> numberIn(const QString &text)
{
    try {
        return vb::CDbl(text);
    } catch (const vb::Error &) {
        return std::nullopt;
    }
}

int columnOf(const SummedField &s) { return s.column > 0 ? s.column : s.field + 1; }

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
{
}

int ListEngine::firstBreak(const std::vector<QString> &record) const
{
    for (size_t level = 0; level < m_rules.levels.size(); ++level)
        if (!sameFields(record, m_last, m_rules.levels[level].keyFields))
            return int(level);
    return -1;
}

void ListEngine::add(std::vector<QString> &&record)
{
    record.resize(size_t(m_rules.fieldCount));
    if (m_records > 0) {
        const int broken = firstBreak(record);
        if (broken >= 0)
            for (int level = int(m_rules.levels.size()) - 1; level >= broken; --level)
                close(level, level == broken);
    }
    ListRow row;
    row.figures.reserve(m_rules.sums.size());
    takeSums(record, row.figures);
    ++m_records;

    m_last = record;
    row.cells = std::move(record);
    row.cells.resize(size_t(m_columns));
    for (const SummedField &s : m_rules.sums)
        if (!s.shownInData && s.field < m_columns)
            row.cells[size_t(s.field)].clear();
    push(std::move(row));
}

void ListEngine::takeSums(std::vector<QString> &record, std::vector<ListFigure> &figures)
{
    const size_t levels = m_rules.levels.size();
    for (size_t i = 0; i < m_rules.sums.size(); ++i) {
        const SummedField &s = m_rules.sums[i];
        QString &text = record[size_t(s.field)];
        // An empty field counts as 0 and shows empty.
        if (isBlank(text)) {
            text.clear();
            continue;
        }
        const auto value = numberIn(text);
        if (!value) {
            if (!m_firstBadNumber)
                m_firstBadNumber = text;
            continue; // shown as it came, left out of the sums
        }
        const bool counted =
            s.oncePerKey.empty() || m_records == 0 || !sameFields(record, m_last, s.oncePerKey);
        if (counted) {
            if (m_rules.flow == SumFlow::Everywhere) {
                for (std::vector<double> &set : m_levelSums)
                    set[i] += *value;
            } else {
                m_levelSums[levels == 0 ? 0 : levels - 1][i] += *value;
            }
        }
        if (auto shown = groupedDecimalText(text, s.mask))
            text = std::move(*shown);
        else
            text = formatNumber(*value, s.mask);
        // A mask that shows nothing for the value ("#,###" for 0) leaves the cell empty.
        if (!text.isEmpty() && s.shownInData && s.field < m_columns)
            figures.push_back({s.field + 1, *value});
    }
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
        std::vector<double> &outer = m_levelSums[size_t(level == 0 ? m_rules.levels.size() : size_t(level - 1))];
        for (size_t i = 0; i < sums.size(); ++i)
            outer[i] += sums[i];
    }
    std::fill(sums.begin(), sums.end(), 0.0);
    // The next group of this level and of every inner one starts below this row.
    std::fill(m_groupRows.begin() + level, m_groupRows.end(), 0);
}

void ListEngine::span(int col, int32_t rows)
{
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
    }
    auto writeSum = [&](size_t i) {
        const SummedField &s = m_rules.sums[i];
        QString &text = row.cells[size_t(columnOf(s) - 1)];
        text = formatNumber(sums[i], s.mask);
        std::erase_if(row.figures, [&](const ListFigure &f) { return f.col == columnOf(s); });
        if (!text.isEmpty())
            row.figures.push_back({columnOf(s), sums[i]});
    };
    if (rules.sumsWritten.empty()) {
        for (size_t i = 0; i < m_rules.sums.size(); ++i)
            writeSum(i);
    } else {
        for (int i : rules.sumsWritten)
            writeSum(size_t(i));
    }
    row.shade = rules.shade;
    row.centredThrough = rules.centredThrough;
    push(std::move(row));
}

void ListEngine::push(ListRow &&row)
{
    ++m_rows;
    for (int32_t &count : m_groupRows)
        ++count;
    m_rowSink(std::move(row));
}

void ListEngine::finish()
{
    if (m_records == 0)
        return;
    for (int level = int(m_rules.levels.size()) - 1; level >= 0; --level)
        if (m_rules.levels[size_t(level)].closesAtEnd)
            close(level, false);
    if (m_rules.total)
        writeSummary(RowKind::Total, -1, *m_rules.total, m_levelSums.back());
}

ListOutput buildList(const ListRules &rules, std::vector<std::vector<QString>> records)
{
    ListOutput out;
    ListEngine engine(
        rules, [&out](ListRow &&row) { out.rows.push_back(std::move(row)); },
        [&out](const CellSpan &span) { out.spans.push_back(span); });
    for (std::vector<QString> &record : records)
        engine.add(std::move(record));
    engine.finish();
    out.firstBadNumber = engine.firstBadNumber();
    return out;
}

} // namespace gridkit
