#pragma once
// The connection class: keeps the four connection values, opens the one
// connection of the process (gDbConnection) and answers questions about the
// database catalogue. Callable by name too (Connect, ConnectSvr, SvrName, …).
#include "platform/ado/Connection.h"
#include "platform/com/Dispatch.h"

#include <QString>
#include <memory>

namespace data {

// What a connection that could not be made, or is no longer there, reports.
inline const QString kConnectFailedMessage = QStringLiteral("작업중 서버와의 연결에 실패했습니다.");

class clsDataInit : public com::Dispatch {
public:
    static constexpr const char *kClassId = "{279387D1-452E-4ABC-9EE2-BEBCF820A978}";
    static constexpr const char *kProgId = "QMDll_osta.clsDataInit";

    clsDataInit();
    // Closes the shared connection when it is open.
    ~clsDataInit() override;
    QString typeName() const override { return QStringLiteral("clsDataInit"); }

    // Catalogue. Names compared travel as parameters; names used as
    // identifiers are bracket-quoted.
    QString ColumnSize(const QString &NameofTable, const QString &Nameofcolumn);
    bool ExistTable(const QString &NameofTable);
    QString ParameterSize(const QString &NameofProcedure, const QString &NameofParam);
    int16_t DecimalSize(const QString &NameofTable, const QString &Nameofcolumn);

    // gDbConnection: nothing before the first ConnectSvr, closed after a failed one.
    std::shared_ptr<ado::Connection> Connect() const;
    // Makes a new shared connection and opens it; on failure one message and false.
    bool ConnectSvr();

    QString SvrName() const;
    void setSvrName(const QString &value);
    QString Uid() const;
    void setUid(const QString &value);
    QString Pwd() const;
    void setPwd(const QString &value);
    QString dbName() const;
    void setdbName(const QString &value);

    // The text ConnectSvr opens: values trimmed and quoted where a ";" or a
    // quote would otherwise end them; never persists the password.
    static QString connectionString(const QString &server, const QString &database, const QString &login,
                                    const QString &password);

private:
    void registerMembers();
};

} // namespace data
