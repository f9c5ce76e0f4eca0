/*
 * Builds and places the widgets of a condition panel, with positions and sizes given in twips and
 * converted to pixels. Free helpers set a screen's grey face, create grey panels and keep two
 * combo boxes on the same index. ConditionPanel lays out titles, entry boxes and hidden-code combo
 * pairs on the column lefts and row tops of its PanelGrid, each field starting after its column's
 * title and the gap. Every widget is created with the panel as its Qt parent.
 */
#include "app/services/ConditionPanel.h"

#include "controls/entry/FontObject.h"
#include "controls/entry/cText.h"
#include "controls/layout/lTitle.h"
#include "controls/layout/xPanel.h"
#include "platform/win/Twips.h"

#include <QComboBox>
#include <QPalette>

namespace services {

namespace {

// Every entry box gets the same font, the given input mode and, when lookup is true, the lookup
// button.
QMOcx::cText *entry(QWidget *parent, Ime ime, bool lookup)
{
    auto *box = new QMOcx::cText(parent);
    box->putFont(QMOcx::gulimChe(9));
    box->putIME(int16_t(ime));
    box->putisDicBtn(lookup);
    return box;
}

} // namespace

void place(QWidget *widget, double left, double top, double width, double height)
{
    widget->setGeometry(win::twipsToPixelsRect(left, top, width, height));
}

void setScreenFace(QWidget &screen, int widthTwips, int heightTwips)
{
    screen.setAutoFillBackground(true);
    QPalette p = screen.palette();
    // The same grey as the panels' 0xE0E0E0.
    p.setColor(QPalette::Window, QColor(224, 224, 224));
    screen.setPalette(p);
    screen.resize(win::twipsToPixelsSize(widthTwips, heightTwips));
}

QMOcx::xPanel *greyPanel(QWidget *parent)
{
    auto *panel = new QMOcx::xPanel(parent);
    panel->putCaption(QString());
    panel->putBackColor(0xE0E0E0);
    return panel;
}

void pairCombos(QComboBox *a, QComboBox *b)
{
    // One position means one row in both lists; the equal-index guard ends the echo.
    auto follow = [](QComboBox *to) {
        return [to](int index) {
            if (to->currentIndex() != index)
                to->setCurrentIndex(index);
        };
    };
    // Each connection has the following box as its context, so it ends when that box is destroyed.
    QObject::connect(a, &QComboBox::currentIndexChanged, b, follow(b));
    QObject::connect(b, &QComboBox::currentIndexChanged, a, follow(a));
}

ConditionPanel::ConditionPanel(QWidget *panel, PanelGrid grid) : m_panel(panel), m_grid(std::move(grid)) {}

int ConditionPanel::fieldLeft(int column) const
{
    // For example, a column left of 3000, a title width of 1200 and a gap of 60 give 4260 twips;
    // at() throws for a column outside columnLefts.
    return m_grid.columnLefts.at(size_t(column)) + m_grid.titleWidth + m_grid.fieldGap;
}

int ConditionPanel::rowTop(int row) const { return m_grid.rowTops.at(size_t(row)); }

QMOcx::lTitle *ConditionPanel::title(const QString &caption, int column, int row)
{
    auto *t = new QMOcx::lTitle(m_panel);
    t->putCaption(caption);
    // The title fills titleWidth from the column's left, the space fieldLeft skips.
    place(t, m_grid.columnLefts.at(size_t(column)), rowTop(row), m_grid.titleWidth, m_grid.fieldHeight);
    return t;
}

QMOcx::cText *ConditionPanel::field(Ime ime, bool lookup, int column, int row, int width)
{
    QMOcx::cText *box = entry(m_panel, ime, lookup);
    place(box, fieldLeft(column), rowTop(row), width, m_grid.fieldHeight);
    return box;
}

QMOcx::cText *ConditionPanel::titledField(const QString &caption, Ime ime, bool lookup, int column, int row,
                                          int width)
{
    title(caption, column, row);
    return field(ime, lookup, column, row, width);
}

QMOcx::cText *ConditionPanel::hidden(Ime ime)
{
    // The hidden box is never placed; it only holds a value.
    QMOcx::cText *box = entry(m_panel, ime, false);
    box->setVisible(false);
    return box;
}

ComboPair ConditionPanel::comboPair(int column, int row, int width)
{
    ComboPair pair;
    pair.names = new QComboBox(m_panel);
    pair.names->setFont(QMOcx::gulimChe(9));
    // A list stands a little taller than a box, centred on the same line.
    place(pair.names, fieldLeft(column), rowTop(row) - 15, width, m_grid.fieldHeight + 30);
    pair.codes = new QComboBox(m_panel);
    // The code list stays hidden; pairing keeps its index equal to the names list, so the chosen
    // name's code sits at the same position.
    pair.codes->setVisible(false);
    pairCombos(pair.codes, pair.names);
    return pair;
}

ComboPair ConditionPanel::titledComboPair(const QString &caption, int column, int row, int width)
{
    title(caption, column, row);
    return comboPair(column, row, width);
}

} // namespace services
