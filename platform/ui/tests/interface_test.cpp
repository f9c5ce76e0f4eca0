// Links the services' interface alone: no widgets, no Qt implementation.
#include "platform/ui/Services.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace ui;

TEST(ServicesInterfaceTest, WithoutTheQtImplementationThereIsNoDefault)
{
    EXPECT_THROW(services(), std::logic_error);
}
