/*
 * Implements the query object. rs(), cmd() and connection() raise error 91 until setConnect has
 * supplied a connection and made a new recordset and command, so setConnect has to come before any
 * statement. Members that report failures run their work through guarded: it first clears the
 * shared connection's error list, and on an exception it hands over to tail, which shows the
 * message and, for statements, puts the failing SQL on the clipboard. SSDataDic walks the
 * recordset from its current row into the grid set by DataSS. It uses the DicFill interfaces when
 * the grid and form implement them, and late-bound adapters when they do not.
 */
#include "data/clsDataModule.h"

#include "data/APIRef.h"
#include "data/ComponentState.h"
#include "data/DicFill.h"
#include "platform/ui/Services.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"
#include "platform/win/Cp949.h"

#include <algorithm>
#include <optional>

namespace data {

namespace {

// Raises error 91 with its standard description, the error an unset object reference gives.
[[noreturn]] void objectNotSet() { vb::raise(91, vb::standardDescription(91)); }

// Every member starts a new operation: what the list held belongs to an
// earlier one and must not be shown for this one's failure.
void beginOperation()
{
    // Clears the error list of the shared gDbConnection, which need not be the m_connection this
    // object was given.
    if (const std::shared_ptr<ado::Connection> &c = componentState().gDbConnection)
        c->errors().clear();
}

} // namespace

clsDataModule::clsDataModule() { registerMembers(); }

ado::Recordset &clsDataModule::rs() const
{
    if (!m_rs)
        objectNotSet();
    return *m_rs;
}

ado::Command &clsDataModule::cmd() const
{
    if (!m_cmd)
        objectNotSet();
    return *m_cmd;
}

ado::Connection &clsDataModule::connection() const
{
    if (!m_connection)
        objectNotSet();
    return *m_connection;
}

// Shows a message only when fnAdoErrorCheck returns true. For a statement, the clipboard is
// emptied and then given the failing SQL text so that it can be pasted. The return value is always
// false, which is what guarded's callers report.
bool clsDataModule::tail(const std::exception &e, const QString *statement)
{
    if (fnAdoErrorCheck())
        ui::msgBox(vb::describe(e), kDataTitle, ui::Icon::Exclamation);
    if (statement) {
        ui::services().clearClipboard();
        ui::services().setClipboardText(*statement);
    }
    return false;
}

// Each call counts as a new operation: earlier errors are cleared first, and any exception becomes
// false through tail instead of reaching the caller.
template <typename Fn> bool clsDataModule::guarded(Fn &&fn, const QString *statement)
{
    beginOperation();
    try {
        fn();
        return true;
    } catch (const std::exception &e) {
        return tail(e, statement);
    }
}

// Any open recordset and any parameters prepared on the old command are dropped. m_lastParameter
// is left as it was.
void clsDataModule::setConnect(std::shared_ptr<ado::Connection> connection)
{
    m_connection = std::move(connection);
    m_rs = std::make_shared<ado::Recordset>();
    m_cmd = std::make_shared<ado::Command>();
}

// Changes only the command's connection. Execute resets it to m_connection, so this affects
// SpExecute and the prepared-command members only.
void clsDataModule::ActiveConnection(std::shared_ptr<ado::Connection> connection)
{
    cmd().setActiveConnection(std::move(connection));
}

bool clsDataModule::OpenResult(QString &Qry, int16_t Curtype, int16_t LockType)
{
    return OpenResult(Qry, Curtype, LockType, {});
}

bool clsDataModule::OpenResult(QString &Qry, int16_t Curtype, int16_t LockType, const com::Args &Params)
{
    // The rewrite happens before the attempt, so both the caller's text and the clipboard hold the
    // rewritten statement.
    Qry = fnReplace(Qry, QStringLiteral("nvl"), QStringLiteral("isnull"));
    const bool opened = guarded([&] {
        const auto cursor = ado::CursorType(Curtype);
        const auto lock = ado::LockType(LockType);
        // Without parameters the text is opened directly on m_connection.
        if (Params.empty()) {
            rs().open(Qry, m_connection, cursor, lock);
            return;
        }
        // A local command, so binding these values leaves the parameters prepared on m_cmd
        // untouched.
        ado::Command command;
        command.setActiveConnection(m_connection);
        command.setCommandText(Qry);
        command.setCommandType(ado::adCmdText);
        command.setCommandTimeout(connection().commandTimeout());
        command.appendValues(Params);
        rs().open(command, cursor, lock);
    }, &Qry);
    // Governs the statements that follow, even after a failed open. Not a new
    // operation: the open's errors stay listed for whoever looks after it.
    try {
        connection().setCommandTimeout(60);
    } catch (const std::exception &e) {
        // Reached when there is no connection; the failure is reported without touching the
        // clipboard.
        return tail(e, nullptr);
    }
    return opened;
}

bool clsDataModule::Execute(const QString &Q)
{
    // Blank or whitespace-only text is refused before any operation begins, so the error list is
    // not cleared.
    if (Q.trimmed().isEmpty()) {
        ui::msgBox(QStringLiteral("처리할 것이 없는 문장을 실행했습니다!"), kDataTitle, ui::Icon::Exclamation);
        return false;
    }
    return guarded([&] {
        ado::Command &c = cmd();
        // Execute reuses m_cmd and overwrites its text, type and connection, replacing whatever
        // SetCommantText or SetCommantType prepared.
        c.setActiveConnection(m_connection);
        c.setCommandText(Q);
        c.setCommandType(ado::adCmdText);
        // 200 seconds for this statement.
        c.setCommandTimeout(200);
        c.execute();
    }, &Q);
}

int16_t clsDataModule::SpExecute(com::Variant *Apends, const com::Args *Parm)
{
    const bool ok = guarded([&] {
        // Stays -1 when execute does not report a count.
        int64_t affected = -1;
        std::shared_ptr<ado::Recordset> result = cmd().execute(Apends ? &affected : nullptr, Parm);
        if (Apends)
            *Apends = com::Variant(int32_t(std::clamp<int64_t>(affected, INT32_MIN, INT32_MAX)));
        // m_rs is replaced only when execute returns; after an exception the previous recordset
        // stays.
        m_rs = std::move(result);
    });
    // -1 and 0 are the True and False values of callers that bind by name.
    return ok ? -1 : 0;
}

bool clsDataModule::CreatePs(const QString &PsName, int16_t PsType, int16_t PsDirection)
{
    const bool created = guarded([&] {
        // The parameter is created with size 0.
        m_lastParameter = cmd().createParameter(PsName, ado::DataType(PsType), ado::ParameterDirection(PsDirection), 0);
    });
    // The append runs even when the new parameter could not be made, with the one kept before.
    const bool appended = guarded([&] { cmd().appendParameter(m_lastParameter); });
    // Both steps always run, and each reports its own failure, so one call can show two messages.
    return created && appended;
}

bool clsDataModule::SetDirection(int16_t Index, int16_t DirVal)
{
    return guarded([&] {
        // Checked before the parameter is touched, so an out-of-range direction fails through tail
        // as an invalid argument.
        if (DirVal < ado::adParamUnknown || DirVal > ado::adParamReturnValue)
            ado::raise(ado::adErrInvalidArgument);
        cmd().parameter(Index).setDirection(ado::ParameterDirection(DirVal));
    });
}

bool clsDataModule::SetParam(int16_t Index, const com::Variant &ParVal)
{
    return guarded([&] { cmd().parameter(Index).setValue(ParVal); });
}

bool clsDataModule::SetCommantText(const QString &CmdText)
{
    return guarded([&] { cmd().setCommandText(CmdText); });
}

bool clsDataModule::SetCommantType(int16_t CmdType)
{
    return guarded([&] { cmd().setCommandType(ado::CommandType(CmdType)); });
}

bool clsDataModule::Move(int32_t i) { return guarded([&] { rs().move(i); }); }
bool clsDataModule::MoveFirst() { return guarded([&] { rs().moveFirst(); }); }
bool clsDataModule::MoveNext() { return guarded([&] { rs().moveNext(); }); }
bool clsDataModule::MovePrevious() { return guarded([&] { rs().movePrevious(); }); }
bool clsDataModule::MoveLast() { return guarded([&] { rs().moveLast(); }); }
bool clsDataModule::MClose() { return guarded([&] { rs().close(); }); }
// The transaction members discard guarded's result, so a failure shows only through tail.
void clsDataModule::BeginTrans() { guarded([&] { connection().beginTrans(); }); }
void clsDataModule::CommitTrans() { guarded([&] { connection().commitTrans(); }); }
void clsDataModule::RollbackTrans() { guarded([&] { connection().rollbackTrans(); }); }

bool clsDataModule::Eof() const { return rs().eof(); }
bool clsDataModule::Bof() const { return rs().bof(); }

int16_t clsDataModule::AbsolutePosition() const
{
    const int64_t position = rs().absolutePosition();
    // Negative positions mark the absence of a current row and are reported as 0.
    if (position < 0)
        return 0;
    // A position such as 40000 raises overflow instead of wrapping.
    if (position > INT16_MAX)
        vb::raise(vb::errOverflow, vb::standardDescription(vb::errOverflow));
    return int16_t(position);
}

void clsDataModule::setAbsolutePosition(int16_t position) { rs().setAbsolutePosition(position); }

com::Variant clsDataModule::MaxCols() const { return com::Variant(int32_t(rs().fieldCount())); }

int32_t clsDataModule::RowCount() const { return int32_t(rs().recordCount()); }

std::shared_ptr<ado::Fields> clsDataModule::Fields() const { return rs().fields(); }

com::Variant clsDataModule::Fields(int16_t index) const { return rs().fieldValue(index); }

// Reads m_rs directly rather than through rs(), so an unbound object gives "" instead of raising
// 91.
QString clsDataModule::GData(int16_t Col) const
{
    try {
        return m_rs ? m_rs->fieldText(Col) : QString();
    } catch (const std::exception &) {
        return QString();
    }
}

bool clsDataModule::fieldNumber(int16_t Col, double &value) const
{
    try {
        return m_rs && m_rs->fieldNumber(Col, value);
    } catch (const std::exception &) {
        return false;
    }
}

com::Variant clsDataModule::NextRecorset()
{
    // If there is no next result and nextRecordset returns null, later readers through rs() raise
    // 91.
    m_rs = rs().nextRecordset();
    return {};
}

void clsDataModule::ReQuery() { rs().requery(); }
void clsDataModule::AddNew() { rs().addNew(); }
void clsDataModule::UpDate() { rs().update(); }
void clsDataModule::Cancel() { rs().cancel(); }
void clsDataModule::Delete() { rs().deleteCurrent(); }
void clsDataModule::SData(int16_t col, const QString &value) { rs().setFieldValue(col, com::Variant(value)); }

// Only records the value; the fill itself does not read it.
void clsDataModule::SSRowCnt(int32_t value)
{
    m_rowCount = value;
    m_rowCountSet = true;
}

namespace {

// A caller's grid reached by member name, the ids looked up once.
class GridByName final : public DicFillGrid {
public:
    // Member ids are looked up once. Without byType, the Value and CellType ids fall back to Text
    // and are never looked up.
    explicit GridByName(com::Dispatch &grid, bool byType)
        : m_grid(grid), m_colId(grid.dispIdOf(QStringLiteral("Col"))), m_rowId(grid.dispIdOf(QStringLiteral("Row"))),
          m_textId(grid.dispIdOf(QStringLiteral("Text"))),
          m_valueId(byType ? grid.dispIdOf(QStringLiteral("Value")) : m_textId),
          m_typeId(byType ? grid.dispIdOf(QStringLiteral("CellType")) : m_textId)
    {
    }
    void putCell(int32_t col, int32_t row, const QString &text, bool byType) override
    {
        // The row stays put while the columns move along it.
        if (row != m_row) {
            put(m_rowId, com::Variant(row));
            m_row = row;
        }
        put(m_colId, com::Variant(col));
        // When byType is set, a cell whose CellType reads 2 gets the text through Value; every
        // other cell gets it through Text.
        const bool numberCell = byType && m_grid.invoke(m_typeId, com::InvokeKind::PropertyGet, m_none).toLong() == 2;
        put(numberCell ? m_valueId : m_textId, com::Variant(text));
    }

private:
    void put(int id, const com::Variant &value) { m_grid.invoke(id, com::InvokeKind::PropertyPut, m_none, value); }

    com::Dispatch &m_grid;
    const int m_colId, m_rowId, m_textId, m_valueId, m_typeId;
    // Rows start at 1, so the first putCell always writes Row.
    int32_t m_row = 0;
    com::Args m_none;
};

// A caller's window whose progress controls the fill reaches by name.
class ProgressByName final : public DicFillProgress {
public:
    explicit ProgressByName(com::Dispatch &form) : m_form(form) {}
    // The controls are looked up by name once per fill. The ids for the per-row writes are cached
    // at the end so that rowStarted needs no lookups.
    void fillStarted(int32_t maximum) override
    {
        m_bar = control("ProgressBar1");
        m_rate = control("FltRate");
        m_bar->put(QStringLiteral("Min"), com::Variant(int32_t(0)));
        m_bar->put(QStringLiteral("Max"), com::Variant(maximum));
        m_bar->put(QStringLiteral("Value"), com::Variant(int32_t(0)));
        m_rate->put(QStringLiteral("Value"), com::Variant(int32_t(0)));
        const com::ObjectRef panel = control("PanQry");
        panel->put(QStringLiteral("Visible"), com::Variant(true));
        panel->call(QStringLiteral("Refresh"));
        m_barValueId = m_bar->dispIdOf(QStringLiteral("Value"));
        m_rateValueId = m_rate->dispIdOf(QStringLiteral("Value"));
        m_rateRefreshId = m_rate->dispIdOf(QStringLiteral("Refresh"));
    }
    // Three late-bound calls per row, all with cached ids.
    void rowStarted(int32_t row, double percent) override
    {
        m_bar->invoke(m_barValueId, com::InvokeKind::PropertyPut, m_none, com::Variant(row));
        m_rate->invoke(m_rateValueId, com::InvokeKind::PropertyPut, m_none, com::Variant(percent));
        m_rate->invoke(m_rateRefreshId, com::InvokeKind::Method, m_none);
    }
    // Looks the panel up again by name to hide it.
    void fillEnded() override { control("PanQry")->put(QStringLiteral("Visible"), com::Variant(false)); }

private:
    com::ObjectRef control(const char *name) { return m_form.get(QString::fromLatin1(name)).toObject(); }

    com::Dispatch &m_form;
    com::ObjectRef m_bar, m_rate;
    int m_barValueId = 0, m_rateValueId = 0, m_rateRefreshId = 0;
    com::Args m_none;
};

} // namespace

void clsDataModule::SSDataDic(com::ObjectRef mform, const com::Variant &MaxCol)
{
    // Raises error 91 when DataSS has not supplied a grid.
    if (!m_grid)
        objectNotSet();
    // Counts every row of the result, although the loop starts at the current row. After a move
    // the percentage therefore stops short of 100.
    const int32_t total = RowCount();
    // The lookup windows' own grid and panel are written directly; any other
    // object by member name.
    std::optional<ProgressByName> formByName;
    // The lookup windows implement the progress interface themselves; any other form gets the
    // by-name adapter kept alive in formByName.
    DicFillProgress *progress = dynamic_cast<DicFillProgress *>(mform.get());
    if (mform && !progress)
        progress = &formByName.emplace(*mform);
    if (progress)
        // A bar refuses a maximum of 0; an empty result then shows an empty list.
        progress->fillStarted(std::max<int32_t>(total, 1));
    // With MaxCol missing or empty, two fields are written as plain text. Otherwise MaxCol fields
    // are written, taking the cell type into account: MaxCol 5 writes fields 0 to 4 into grid
    // columns 1 to 5.
    const bool allColumns = !MaxCol.isMissing() && !MaxCol.isEmpty();
    const int32_t columns = allColumns ? MaxCol.toLong() : 2;
    std::optional<GridByName> gridByName;
    DicFillGrid *grid = dynamic_cast<DicFillGrid *>(m_grid.get());
    if (!grid)
        grid = &gridByName.emplace(*m_grid, allColumns);
    // 32-bit: a lookup over more than 32,767 rows is no error.
    int32_t row = 0;
    ado::Recordset &r = rs();
    while (!r.eof()) {
        ++row;
        if (progress)
            progress->rowStarted(row, double(row) / double(total) * 100.0);
        for (int32_t j = 0; j < columns; ++j)
            grid->putCell(j + 1, row, r.fieldText(j), allColumns);
        r.moveNext();
    }
    if (progress)
        progress->fillEnded();
}

int16_t clsDataModule::hlen(const QString &Str) const
{
    int32_t n = 0;
    // Each character with a negative cp949Code counts 2; all others count 1.
    for (QChar c : Str)
        n += win::cp949Code(c) < 0 ? 2 : 1;
    return vb::CInt(n);
}

} // namespace data
