#pragma once
// The query object: one recordset and one command bound to a connection. Its
// owner runs SQL text or a prepared command, walks the rows and reads fields
// as text. Members marked "tail" explain a failure to the user and return
// false (0 for SpExecute); the others raise to the caller, except GData,
// which is silent. Callable by name too, as the grid control and the lookup
// dialogs do.
#include "platform/ado/Command.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/com/Dispatch.h"
#include "platform/com/RecordSource.h"

#include <QString>
#include <memory>

namespace data {

class clsDataModule : public com::Dispatch, public com::RecordSource {
public:
    static constexpr const char *kClassId = "{958479D8-8FF6-43B8-A427-150FD4CA32DE}";
    static constexpr const char *kProgId = "QMDll_osta.clsDataModule";

    clsDataModule();
    QString typeName() const override { return QStringLiteral("clsDataModule"); }

    // Binding: keeps the connection and makes a new recordset and command.
    void setConnect(std::shared_ptr<ado::Connection> connection);
    void ActiveConnection(std::shared_ptr<ado::Connection> connection); // the command's; raises

    // Statements. OpenResult rewrites "nvl" to "isnull" in Qry (the caller's
    // text changes) and binds Params, one per "?", in order. Tail + clipboard.
    bool OpenResult(QString &Qry, int16_t Curtype = ado::adOpenKeyset, int16_t LockType = ado::adLockOptimistic);
    bool OpenResult(QString &Qry, int16_t Curtype, int16_t LockType, const com::Args &Params);
    bool Execute(const QString &Q); // tail + clipboard
    // Runs the prepared command; Apends receives the records affected, Parm
    // replaces the parameter values. -1 on success, 0 on failure (tail).
    int16_t SpExecute(com::Variant *Apends = nullptr, const com::Args *Parm = nullptr);

    // The prepared command (tail).
    bool CreatePs(const QString &PsName, int16_t PsType, int16_t PsDirection);
    bool SetDirection(int16_t Index, int16_t DirVal);
    bool SetParam(int16_t Index, const com::Variant &ParVal);
    bool SetCommantText(const QString &CmdText);
    bool SetCommantType(int16_t CmdType);

    // Moves and transactions (tail).
    bool Move(int32_t i);
    bool MoveFirst();
    bool MoveNext();
    bool MovePrevious();
    bool MoveLast();
    bool MClose();
    void BeginTrans();
    void CommitTrans();
    void RollbackTrans();

    // Reading (raise).
    bool Eof() const;
    bool Bof() const;
    int16_t AbsolutePosition() const; // 0 outside the rows; overflow (6) above 32767
    void setAbsolutePosition(int16_t position);
    com::Variant MaxCols() const;
    int32_t RowCount() const;
    std::shared_ptr<ado::Fields> Fields() const;
    com::Variant Fields(int16_t index) const; // the value of field index of the current row

    bool recordEof() override { return Eof(); }
    bool recordMoveNext() override { return MoveNext(); }
    com::Variant recordField(int index) override { return Fields(int16_t(index)); }
    // Field Col of the current row as text; Null and every failure give "".
    QString GData(int16_t Col) const;
    // Field Col of the current row where the result holds it as a number;
    // false for any other value and every failure, as silent as GData.
    bool fieldNumber(int16_t Col, double &value) const;

    // Recordset (raise).
    std::shared_ptr<ado::Recordset> GetRs() const { return m_rs; }
    void SetRs(std::shared_ptr<ado::Recordset> rs) { m_rs = std::move(rs); }
    std::shared_ptr<ado::Recordset> Resultset() const { return m_rs; }
    com::Variant NextRecorset(); // always empty
    void ReQuery();
    void AddNew();
    void UpDate();
    void Cancel();
    void Delete();
    void SData(int16_t col, const QString &value);

    // Lookup grid fill.
    void DataSS(com::ObjectRef grid) { m_grid = std::move(grid); }
    void SSRowCnt(int32_t value);
    void DicBufsize(int16_t value) { m_bufferSize = value; }
    // Copies the rows from the current one to the end into the grid given by
    // DataSS (late-bound Col/Row/Text/Value/CellType), with the progress panel
    // of mform (ProgressBar1, FltRate, PanQry) when given.
    void SSDataDic(com::ObjectRef mform = nullptr, const com::Variant &MaxCol = com::Variant::missing());

    // Length in the Korean code page: a double-byte character counts 2.
    int16_t hlen(const QString &Str) const;

private:
    ado::Recordset &rs() const;
    ado::Command &cmd() const;
    ado::Connection &connection() const;
    template <typename Fn> bool guarded(Fn &&fn, const QString *statement = nullptr);
    bool tail(const std::exception &e, const QString *statement);
    void registerMembers();

    std::shared_ptr<ado::Connection> m_connection;
    std::shared_ptr<ado::Recordset> m_rs;
    std::shared_ptr<ado::Command> m_cmd;
    std::shared_ptr<ado::Parameter> m_lastParameter;
    com::ObjectRef m_grid;
    // Stored for callers; nothing reads them.
    int32_t m_rowCount = 0;
    bool m_rowCountSet = false;
    int16_t m_bufferSize = 0;
};

} // namespace data
