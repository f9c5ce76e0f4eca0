/*
 * Keeps the four connection values in the process-wide component state and opens the one shared
 * connection there, so every instance reads and writes the same server, login, password and
 * database. ConnectSvr swaps in a fresh connection object built from those values. The destructor
 * closes whichever shared connection is open at that moment. The catalogue queries run on that
 * connection, either through firstValue, which binds each name as a parameter, or through a select
 * that reads no row. registerMembers gives the catalogue, connection and value members consecutive
 * ids so that callers can reach them by name.
 */
#include "data/clsDataInit.h"

#include "data/APIRef.h"
#include "data/ComponentState.h"
#include "platform/ado/AdoError.h"
#include "platform/ado/Command.h"
#include "platform/ado/ConnectionString.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/SqlText.h"
#include "platform/ui/Services.h"
#include "platform/vb/Convert.h"

namespace data {

namespace {

// One statement on the shared connection: the first field of the first row.
com::Variant firstValue(const QString &sql, const std::vector<com::Variant> &values)
{
    // A copy of the pointer, so the connection stays alive for this statement even if ConnectSvr
    // replaces the shared one meanwhile.
    const std::shared_ptr<ado::Connection> connection = componentState().gDbConnection;
    // Before the first ConnectSvr there is no connection, and the call raises error 91 with its
    // standard description.
    if (!connection)
        vb::raise(91, vb::standardDescription(91));
    auto rs = std::make_shared<ado::Recordset>();
    ado::Command command;
    command.setActiveConnection(connection);
    command.setCommandText(sql);
    command.setCommandType(ado::adCmdText);
    // The statement takes the connection's current command timeout rather than a fixed one.
    command.setCommandTimeout(connection->commandTimeout());
    // Values are bound in order, one for each "?" in sql.
    command.appendValues(values);
    rs->open(command, ado::adOpenDynamic, ado::adLockOptimistic);
    const com::Variant v = rs->fieldValue(0);
    rs->close();
    return v;
}

// Resolves an object name to its id; its "?" comes first in the statement, so callers pass the
// object name as the first bound value.
const QString kObjectId = QStringLiteral("(SELECT id FROM sysobjects WHERE name = ?)");

} // namespace

clsDataInit::clsDataInit() { registerMembers(); }

// Closes the shared connection, not one owned by this instance, so every holder of that pointer
// afterwards finds it closed.
clsDataInit::~clsDataInit()
{
    const std::shared_ptr<ado::Connection> &connection = componentState().gDbConnection;
    if (connection && connection->state() == ado::adStateOpen)
        connection->close();
}

QString clsDataInit::connectionString(const QString &server, const QString &database, const QString &login,
                                      const QString &password)
{
    return ado::sqlServerConnectionString(server, database, login, password);
}

bool clsDataInit::ConnectSvr()
{
    ComponentState &state = componentState();
    try {
        // Query objects bound to the earlier connection keep it.
        state.gDbConnection = std::make_shared<ado::Connection>();
        ado::Connection &c = *state.gDbConnection;
        c.setConnectionString(connectionString(state.server, state.database, state.login, state.password));
        // Opening gives up after ten seconds.
        c.setConnectionTimeout(10);
        // Set before open, so the recordsets opened on this connection get client-side cursors.
        c.setCursorLocation(ado::adUseClient);
        c.open();
    } catch (const std::exception &e) {
        // A database another user holds is reachable: saying the link failed would send the user to the network.
        if (ado::databaseInUse(e))
            ui::msgBox(ado::kInUseText, kDataTitle, ui::Icon::Exclamation);
        else
            ui::msgBox(kConnectFailedMessage, kDataTitle, ui::Icon::Critical);
        // The new, unopened connection stays in gDbConnection, so Connect then returns an object
        // that is not open.
        return false;
    }
    return true;
}

std::shared_ptr<ado::Connection> clsDataInit::Connect() const { return componentState().gDbConnection; }

// result is set only by the second step, so it stays empty when that step does not complete.
QString clsDataInit::ColumnSize(const QString &NameofTable, const QString &Nameofcolumn)
{
    // Only the column's description is wanted, so no row is read.
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE 1 = 0")
                            .arg(ado::sqltext::quoteIdentifier(Nameofcolumn), ado::sqltext::quoteIdentifier(NameofTable));
    auto rs = std::make_shared<ado::Recordset>();
    QString result;
    ui::tryStep([&] {
        const std::shared_ptr<ado::Connection> connection = componentState().gDbConnection;
        if (!connection)
            vb::raise(91, vb::standardDescription(91));
        rs->open(sql, connection, ado::adOpenDynamic, ado::adLockBatchOptimistic);
    }, kDataTitle);
    // The column's defined size, written as decimal text.
    ui::tryStep([&] { result = QString::number(rs->fieldInfo(0).definedSize); }, kDataTitle);
    ui::tryStep([&] { rs->close(); }, kDataTitle);
    return result;
}

// type 'U' limits the count to user tables, so a view or procedure with that name gives false.
bool clsDataInit::ExistTable(const QString &NameofTable)
{
    return firstValue(QStringLiteral("SELECT COUNT(*) FROM sysobjects WHERE name = ? AND type = 'U'"),
                      {NameofTable})
               .toLong()
        != 0;
}

// Procedure parameters are listed with a leading "@", so ParameterSize("p", "qty") binds "p" and
// then "@qty".
QString clsDataInit::ParameterSize(const QString &NameofProcedure, const QString &NameofParam)
{
    return firstValue(QStringLiteral("SELECT length FROM syscolumns WHERE id = ") + kObjectId
                          + QStringLiteral(" AND name = ?"),
                      {NameofProcedure, QStringLiteral("@") + NameofParam})
        .displayText();
}

// COALESCE turns a null scale into 0, so a column without a scale reads 0.
int16_t clsDataInit::DecimalSize(const QString &NameofTable, const QString &Nameofcolumn)
{
    return firstValue(QStringLiteral("SELECT COALESCE(scale, 0) FROM syscolumns WHERE id = ") + kObjectId
                          + QStringLiteral(" AND name = ?"),
                      {NameofTable, Nameofcolumn})
        .toInteger();
}

// The accessors only touch the shared state, so a value set through one instance is what the next
// ConnectSvr of any instance uses.
QString clsDataInit::SvrName() const { return componentState().server; }
void clsDataInit::setSvrName(const QString &value) { componentState().server = value; }
QString clsDataInit::Uid() const { return componentState().login; }
void clsDataInit::setUid(const QString &value) { componentState().login = value; }
QString clsDataInit::Pwd() const { return componentState().password; }
void clsDataInit::setPwd(const QString &value) { componentState().password = value; }
QString clsDataInit::dbName() const { return componentState().database; }
void clsDataInit::setdbName(const QString &value) { componentState().database = value; }

void clsDataInit::registerMembers()
{
    // Ids are handed out in call order from this base, so inserting a member renumbers every
    // member after it.
    int id = 0x60030000;
    // A missing argument reads as an empty string instead of raising.
    auto text = [](const com::Args &a, size_t i) { return i < a.size() ? a[i].toString() : QString(); };
    addProperty(QStringLiteral("ColumnSize"), id++,
                [this, text](com::Args &a) { return com::Variant(ColumnSize(text(a, 0), text(a, 1))); });
    addProperty(QStringLiteral("ExistTable"), id++, [this, text](com::Args &a) { return com::Variant(ExistTable(text(a, 0))); });
    addProperty(QStringLiteral("ParameterSize"), id++,
                [this, text](com::Args &a) { return com::Variant(ParameterSize(text(a, 0), text(a, 1))); });
    addProperty(QStringLiteral("DecimalSize"), id++,
                [this, text](com::Args &a) { return com::Variant(DecimalSize(text(a, 0), text(a, 1))); });
    addProperty(QStringLiteral("Connect"), id++, [this](com::Args &) { return com::Variant(com::ObjectRef(Connect())); });
    addMethod(QStringLiteral("ConnectSvr"), id++, [this](com::Args &) { return com::Variant(ConnectSvr()); });
    // Registers a text property whose getter returns the value and whose setter converts the
    // incoming value to a string.
    auto valueProperty = [&](const QString &name, QString (clsDataInit::*get)() const,
                             void (clsDataInit::*set)(const QString &)) {
        addProperty(name, id++, [this, get](com::Args &) { return com::Variant((this->*get)()); },
                    [this, set](com::Args &, const com::Variant &v) { (this->*set)(v.toString()); });
    };
    valueProperty(QStringLiteral("SvrName"), &clsDataInit::SvrName, &clsDataInit::setSvrName);
    valueProperty(QStringLiteral("Uid"), &clsDataInit::Uid, &clsDataInit::setUid);
    valueProperty(QStringLiteral("Pwd"), &clsDataInit::Pwd, &clsDataInit::setPwd);
    valueProperty(QStringLiteral("dbName"), &clsDataInit::dbName, &clsDataInit::setdbName);
}

} // namespace data
