#pragma once
// The condition panel of a screen, built as the screens were designed: titles
// and fields on a grid of columns and rows measured in twips, the entry boxes
// in their face, hidden code boxes and lists beside the visible ones.
#include <QString>
#include <cstdint>
#include <vector>

class QComboBox;
class QWidget;

namespace QMOcx {
class cText;
class lTitle;
class xPanel;
} // namespace QMOcx

namespace services {

// The input-method mode a condition box starts in.
enum class Ime : int16_t { English = 8, Hangul = 10 };

// Where titles and fields go, in twips.
struct PanelGrid {
    std::vector<int> columnLefts; // left edge of each title-and-field column
    std::vector<int> rowTops;
    int titleWidth = 1215;
    int fieldGap = 45;            // between a title and its field
    int fieldHeight = 300;
};

// A visible list of names and its hidden list of codes, kept at one position.
struct ComboPair {
    QComboBox *names = nullptr;
    QComboBox *codes = nullptr;
};

void place(QWidget *widget, double left, double top, double width, double height);

// The inquiry screens' face: the light grey window at its designed size in twips.
void setScreenFace(QWidget &screen, int widthTwips, int heightTwips);
// A captionless light grey frame, as every condition and result panel is drawn.
QMOcx::xPanel *greyPanel(QWidget *parent);

// Keeps two lists at the same position: choosing in one chooses in the other.
void pairCombos(QComboBox *a, QComboBox *b);

class ConditionPanel {
public:
    ConditionPanel(QWidget *panel, PanelGrid grid);

    QWidget *panel() const { return m_panel; }
    const PanelGrid &grid() const { return m_grid; }
    int fieldLeft(int column) const;
    int rowTop(int row) const;

    QMOcx::lTitle *title(const QString &caption, int column, int row);
    QMOcx::cText *field(Ime ime, bool lookup, int column, int row, int width);
    QMOcx::cText *titledField(const QString &caption, Ime ime, bool lookup, int column, int row, int width);
    // A box the user never sees: a code beside its visible name.
    QMOcx::cText *hidden(Ime ime);
    // A list of names at a field's place (names), its codes hidden (codes).
    ComboPair comboPair(int column, int row, int width);
    ComboPair titledComboPair(const QString &caption, int column, int row, int width);

private:
    QWidget *m_panel;
    PanelGrid m_grid;
};

} // namespace services
