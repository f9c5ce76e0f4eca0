// What the list screens show alike, each opened as the menu opens it on the
// demo database: every figure whole with its sign, and columns that come back
// to their fit once a window that was small is maximised again.
#include "app/screens/fkvq0112/FKVQ0112.h"
#include "app/screens/fkvq0118/FKVQ0118.h"
#include "app/screens/fkvq0308/FKVQ0308.h"
#include "testing/screens/ScreenFixture.h"

#include "app/frame/FCFMAIN.h"
#include "controls/entry/dDate.h"
#include "platform/spread/Spread.h"
#include "platform/spread/SpreadPainter.h"
#include "platform/spread/SpreadView.h"

#include <QFontMetrics>
#include <QMdiSubWindow>
#include <QRegularExpression>

#include <functional>
#include <vector>

namespace {

using frame::InquiryScreen;
using qmtest::settle;

struct ListCase {
    const char *code;
    // Sets the conditions that find the customer's rows.
    std::function<void(InquiryScreen &)> conditions;
    // The grid whose figures and widths are looked at.
    std::function<spread::Spread &(InquiryScreen &)> grid;
    // Makes the customer's figures so large that the widest one, in a total
    // or subtotal above all, is negative.
    const char *negative;
};

template <class Screen>
Screen &as(InquiryScreen &s)
{
    return *qobject_cast<Screen *>(&s);
}

const std::vector<ListCase> &listCases()
{
    static const std::vector<ListCase> cases = {
        {"FKVQ0112", [](InquiryScreen &s) { as<fkvq0112::FKVQ0112>(s).FromDate->putText("2024/01/01"); },
         [](InquiryScreen &s) -> spread::Spread & { return *as<fkvq0112::FKVQ0112>(s).SS; },
         "UPDATE SMP_REQ SET KNIT_KG = KNIT_KG - 9000000"
         " WHERE SMP_NO IN (SELECT SMP_NO FROM SMP_MAIN WHERE COM_CODE = 'C001')"},
        {"FKVQ0118", [](InquiryScreen &s) { as<fkvq0118::FKVQ0118>(s).cFromDate->putText("2023/06/01"); },
         [](InquiryScreen &s) -> spread::Spread & { return *as<fkvq0118::FKVQ0118>(s).SS01; },
         "UPDATE MK_SYARN SET NEED_KG = NEED_KG + 90000000 WHERE COM_CODE = 'C001'"},
        {"FKVQ0308",
         [](InquiryScreen &s) {
             as<fkvq0308::FKVQ0308>(s).FROMDATE->putText("2023/01/01");
             as<fkvq0308::FKVQ0308>(s).TODATE->putText("2024/05/31");
         },
         [](InquiryScreen &s) -> spread::Spread & { return *as<fkvq0308::FKVQ0308>(s).SS; },
         "UPDATE MK_CHULHA_LOT SET TOT_KG = TOT_KG - 900000, TOT_ROLLS = TOT_ROLLS - 900000"
         " WHERE COM_CODE = 'C001'"},
    };
    return cases;
}

class ListLooks : public qmtest::ScreenFixture {
protected:
    InquiryScreen &openCase(const ListCase &c)
    {
        InquiryScreen *screen = open(QString::fromLatin1(c.code));
        EXPECT_NE(screen, nullptr) << c.code;
        return *screen;
    }
    void query(InquiryScreen &screen, const ListCase &c)
    {
        c.conditions(screen);
        screen.Data_Query();
        settle();
    }
    static std::vector<double> shownWidths(spread::Spread &grid)
    {
        std::vector<double> widths;
        for (int col = 1; col <= grid.maxCols(); ++col) {
            grid.setCol(col);
            if (!grid.colHidden())
                widths.push_back(grid.colWidth(col));
        }
        return widths;
    }
};

TEST_F(ListLooks, EveryFigureShowsWholeWithItsSign)
{
    static const QRegularExpression figure(QStringLiteral("^-?[0-9][0-9,]*(\\.[0-9]+)?$"));
    for (const ListCase &c : listCases()) {
        rowsOf(*m_db, c.negative);
        InquiryScreen &screen = openCase(c);
        query(screen, c);
        spread::Spread &grid = c.grid(screen);
        grid.syncView();
        settle();
        QString widest;
        int widestAdvance = 0;
        for (int row = 1; row <= grid.maxRows(); ++row) {
            for (int col = 1; col <= grid.maxCols(); ++col) {
                grid.setCol(col);
                const QString text = grid.cellText(col, row);
                if (grid.colHidden() || !figure.match(text).hasMatch())
                    continue;
                const QFontMetrics metrics(spread::toQFont(grid.store().fontAt(grid.cellStyle(col, row).font)));
                const int advance = metrics.horizontalAdvance(text);
                if (advance > widestAdvance)
                    widestAdvance = advance, widest = text;
                // The text and the cell's margins: three pixels each side and its line.
                EXPECT_LE(advance + 7, grid.view()->columnWidth(col - 1))
                    << c.code << " row " << row << " column " << col << " " << qPrintable(text);
            }
        }
        EXPECT_TRUE(widest.startsWith(u'-')) << c.code << ": the widest figure " << qPrintable(widest);
    }
}

TEST_F(ListLooks, ColumnsComeBackToTheirFitWhenASmallWindowIsMaximisedAgain)
{
    for (const ListCase &c : listCases()) {
        if (QByteArray(c.code) == "FKVQ0308")
            continue; // its columns keep their layout's widths
        InquiryScreen &screen = openCase(c);
        auto *window = qobject_cast<QMdiSubWindow *>(screen.parentWidget());
        ASSERT_NE(window, nullptr) << c.code;
        window->showMaximized();
        settle();
        query(screen, c);
        spread::Spread &grid = c.grid(screen);
        const std::vector<double> maximised = shownWidths(grid);

        // Tiled small, queried and returned to there, as the user does.
        for (const QSize small : {QSize(420, 300), QSize(200, 160)}) {
            window->showNormal();
            window->resize(small);
            settle();
            query(screen, c);
            screen.activate();
            settle();
        }
        // Maximised again and returned to: the style grids fit when the
        // screen is activated, not on a resize.
        window->showMaximized();
        settle();
        screen.activate();
        settle();
        const std::vector<double> again = shownWidths(grid);
        ASSERT_EQ(again.size(), maximised.size()) << c.code;
        for (size_t i = 0; i < again.size(); ++i)
            EXPECT_NEAR(again[i], maximised[i], 0.02 * maximised[i]) << c.code << " shown column " << i;
    }
}

} // namespace
