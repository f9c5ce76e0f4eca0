// Enter moves on like Tab, except inside a grid.
#include "app/services/EnterTab.h"
#include "testing/screens/ScreenFixture.h"

#include "platform/spread/Spread.h"

#include <QLineEdit>

using namespace services;

// Builds a form with two line edits and a grid, shown and active so focus moves can be observed.
TEST(EnterTab, EnterActsAsTabOutsideAGrid)
{
    qmtest::app();
    QWidget form;
    auto *first = new QLineEdit(&form);
    auto *second = new QLineEdit(&form);
    auto *grid = new spread::Spread(&form);
    grid->setMaxCols(2);
    grid->setMaxRows(2);
    form.show();
    QApplication::setActiveWindow(&form);

    first->setFocus();
    // 13 is the Enter key code; sbEnterTab moves focus to the next widget and sets the key to 0 so
    // it is consumed.
    int16_t key = 13;
    sbEnterTab(key, form);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(QApplication::focusWidget(), second);

    key = 65; // any other key passes untouched
    sbEnterTab(key, form);
    EXPECT_EQ(key, 65);
    EXPECT_EQ(QApplication::focusWidget(), second);

    grid->setFocus();
    QWidget *inGrid = QApplication::focusWidget();
    ASSERT_TRUE(inGrid == grid || grid->isAncestorOf(inGrid));
    key = 13;
    // Focus is inside the grid, so Enter is left as 13 for the grid and focus does not move.
    sbEnterTab(key, form);
    EXPECT_EQ(key, 13) << "the grid keeps its own Enter";
    EXPECT_EQ(QApplication::focusWidget(), inGrid);
}
