// The graph window offscreen on the demo sheet: opening from the sheet's
// graph button, a chart of each kind, the pie's rules in chart and list,
// paging with repeat, the JPEG picture, recolouring through the colour
// dialog, presets, the cross-hair, closing and the layout's minimum.
#include "app/grid/graph/tests/GraphFixture.h"

#include "app/grid/ListFill.h"
#include "app/grid/SheetMenus.h"
#include "app/grid/graph/GraphPaging.h"
#include "testing/support/DrawnText.h"

#include <QDir>
#include <QImageReader>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>

using namespace gridkit;
using namespace graphtest;

namespace {

// The texts painted when widget is drawn, as the customer reads them.
std::vector<qmtest::DrawnRun> drawnRuns(QWidget &widget)
{
    qmtest::DrawnText drawn(widget.size(), widget.logicalDpiX());
    widget.render(&drawn);
    return drawn.runs();
}

} // namespace

TEST_F(GraphTest, SheetButtonOpensTheWindowWithListAndTotals)
{
    installGraphWindow();
    sbSS_MOVE_GRAPH(sheet->sheet, kStyleCol, kTodayCol, QStringLiteral("일일 소요량"), {}, {}, true);
    setGraphWindowOpener({});
    settle();
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Graph [일일 소요량]"));
    EXPECT_EQ(window->xCaption(), QStringLiteral("STYLE NO"));
    EXPECT_EQ(window->yCaption(), QStringLiteral("금일입고"));
    EXPECT_EQ(window->chtGraph->titleText(), QStringLiteral("STYLE NO 별 금일입고"));

    // 40 styles, 10 to 400: total 8,200.
    ASSERT_EQ(window->SS_TXT->maxRows(), 40);
    EXPECT_EQ(cell(0, spread::kHeader), QStringLiteral("NO"));
    EXPECT_EQ(cell(3, spread::kHeader), QStringLiteral("비율(%)"));
    EXPECT_EQ(cell(4, spread::kHeader), QStringLiteral("금일입고"));
    EXPECT_EQ(cell(2, 3), QStringLiteral("ST-1003"));
    EXPECT_EQ(cell(3, 3), QStringLiteral("0.37%"));
    EXPECT_EQ(cell(4, 3), QStringLiteral("30.00"));
    EXPECT_EQ(window->lblSS_SUM[0]->text(), QStringLiteral("40 건"));
    EXPECT_EQ(window->lblSS_SUM[1]->text(), QStringLiteral("8,200.00"));
    EXPECT_EQ(cellBack(1, 3), window->colours()[2]);
    EXPECT_EQ(window->size(), win::twipsToPixelsSize(15000, 9945));
}

TEST_F(GraphTest, ChartPerKind)
{
    open(kYarnCol, kQtyCol);
    // Five yarns, in label order; bar by default with 3D, marks "Y값" and the cross-hair.
    ASSERT_EQ(window->labels().size(), 5u);
    EXPECT_EQ(window->labels().front(), QStringLiteral("COTTON 30/0"));
    EXPECT_EQ(window->chtGraph->seriesKind(), chart::SeriesKind::Bar);
    EXPECT_EQ(window->chtGraph->pointCount(), 5);
    EXPECT_EQ(window->chtGraph->point(1).colour, window->colours()[1]);
    EXPECT_TRUE(window->chtGraph->view3D());
    EXPECT_TRUE(window->chtGraph->marks().visible);
    EXPECT_EQ(window->chtGraph->bottomLabelAngle(), 90);
    EXPECT_EQ(window->chtGraph->leftMaximum(), *std::max_element(window->values().begin(), window->values().end()));

    choose(0);
    EXPECT_EQ(window->chtGraph->seriesKind(), chart::SeriesKind::Line);
    EXPECT_EQ(window->chtGraph->pointCount(), 5);
    EXPECT_EQ(window->chtGraph->point(3).colour, QColor(255, 255, 0));
    EXPECT_FALSE(window->chtGraph->view3D());
    EXPECT_TRUE(window->chkViewCross->isChecked());

    choose(2);
    EXPECT_EQ(window->chtGraph->seriesKind(), chart::SeriesKind::Pie);
    EXPECT_EQ(window->chtGraph->pointCount(), 5);
    EXPECT_TRUE(window->lblRemPie->isHidden());
    EXPECT_EQ(window->chtGraph->markOf(0).left(12), QStringLiteral("COTTON 30/0 "));
}

TEST_F(GraphTest, PieGathersSmallSharesAndLeavesOutTheRest)
{
    const auto grid = smallGrid({"A", "B", "C", "D", "합계"}, {"50", "30", "0.5", "-2", "78.5"});
    window->sbDisp_SS_Graph_Init(*grid, 1, 2, QStringLiteral("파이"), {}, {}, true);
    choose(2);
    ASSERT_EQ(window->chtGraph->pointCount(), 3);
    EXPECT_EQ(window->chtGraph->point(2).label, QStringLiteral("기타"));
    EXPECT_EQ(window->chtGraph->point(2).value, 0.5);
    EXPECT_EQ(window->chtGraph->point(2).colour, QColor(Qt::white));
    EXPECT_EQ(cellBack(1, 3), QColor(Qt::white));
    EXPECT_EQ(cellBack(1, 4), QColor(Qt::black));
    EXPECT_FALSE(window->lblRemPie->isHidden());
    EXPECT_EQ(window->lblRemPie->text(),
              QStringLiteral("※ [주] : 비율이 1% 이하인 값은 기타로 표시, 0 이거나 0 보다 작은값은 표시 않됨"));
    EXPECT_EQ(window->lblSS_SUM[0]->text(), QStringLiteral("4 건"));

    // A left-out or gathered point keeps its colour: the message says why, no colour dialog opens.
    answers.next();
    answers.next();
    emit window->SS_TXT->Click(1, 4);
    emit window->SS_TXT->Click(1, 3);
    ASSERT_EQ(answers.shown.size(), 2u);
    EXPECT_EQ(answers.shown[0].title, QStringLiteral("색지정을 할 수 없습니다."));
    EXPECT_EQ(answers.shown[0].text,
              QStringLiteral("그래프에서 표시되지 않은 영역의 색은 흑색이며,\r\n다른색으로 지정을 할 수 없습니다."));
    EXPECT_EQ(answers.shown[1].text,
              QStringLiteral("그래프에서 기타로 표시되는 영역의 색은 백색이며,\r\n다른색으로 지정을 할 수 없습니다."));
    EXPECT_TRUE(services.colorTitles().empty());

    // A grid that yields nothing empties everything.
    const auto none = smallGrid({"A"}, {"word"});
    window->sbDisp_SS_Graph_Init(*none, 1, 2, QStringLiteral("없음"), {}, {}, true);
    settle();
    EXPECT_EQ(window->SS_TXT->maxRows(), 0);
    EXPECT_EQ(window->chtGraph->pointCount(), 0);
    EXPECT_EQ(window->lblSS_SUM[0]->text(), QStringLiteral("0 건"));
}

// The note under the pie tells each reason it leaves points out, whole in its panel.
TEST_F(GraphTest, PieNoteTellsEachReasonAPointIsLeftOut)
{
    const QString zeroOrBelow = QStringLiteral("0 이거나 0 보다 작은값은 표시 않됨");
    const QString tooLarge = QStringLiteral("너무 큰값은 표시 않됨");
    const QString others = QStringLiteral("비율이 1% 이하인 값은 기타로 표시");
    struct Case {
        QStringList values;
        QString note;
    } cases[] = {
        {{"50", "-2", "30", "0"}, zeroOrBelow},
        {{"1e308", "1e308", "1", "2"}, tooLarge},
        {{"1e308", "-1e308", "1", "2"}, zeroOrBelow + QStringLiteral(", ") + tooLarge},
        {{"1e308", "-1e308", "10", "0.05"},
         others + QStringLiteral(", ") + zeroOrBelow + QStringLiteral(", ") + tooLarge},
    };
    for (const Case &c : cases) {
        const auto grid = smallGrid({"A", "B", "C", "D"}, c.values);
        window->sbDisp_SS_Graph_Init(*grid, 1, 2, QStringLiteral("파이"), {}, {}, true);
        choose(2);
        QLabel &note = *window->lblRemPie;
        ASSERT_TRUE(note.isVisible()) << qPrintable(c.values.join(u' '));
        qmtest::DrawnText drawn(note.size(), note.logicalDpiX());
        note.render(&drawn);
        EXPECT_EQ(drawn.textIn(note.rect()), QStringLiteral("※ [주] : ") + c.note);
        EXPECT_TRUE(note.parentWidget()->rect().contains(note.geometry()))
            << qPrintable(c.values.join(u' ')) << ": the note is cut by its panel " << note.geometry().x() << " "
            << note.width() << " of " << note.parentWidget()->width();
    }
}

TEST_F(GraphTest, TextsTheListLeavesOutCountNowhere)
{
    // A yarn's lines as a list fills them: one figure and two texts the
    // lists' figure reader refuses, which the list shows as they stand and
    // leaves out of its total.
    spread::Spread grid;
    grid.setMaxCols(2);
    grid.setText(1, spread::kHeader, QStringLiteral("원사명"));
    grid.setText(2, spread::kHeader, QStringLiteral("입고량"));
    grid.setBlockMode(true);
    grid.setCol(2);
    grid.setCol2(2);
    grid.setRow(-1);
    grid.setRow2(-1);
    grid.setCellType(spread::CellFloat);
    grid.setTypeFloatDecimalPlaces(2);
    grid.setTypeFloatSeparator(true);
    grid.setBlockMode(false);
    ListRules rules;
    rules.fieldCount = 2;
    rules.sums = {{1, kTwoPlacesMask}};
    Level total;
    total.cells = {{1, -1, QStringLiteral("합계")}};
    rules.total = total;
    const RecordWalk walk = [](const RecordSink &add, const std::vector<bool> &) {
        for (const char *qty : {"&H10", "1,234.50", "5.00"})
            add(ListRecord{{QStringLiteral("COTTON 30/1"), QString::fromUtf8(qty)}, {}});
    };
    fillList(grid, rules, walk, FillErrors::GoOn);
    ASSERT_EQ(grid.maxRows(), 4);
    EXPECT_EQ(grid.cellText(2, 1), QStringLiteral("&H10"));
    EXPECT_EQ(grid.cellText(2, 2), QStringLiteral("1,234.50"));
    EXPECT_EQ(grid.cellText(2, 4), QStringLiteral("5.00"));

    window->sbDisp_SS_Graph_Init(grid, 1, 2, QStringLiteral("입고"), {}, {}, true);
    settle();
    ASSERT_EQ(window->chtGraph->pointCount(), 1);
    EXPECT_EQ(window->chtGraph->point(0).label, QStringLiteral("COTTON 30/1"));
    EXPECT_EQ(window->chtGraph->point(0).value, 5.0);
    EXPECT_EQ(cell(4, 1), QStringLiteral("5.00"));
    EXPECT_EQ(window->lblSS_SUM[0]->text(), QStringLiteral("1 건"));
    EXPECT_EQ(window->lblSS_SUM[1]->text(), QStringLiteral("5.00"));
}

TEST_F(GraphTest, PagingForwardAndBackWithRepeat)
{
    open(kStyleCol, kTodayCol);
    auto labels = [&] {
        return QStringList{window->lblScroll[0]->text(), window->lblScroll[1]->text(), window->lblScroll[2]->text()};
    };
    EXPECT_EQ(labels(), (QStringList{"1", "26", "15"}));
    EXPECT_EQ(window->sclScroll->pageStep(), 15);

    auto press = [&](int button) {
        emit window->cmdScroll[button]->pressed();
        emit window->cmdScroll[button]->released();
    };
    press(4);
    EXPECT_EQ(window->sclScroll->value(), 15);
    EXPECT_EQ(window->chtGraph->firstVisiblePoint(), 15);
    press(4);
    EXPECT_EQ(window->sclScroll->value(), 25);
    EXPECT_EQ(labels(), (QStringList{"26", "26", "15"}));
    press(1);
    EXPECT_EQ(window->chtGraph->firstVisiblePoint(), 10);
    press(0);
    EXPECT_EQ(window->chtGraph->firstVisiblePoint(), 0);

    // Held: one move on the press, the next after 450 ms, then every 60 ms.
    emit window->cmdScroll[3]->pressed();
    EXPECT_EQ(window->sclScroll->value(), 1);
    EXPECT_TRUE(window->tmeScroll.isActive());
    EXPECT_EQ(window->tmeScroll.interval(), 450);
    QMetaObject::invokeMethod(&window->tmeScroll, "timeout");
    EXPECT_EQ(window->tmeScroll.interval(), 60);
    QMetaObject::invokeMethod(&window->tmeScroll, "timeout");
    EXPECT_EQ(window->sclScroll->value(), 3);
    emit window->cmdScroll[3]->released();
    EXPECT_FALSE(window->tmeScroll.isActive());
    EXPECT_EQ(window->tmeScroll.interval(), 450);
    EXPECT_EQ(window->chtGraph->firstVisiblePoint(), 3);

    // One more a page rebuilds from the first point.
    press(7);
    EXPECT_EQ(window->chtGraph->maxPointsPerPage(), 16);
    EXPECT_EQ(window->chtGraph->firstVisiblePoint(), 0);
    EXPECT_EQ(labels(), (QStringList{"1", "25", "16"}));

    window->cmdScroll[8]->click();
    EXPECT_EQ(labels(), (QStringList{"1", "1", "40"}));
    window->cmdScroll[9]->click();
    EXPECT_EQ(labels(), (QStringList{"1", "26", "15"}));

    // The pie turns instead, 45 degrees a page.
    choose(2);
    EXPECT_EQ(labels(), (QStringList{"1", "360", ""}));
    EXPECT_FALSE(window->cmdScroll[8]->isEnabled());
    press(4);
    EXPECT_EQ(window->chtGraph->seriesLook().pieRotation, 45);
}

TEST_F(GraphTest, JpegIsSavedAndReadBack)
{
    open(kYarnCol, kQtyCol);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("yarn.jpg"));
    services.queueSaveFileName(path);
    answers.next();
    window->cmdSaveJPG->click();
    ASSERT_EQ(services.saveRequests().size(), 1u);
    const ui::SaveFileRequest &asked = services.saveRequests().back();
    EXPECT_EQ(asked.title, QStringLiteral("파일로 저장하기"));
    EXPECT_EQ(asked.defaultExt, QStringLiteral("jpg"));
    EXPECT_EQ(asked.fileName, QStringLiteral("20140301 원사명 별 오더량"));
    ASSERT_EQ(answers.shown.size(), 1u);
    EXPECT_EQ(answers.last().title, QStringLiteral("저장하였습니다."));
    EXPECT_EQ(answers.last().text, QStringLiteral("아래 경로로 저장하였습니다.\r\n\r\n경로 : ") + path);
    QImageReader reader(path);
    EXPECT_EQ(reader.format(), QByteArray("jpeg"));
    EXPECT_EQ(reader.size(), window->chtGraph->size());

    // The next save starts in that folder; an existing file answered No stays as it was.
    const qint64 before = QFileInfo(path).size();
    QFile::resize(path, 10);
    services.queueSaveFileName(path);
    answers.next(3);
    window->cmdSaveJPG->click();
    EXPECT_EQ(services.saveRequests().back().initialDir, dir.path() + u'/');
    ASSERT_EQ(answers.shown.size(), 2u);
    EXPECT_EQ(answers.last().title, QStringLiteral("파일이 이미 존재합니다."));
    EXPECT_TRUE(answers.last().question);
    EXPECT_EQ(QFileInfo(path).size(), 10);
    EXPECT_GT(before, 10);

    // Answered yes, the picture replaces what stands at the name, as the
    // export does: in a folder open to all, a name another user planted as a
    // link to a file of the customer's becomes the picture, and the file the
    // link led to stays as it was (the question named only the link).
    const QString own = dir.filePath(QStringLiteral("own.txt"));
    {
        QFile file(own);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the customer's own");
    }
    const QString linked = dir.filePath(QStringLiteral("pic.jpg"));
    ASSERT_TRUE(QFile::link(own, linked));
    services.queueSaveFileName(linked);
    answers.next(2);
    answers.next();
    window->cmdSaveJPG->click();
    ASSERT_EQ(answers.shown.size(), 4u);
    EXPECT_EQ(answers.shown[2].title, QStringLiteral("파일이 이미 존재합니다."));
    EXPECT_EQ(answers.last().title, QStringLiteral("저장하였습니다."));
    EXPECT_FALSE(QFileInfo(linked).isSymLink());
    EXPECT_EQ(QImageReader(linked).format(), QByteArray("jpeg"));
    EXPECT_EQ(QImageReader(linked).size(), window->chtGraph->size());
    QFile kept(own);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("the customer's own"));

    // Cancelling the dialog says nothing.
    window->cmdSaveJPG->click();
    EXPECT_EQ(answers.shown.size(), 4u);

    // A name longer than the folder takes (256 bytes) is refused in the
    // words the export uses, and nothing is left behind.
    services.queueSaveFileName(dir.filePath(QString(252, u'x') + QStringLiteral(".jpg")));
    answers.next();
    window->cmdSaveJPG->click();
    ASSERT_EQ(answers.shown.size(), 5u);
    EXPECT_EQ(answers.last().title, QStringLiteral("저장을 실패하였습니다."));
    EXPECT_EQ(answers.last().text,
              QStringLiteral("정상적으로 저장되지 않았습니다.\r\n\r\n파일 이름이나 경로가 너무 깁니다."));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"own.txt", "pic.jpg", "yarn.jpg"}));
}

TEST_F(GraphTest, ColourDialogRecolours)
{
    open(kYarnCol, kQtyCol);
    services.queueColor(QColor(10, 20, 30));
    emit window->SS_TXT->Click(1, 2);
    ASSERT_EQ(services.colorTitles().size(), 1u);
    EXPECT_EQ(services.colorTitles().back(), QStringLiteral("그래프 색"));
    EXPECT_EQ(window->colours()[1], QColor(10, 20, 30));
    EXPECT_EQ(window->chtGraph->point(1).colour, QColor(10, 20, 30));
    EXPECT_EQ(cellBack(1, 2), QColor(10, 20, 30));

    // A line has one colour for all its points; a cancelled dialog changes nothing.
    choose(0);
    services.queueColor(QColor(200, 0, 0));
    emit window->SS_TXT->Click(1, 4);
    EXPECT_EQ(window->lineColour(), QColor(200, 0, 0));
    EXPECT_EQ(window->chtGraph->point(0).colour, QColor(200, 0, 0));
    EXPECT_EQ(cellBack(1, 1), QColor(200, 0, 0));
    emit window->SS_TXT->Click(1, 4);
    EXPECT_EQ(window->lineColour(), QColor(200, 0, 0));
    // Other columns do not recolour.
    emit window->SS_TXT->Click(2, 4);
    EXPECT_EQ(services.colorTitles().size(), 3u);
}

TEST_F(GraphTest, PresetsAndMarks)
{
    open(kYarnCol, kQtyCol);
    choose(2);
    EXPECT_TRUE(window->chkView3D->isChecked());
    EXPECT_TRUE(window->chkViewValue->isChecked());
    EXPECT_EQ(window->cboValueType->currentText(), QStringLiteral("X값 Y값"));
    EXPECT_FALSE(window->chkViewCross->isChecked());
    EXPECT_FALSE(window->chkViewCross->isEnabled());
    EXPECT_FALSE(window->lneStart->isHidden());

    choose(0);
    EXPECT_FALSE(window->chkView3D->isChecked());
    EXPECT_FALSE(window->chkViewValue->isChecked());
    EXPECT_TRUE(window->chkViewCross->isChecked());
    EXPECT_TRUE(window->chkViewCross->isEnabled());
    EXPECT_TRUE(window->lneStart->isHidden());
    EXPECT_FALSE(window->cboValueType->isEnabled());

    // Marks on a line leave room above the highest point.
    const double highest = *std::max_element(window->values().begin(), window->values().end());
    window->chkViewValue->setChecked(true);
    EXPECT_DOUBLE_EQ(window->chtGraph->leftMaximum(), highest * 1.04);
    EXPECT_TRUE(window->cboValueRatio->isEnabled());
    window->cboValueRatio->setCurrentIndex(0);
    EXPECT_EQ(window->chtGraph->marks().formats.value, QStringLiteral("###,###,###,##0"));
    EXPECT_EQ(window->chtGraph->marks().formats.percent, QStringLiteral("0%"));
    window->chkViewValue->setChecked(false);
    EXPECT_DOUBLE_EQ(window->chtGraph->leftMaximum(), highest);
}

TEST_F(GraphTest, CrossHairReadsThePointAndHighlightsItsRow)
{
    open(kYarnCol, kQtyCol);
    ASSERT_TRUE(window->chkViewCross->isChecked());
    const QPoint at = window->chtGraph->pointPosition(2);
    emit window->chtGraph->MouseMove(0, at.x(), at.y());
    EXPECT_TRUE(window->crossShowing());
    EXPECT_TRUE(window->lblViewCross[0]->text().startsWith(QStringLiteral("X: 3")));
    EXPECT_TRUE(window->lblViewCross[0]->text().endsWith(QStringLiteral("(COTTON 30/2)")));
    EXPECT_EQ(window->lastIndex(), 3);
    EXPECT_EQ(cellBack(2, 3), QColor(255, 192, 192));
    EXPECT_EQ(cellBack(4, 3), QColor(255, 192, 192));
    EXPECT_EQ(cellBack(2, 2), QColor(Qt::white));

    // Leaving the chart hides the lines and clears the row; the same spot shows it again.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(window->chtGraph->viewport(), &leave);
    EXPECT_FALSE(window->crossShowing());
    EXPECT_EQ(cellBack(2, 3), QColor(Qt::white));
    EXPECT_EQ(window->lastIndex(), 0);
    emit window->chtGraph->MouseMove(0, at.x(), at.y());
    EXPECT_EQ(cellBack(2, 3), QColor(255, 192, 192));

    // No cross-hair on a pie.
    choose(2);
    emit window->chtGraph->MouseMove(0, at.x(), at.y());
    EXPECT_FALSE(window->crossShowing());
}

TEST_F(GraphTest, CloseBoxOnlyHidesAndOptionsStay)
{
    open(kYarnCol, kQtyCol);
    choose(0);
    window->cboValueRatio->setCurrentIndex(4);
    window->close();
    settle();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(window->labels().empty());
    EXPECT_EQ(&FrmSSGraph::instance(), window);
    open(kYarnCol, kQtyCol);
    EXPECT_TRUE(window->optType[0]->isChecked());
    EXPECT_EQ(window->chtGraph->seriesKind(), chart::SeriesKind::Line);
    EXPECT_EQ(window->cboValueRatio->currentIndex(), 4);

    // F1 on the close button shows the editor button; losing the focus hides it.
    window->activateWindow();
    window->cmdCLOSE->setFocus();
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(window->cmdCLOSE, &f1);
    EXPECT_FALSE(window->cmdShowEdit->isHidden());
    QFocusEvent away(QEvent::FocusOut);
    QCoreApplication::sendEvent(window->cmdShowEdit, &away);
    EXPECT_TRUE(window->cmdShowEdit->isHidden());

    // The hidden window has no points left to draw when an option changes.
    window->close();
    choose(2);
    EXPECT_EQ(window->chtGraph->pointCount(), 0);
}

TEST_F(GraphTest, LayoutFollowsTheSizeDownToItsMinimum)
{
    open(kStyleCol, kTodayCol);
    window->resize(win::twipsToPixelsSize(12000, 8000));
    settle();
    const QRect chartAt = window->chtGraph->geometry();
    const QRect listAt = window->SS_TXT->geometry();
    // The totals strip sits on the list's last whole row.
    EXPECT_EQ(window->picSS_SUM->y(), listAt.bottom());
    window->resize(win::twipsToPixelsSize(10000, 8000));
    settle();
    EXPECT_EQ(window->chtGraph->geometry(), chartAt);
    EXPECT_EQ(window->SS_TXT->geometry(), listAt);
}

// Figures of one label that no double can add up: the list leaves that
// point's value, every share and the total empty, the lists' one message
// says where, and no "Inf" or "NaN" stands anywhere in the window, in any
// kind of chart, with any marks, under the cross-hair.
TEST_F(GraphTest, ASumBeyondTheLargestFigureIsLeftEmptyAndToldOnce)
{
    const auto grid = smallGrid({"A", "B", "A"}, {"1.7e308", "5", "1.7e308"});
    const size_t before = services.messages().size();
    window->sbDisp_SS_Graph_Init(*grid, 1, 2, QStringLiteral("입고"), {}, {}, true);
    settle();
    ASSERT_EQ(window->SS_TXT->maxRows(), 2);
    EXPECT_EQ(cell(2, 1), QStringLiteral("A"));
    EXPECT_EQ(cell(4, 1), QString()) << "the sum no double holds";
    EXPECT_EQ(cell(2, 2), QStringLiteral("B"));
    EXPECT_EQ(cell(4, 2), QStringLiteral("5.00"));
    for (int row = 1; row <= 2; ++row)
        EXPECT_EQ(cell(3, row), QString()) << "row " << row << ": no share of a total that cannot show";
    EXPECT_EQ(window->lblSS_SUM[0]->text(), QStringLiteral("2 건"));
    EXPECT_EQ(window->lblSS_SUM[1]->text(), QString());
    ASSERT_EQ(services.messages().size(), before + 1);
    EXPECT_EQ(services.messages().back().text,
              QStringLiteral("오버플로입니다.\r\n'입고량' 열 1행의 값이 너무 커서 표시할 수 없습니다."));

    const auto expectNoInfinity = [&](const QString &where) {
        QStringList shown{window->windowTitle(), window->chtGraph->titleText()};
        for (const QLabel *label : window->findChildren<QLabel *>())
            shown << label->text();
        for (int row = 0; row <= window->SS_TXT->maxRows(); ++row)
            for (int col = 0; col <= window->SS_TXT->maxCols(); ++col)
                shown << cell(col, row);
        for (int point = 0; point < window->chtGraph->pointCount(); ++point)
            shown << window->chtGraph->markOf(point);
        for (const QString &text : shown)
            EXPECT_FALSE(text.contains(QStringLiteral("inf"), Qt::CaseInsensitive) ||
                         text.contains(QStringLiteral("nan"), Qt::CaseInsensitive))
                << qPrintable(where) << ": " << qPrintable(text);
    };
    everyKindAndMark(expectNoInfinity);
    // The cross-hair over each point's place.
    choose(1);
    window->chkViewCross->setChecked(true);
    const QPoint b = window->chtGraph->pointPosition(1);
    ASSERT_NE(b, QPoint(-1, -1));
    for (int x = 0; x < window->chtGraph->width(); ++x)
        if (std::lround(window->chtGraph->xScreenToValue(x)) == 0) {
            emit window->chtGraph->MouseMove(0, x, b.y());
            break;
        }
    EXPECT_TRUE(window->lblViewCross[0]->text().endsWith(QStringLiteral("(A)")))
        << qPrintable(window->lblViewCross[0]->text());
    expectNoInfinity(QStringLiteral("the cross-hair over A"));
    emit window->chtGraph->MouseMove(0, b.x(), b.y());
    EXPECT_TRUE(window->lblViewCross[1]->text().endsWith(QStringLiteral("(5.00)")))
        << qPrintable(window->lblViewCross[1]->text());
    EXPECT_EQ(services.messages().size(), before + 1) << "one message for the opening, none for the redraws";
}

// A figure a double holds whose share's percent it does not (1e308 of a total
// of 1): the window opens and paints in every kind, with its own marks and
// every other, leaves that share empty in the list and on the chart, and the
// lists' one message tells it once.
TEST_F(GraphTest, AShareBeyondTheLargestFigureIsLeftEmptyInTheListAndOnTheChart)
{
    const auto grid = smallGrid({"A", "B", "C"}, {"1e308", "-1e308", "1"});
    const size_t before = services.messages().size();
    window->sbDisp_SS_Graph_Init(*grid, 1, 2, QStringLiteral("출고"), {}, {}, true);
    settle();
    window->chtGraph->repaint();
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(cell(3, 1), QString());
    EXPECT_EQ(cell(3, 2), QString());
    EXPECT_EQ(cell(3, 3), QStringLiteral("100.00%"));
    EXPECT_EQ(window->lblSS_SUM[1]->text(), QStringLiteral("1.00"));
    ASSERT_EQ(services.messages().size(), before + 1);
    EXPECT_EQ(services.messages().back().text,
              QStringLiteral("오버플로입니다.\r\n'비율(%)' 열 1행의 값이 너무 커서 표시할 수 없습니다."));

    everyKindAndMark([&](const QString &where) {
        window->chtGraph->repaint();
        for (int point = 0; point < window->chtGraph->pointCount(); ++point)
            if (window->chtGraph->markOf(point).contains(u'%')) {
                EXPECT_TRUE(window->chtGraph->markOf(point).contains(QStringLiteral("100.00%")))
                    << qPrintable(where) << ": only the share of 1 shows, not "
                    << qPrintable(window->chtGraph->markOf(point));
            }
        // Where a mark's share is left empty, its total is too: alone it would read as that point's figure.
        if (window->cboValueType->currentText().contains(QStringLiteral("Y합계")))
            for (const qmtest::DrawnRun &run : drawnRuns(*window->chtGraph))
                if (run.text.contains(QStringLiteral("1.00"))) {
                    EXPECT_TRUE(run.text.contains(QStringLiteral("100.00% / 1.00")))
                        << qPrintable(where) << ": " << qPrintable(run.text);
                }
    });
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(services.messages().size(), before + 1) << "one message for the opening, none for the paints";
}

// A figure a double holds but no place in the window is wide enough for:
// the list's cell and the total fill with "#" rather than show its head or
// its tail, the axis ends at the largest double rather than at "inf", and
// the cross-hair's box keeps inside the chart with its figures whole or "#".
TEST_F(GraphTest, AFigureTooWideForItsPlaceIsFilledWithHashesAndTheCrossHairStaysInside)
{
    const auto grid = smallGrid({"A", "B", "C"}, {"1.7e308", "5", "1"});
    window->sbDisp_SS_Graph_Init(*grid, 1, 2, QStringLiteral("출고"), {}, {}, true);
    settle();
    choose(0);
    window->chkViewValue->setChecked(true);
    window->chkViewCross->setChecked(true);
    settle();

    const auto onlyHashes = [](const QString &text) { return !text.isEmpty() && text.count(u'#') == text.size(); };
    const auto drawnIn = [](QWidget &widget, const QRect &box) {
        qmtest::DrawnText drawn(widget.size(), widget.logicalDpiX());
        widget.render(&drawn);
        return drawn.textIn(box);
    };
    spread::Spread &list = *window->SS_TXT;
    list.syncView();
    int x = 0, y = 0, w = 0, h = 0;
    ASSERT_TRUE(list.getCellPos(4, 1, x, y, w, h));
    const QString big = drawnIn(list, QRect(x / 15, y / 15, w / 15, h / 15));
    EXPECT_TRUE(onlyHashes(big)) << qPrintable(big);
    ASSERT_TRUE(list.getCellPos(4, 2, x, y, w, h));
    EXPECT_EQ(drawnIn(list, QRect(x / 15, y / 15, w / 15, h / 15)), QStringLiteral("5.00"));
    EXPECT_TRUE(onlyHashes(window->lblSS_SUM[1]->text())) << qPrintable(window->lblSS_SUM[1]->text());

    const QString chart = drawnIn(*window->chtGraph, window->chtGraph->rect());
    EXPECT_FALSE(chart.contains(QStringLiteral("inf"), Qt::CaseInsensitive)) << qPrintable(chart);

    // The mouse over the largest point, then at the chart's far corners.
    const QPoint a = window->chtGraph->pointPosition(0);
    ASSERT_NE(a, QPoint(-1, -1));
    const QRect chartRect = window->chtGraph->rect();
    for (const QPoint at : {a, QPoint(chartRect.right() - 2, a.y()), QPoint(2, chartRect.bottom() - 2)}) {
        QMouseEvent move(QEvent::MouseMove, at, window->chtGraph->viewport()->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window->chtGraph->viewport(), &move);
        ASSERT_TRUE(window->crossShowing());
        const QRect box = window->fmeViewCross->geometry();
        EXPECT_TRUE(chartRect.contains(box)) << box.x() << "," << box.y() << " " << box.width() << "x" << box.height();
        const QLabel &yLine = *window->lblViewCross[1];
        EXPECT_LE(yLine.sizeHint().width(), yLine.width()) << qPrintable(yLine.text()) << ": the Y line is not cut";
        static const QRegularExpression parts(QStringLiteral("^Y: (\\S+) *\\((.*)\\)$"));
        const QRegularExpressionMatch m = parts.match(yLine.text());
        ASSERT_TRUE(m.hasMatch()) << qPrintable(yLine.text());
        if (at == a) {
            EXPECT_TRUE(onlyHashes(m.captured(1))) << qPrintable(yLine.text());
            EXPECT_TRUE(onlyHashes(m.captured(2))) << qPrintable(yLine.text());
        }
    }
}

// A mark whose figure is too wide for its room, a bar's or a line's (the
// plot's width, which every mark is moved into) or a pie label's (beside the
// pie, from its arm's end to the plot's side), is drawn with "#" for the
// figure, its label whole, and stays inside the chart.
TEST_F(GraphTest, AMarkTooWideForItsRoomIsFilledWithHashes)
{
    static const QRegularExpression hashesAlone(QStringLiteral("^#+$")), labelAndHashes(QStringLiteral("^A #+$"));
    struct Mark {
        int entry; // of the mark texts
        const QRegularExpression &drawn;
    } marks[] = {{0, hashesAlone}, {4, labelAndHashes}};
    for (const char *value : {"1.7e308", "-1.7e308"}) {
        const auto grid = smallGrid({"A", "B", "C"}, {QString::fromLatin1(value), "5", "1"});
        window->sbDisp_SS_Graph_Init(*grid, 1, 2, QStringLiteral("출고"), {}, {}, true);
        settle();
        for (int type : {1, 0, 2}) {
            choose(type);
            window->chkViewValue->setChecked(true);
            for (const Mark &mark : marks) {
                window->cboValueType->setCurrentIndex(mark.entry);
                settle();
                const QString where = QStringLiteral("%1, chart %2, marks %3")
                                          .arg(QString::fromLatin1(value))
                                          .arg(type)
                                          .arg(window->cboValueType->currentText());
                chart::Chart &chart = *window->chtGraph;
                std::vector<qmtest::DrawnRun> large;
                for (const qmtest::DrawnRun &run : drawnRuns(chart))
                    if (run.text.contains(u'#') || run.text.contains(QStringLiteral("000,000")))
                        large.push_back(run);
                ASSERT_EQ(large.size(), 1u) << qPrintable(where);
                const qmtest::DrawnRun &run = large.front();
                EXPECT_TRUE(mark.drawn.match(run.text).hasMatch()) << qPrintable(where) << ": " << qPrintable(run.text);
                EXPECT_TRUE(run.left >= 0 && run.right <= chart.width())
                    << qPrintable(where) << ": drawn from " << run.left << " to " << run.right << " of "
                    << chart.width();
            }
        }
    }
}

// The pie's labels in the mark text "X값 Y비율 Y합계" on the customers' own
// figures, in the window as it opens: each reads whole, its label, share and
// total, however the pie is turned. A name is drawn as it is written, whatever
// of it looks like markup.
TEST_F(GraphTest, PieLabelsReadWholeAtTheOpeningSize)
{
    struct Case {
        QStringList customers;
        QStringList amounts;
    } cases[] = {
        {{"MAPLE & CO", "BLUE HARBOR", "NORDIC WEAR", "URBAN FIELD"}, {"1046500", "445850", "612300", "466650"}},
        {{"SUNRISE KIDS", "BLUE HARBOR", "MAPLE & CO"}, {"385920", "201600", "372480"}},
        {{"<NEW> KIDS", "R&amp;D WEAR", "MAPLE & CO"}, {"385920", "201600", "372480"}},
    };
    for (const Case &c : cases) {
        const auto grid = smallGrid(c.customers, c.amounts);
        window->sbDisp_SS_Graph_Init(*grid, 1, 2, QStringLiteral("매출"), {}, {}, true);
        choose(2);
        window->cboValueType->setCurrentIndex(6);
        settle();
        ASSERT_EQ(window->cboValueType->currentText(), QStringLiteral("X값 Y비율 Y합계"));
        ASSERT_EQ(window->size(), win::twipsToPixelsSize(15000, 9945));
        chart::Chart &chart = *window->chtGraph;
        QStringList whole;
        for (int i = 0; i < chart.pointCount(); ++i)
            whole << chart.markOf(i);
        whole.sort();
        ASSERT_EQ(whole.filter(QStringLiteral("% / ")).size(), whole.size()) << qPrintable(whole.join(u','));
        // A turn a page, all the way round.
        for (int turn = 0; turn < 360 / kPieTurnStep; ++turn) {
            ASSERT_EQ(chart.seriesLook().pieRotation, turn * kPieTurnStep);
            QStringList drawn;
            for (const qmtest::DrawnRun &run : drawnRuns(chart))
                if (run.text != chart.titleText())
                    drawn << run.text;
            drawn.sort();
            EXPECT_EQ(drawn, whole) << "turned " << turn * kPieTurnStep;
            emit window->cmdScroll[4]->pressed();
            emit window->cmdScroll[4]->released();
            settle();
        }
    }
}

// Marks of figures too wide for the plot, on several points side by side, of
// bars flat and in 3D and of a line: each is "#" within its own point's part
// of the plot, so that none lies over another.
TEST_F(GraphTest, MarksFilledWithHashesKeepToTheirOwnPoints)
{
    const auto grid = smallGrid({"A", "B", "C", "D", "E"}, {"1.7e308", "-1.6e308", "5", "1.5e308", "1"});
    window->sbDisp_SS_Graph_Init(*grid, 1, 2, QStringLiteral("출고"), {}, {}, true);
    settle();
    const int hashed[] = {0, 1, 3}; // the points of the figures too wide
    struct Kind {
        int type;
        bool in3D;
    } kinds[] = {{1, false}, {1, true}, {0, false}};
    for (const Kind &k : kinds) {
        choose(k.type);
        window->chkView3D->setChecked(k.in3D);
        window->chkViewValue->setChecked(true);
        window->cboValueType->setCurrentIndex(0);
        settle();
        const QString where = QStringLiteral("chart %1%2").arg(k.type).arg(k.in3D ? u" 3D" : u"");
        chart::Chart &chart = *window->chtGraph;
        std::vector<qmtest::DrawnRun> marks;
        for (const qmtest::DrawnRun &run : drawnRuns(chart))
            if (run.text.contains(u'#'))
                marks.push_back(run);
        ASSERT_EQ(marks.size(), std::size(hashed)) << qPrintable(where);
        std::sort(marks.begin(), marks.end(), [](const auto &a, const auto &b) { return a.left < b.left; });
        const double step = chart.pointPosition(1).x() - chart.pointPosition(0).x();
        for (size_t m = 0; m < marks.size(); ++m) {
            const qmtest::DrawnRun &run = marks[m];
            EXPECT_EQ(run.text.count(u'#'), run.text.size()) << qPrintable(where) << ": " << qPrintable(run.text);
            const double middle = chart.pointPosition(hashed[m]).x();
            EXPECT_TRUE(run.left >= middle - step / 2 - 1 && run.right <= middle + step / 2 + 1)
                << qPrintable(where) << ": the mark of " << hashed[m] << " runs from " << run.left << " to "
                << run.right << ", its point's part from " << middle - step / 2 << " to " << middle + step / 2;
            if (m > 0) {
                EXPECT_LE(marks[m - 1].right, run.left) << qPrintable(where) << ": marks over each other";
            }
        }
    }
}
