/*
 * Keeps the program's one connection object and everything that depends on it. sbConnectInit reads
 * the settings record, builds and connects gDataInit, copies the settings into the globals and
 * installs rightsFromTable as the rights lookup. newBoundQuery then hands out query objects on
 * that connection, and connectionDown tells whether it was tried and left closed.
 * releaseConnection undoes the start-up in reverse order: the rights lookup first, then the
 * connection object.
 */
#include "app/frame/SharedConnection.h"

#include "app/record/DatRecord.h"
#include "app/frame/Globals.h"
#include "data/APIRef.h"
#include "data/clsDataInit.h"
#include "data/clsDataModule.h"
#include "platform/ui/Services.h"
#include "platform/vb/Error.h"

namespace frame {

std::shared_ptr<data::clsDataInit> gDataInit;

std::shared_ptr<data::clsDataModule> newBoundQuery()
{
    // With no connection object there is nothing to bind to, so error 91 is raised instead of
    // handing out an unbound query.
    if (!gDataInit)
        vb::raise(vb::errObjectNotSet);
    auto query = std::make_shared<data::clsDataModule>();
    query->setConnect(gDataInit->Connect());
    return query;
}

bool connectionDown()
{
    // No connection object at all counts as not down: only a connection that exists and is not
    // open gives true.
    const std::shared_ptr<ado::Connection> connection = gDataInit ? gDataInit->Connect() : nullptr;
    return connection && connection->state() != ado::adStateOpen;
}

void reportConnectionDown()
{
    ui::msgBox(data::kConnectFailedMessage, data::kDataTitle, ui::Icon::Critical);
}

std::optional<ScreenRights> rightsFromTable(const QString &empCode, const QString &prgCode)
{
    const std::shared_ptr<data::clsDataModule> query = newBoundQuery();
    QString statement = QStringLiteral("SELECT pms_save, pms_del, pms_qry, pms_print FROM tcfpms"
                                       " WHERE emp_code = ? AND prg_code = ?");
    // Both codes go in as bound parameters, not into the statement text.
    if (!query->OpenResult(statement, 1, 3, com::Args{com::Variant(empCode), com::Variant(prgCode)}))
        return std::nullopt;
    if (query->Eof())
        return std::nullopt;
    return ScreenRights{query->GData(0), query->GData(1), query->GData(2), query->GData(3)};
}

bool sbConnectInit()
{
    try {
        const DatRecordValues settings = fnReadDatRecord();
        // gDataInit is replaced before the connect, but the settings globals change only after
        // ConnectSvr has returned; a throw leaves them as they were.
        gDataInit = std::make_shared<data::clsDataInit>();
        gDataInit->setUid(settings.dbLogin);
        gDataInit->setPwd(settings.dbPassword);
        gDataInit->setdbName(settings.dbName);
        gDataInit->setSvrName(settings.server);
        // A refused connection has been reported by the connection object;
        // the program goes on and the screens report their failing queries.
        gDataInit->ConnectSvr();

        gSettings = settings;
        gLoginId = settings.userId;
        gLoginName = settings.userId;
        gComCode = settings.comCode;
    } catch (const std::exception &) {
        ui::msgBox(QStringLiteral("프로그램 초기화에 실패하여 강제종료됩니다.\n프로그램 종료후 다시 시도해 주십시요."),
                   QStringLiteral("에러"), ui::Icon::Exclamation);
        return false;
    }
    // Installed only once start-up has got this far, so a failed start-up installs no lookup of
    // its own.
    setRightsLookup(rightsFromTable);
    return true;
}

void releaseConnection()
{
    // Cleared first, so no rights lookup can reach newBoundQuery after gDataInit is gone.
    setRightsLookup({});
    gDataInit.reset();
}

} // namespace frame
