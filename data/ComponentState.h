#pragma once
// What the component keeps once per process, not per object: the four
// connection values and the one shared connection, gDbConnection. A second
// clsDataInit sees and changes the same values.
#include "platform/ado/Connection.h"

#include <QString>
#include <memory>

namespace data {

struct ComponentState {
    QString server;
    QString login;
    QString password;
    QString database;
    std::shared_ptr<ado::Connection> gDbConnection;
};

ComponentState &componentState();

} // namespace data
