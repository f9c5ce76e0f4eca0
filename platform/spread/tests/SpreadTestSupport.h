#pragma once
// What the grid's widget tests share: the test programs' application and a
// scripted service.
#include "platform/ui/ScriptedServices.h"
#include "testing/support/TestApplication.h"

#include <gtest/gtest.h>

namespace spreadtest {

using qmtest::app;
using qmtest::AppInit;

struct Scripted {
    ui::ScriptedServices services;
    ui::ScopedServices scope{services};
};

} // namespace spreadtest
