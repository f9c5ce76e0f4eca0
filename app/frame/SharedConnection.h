#pragma once
// The program's one connection object and the query objects bound to it.
#include "app/frame/Permissions.h"

#include <memory>

namespace data {
class clsDataInit;
class clsDataModule;
} // namespace data

namespace frame {

// Made by the start-up from the settings record; alive for the whole run.
extern std::shared_ptr<data::clsDataInit> gDataInit;

// A new query object on the shared connection (setConnect with Connect of
// gDataInit); vb::Error 91 when there is no connection object.
std::shared_ptr<data::clsDataModule> newBoundQuery();

// Whether the shared connection was tried and is not open, as after a
// start-up whose connection failed. A screen would then only gather one
// refusal per statement and a rights refusal; the user is told once
// (reportConnectionDown) and the screen is not opened.
bool connectionDown();
void reportConnectionDown();

// The shared connection from the settings record and the settings globals.
// False after the initialisation failure message: the program must end.
bool sbConnectInit();
// Lets go of the shared connection.
void releaseConnection();

// The first row of tcfpms for the employee and screen codes; nothing when the
// statement failed (the query object has shown its message) or found no row.
std::optional<ScreenRights> rightsFromTable(const QString &empCode, const QString &prgCode);

} // namespace frame
