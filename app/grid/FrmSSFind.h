#pragma once
// The find window: a small floating window that searches one grid's cells for
// a text and makes each match the grid's active cell in turn. One for the
// whole program, made on first use, then only shown and hidden; its options
// and its history stay for the run.
#include "app/grid/FindSearch.h"
#include "platform/spread/Spread.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <vector>

namespace gridkit {

// The pick button's picture states as the mouse moves over it (0 to 4).
struct PickStep {
    enum class Event { LeftDown, Move, LeftUp };
    enum class Picture { Keep, Hover, Normal };
    int state = 0;
    Picture picture = Picture::Keep;
    bool capture = false; // take the mouse
    bool release = false; // let it go
};
PickStep pickButtonStep(int state, PickStep::Event event, bool captured, bool inside);

class FrmSSFind : public QWidget {
    Q_OBJECT
public:
    // The program's find window, made on first use.
    static FrmSSFind &instance();

    // Opens the window on grid, or closes it when it is shown.
    void sbSet_SSFind_Init(spread::Spread &grid);
    void sbSet_SSFind_Close();
    void sbSSFind_ShowCell(int32_t col, int32_t row);
    void sbSSFind_ShowActive();
    void sbSSFind_Next();

    spread::Spread *grid() const { return m_grid; }

    QLabel *lblSSFind[2];
    QLineEdit *txtSSFind;
    QCheckBox *chkSSFind[2];
    QComboBox *cboSSFind;
    QToolButton *cmdSSFind;
    QToolButton *cmdNEXT;
    QToolButton *cmdCLOSE;
    QTimer timNEXT;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit FrmSSFind(QWidget *owner);
    void timNEXT_Timer();
    void stopRepeat();
    void applyPick(const PickStep &step);

    QPointer<spread::Spread> m_grid;
    QMetaObject::Connection m_gridGone;
    std::vector<QString> m_headers;
    int m_pickState = 0;
    bool m_pickCaptured = false;
    QIcon m_pickHover, m_pickNormal;
};

// Opens or closes the find window on a grid.
void sbSet_SSFind_Init(spread::Spread &grid);

} // namespace gridkit
