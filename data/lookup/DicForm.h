#pragma once
// What both lookup windows share: the grid with its progress panel, the
// fourteen initial-letter buttons and the mode button, the query object on
// the shared connection, Esc, the fill of the grid and its messages. A
// window runs its first search when it is shown; the outcome goes into the
// shared lookup state.
#include "data/DicStatements.h"
#include "data/clsDataModule.h"
#include "data/lookup/DicGrid.h"
#include "data/lookup/ProgressPanel.h"

#include <QDialog>
#include <array>
#include <memory>

class QGroupBox;
class QRadioButton;

namespace QMOcx {
class btnButton;
class lTitle;
} // namespace QMOcx

namespace data::lookup {

class DicForm : public QDialog {
    Q_OBJECT
public:
    ~DicForm() override;

    DicGrid &SS() const { return *m_grid; }
    QMOcx::btnButton *CmdQry(int index) const { return m_letters[size_t(index)]; }
    QMOcx::btnButton *CmdHanEng() const { return m_modeButton; }
    QRadioButton *OptSort(int index) const { return m_sort[size_t(index)]; }
    const ProgressPanel &progress() const { return *m_progress; }

    // The initial-letter mode, kept as the mode button's Tag.
    QString modeTag() const { return m_modeTag; }
    void setModeTag(const QString &tag) { m_modeTag = tag; }
    bool descending() const;
    void setSortOption(const QString &sort);

    // The window as the query object's fill sees it.
    com::ObjectRef formObject() const { return m_formObject; }

    // Runs a handler's body as the window does: any failure is shown in the
    // data-management box and the next step goes on.
    static bool step(const std::function<void()> &body);

    // Shows the window modally over the window active now, the caller's,
    // and answers that window. A window manager hands the activation back to
    // the window a dialog stands over; a window of its own it would not.
    QWidget *showOverCaller();

    // Design places in twips.
    struct Design {
        QSize client;
        QRect gridFrame; // the title label behind the grid
        QRect grid;
        QPoint letters;  // the first letter button; the others follow downwards
        QRect panel;     // the progress panel
        QString panelCaption;
        QRect sortFrame;
        QPoint ascending, descending;
    };

protected:
    DicForm(QWidget *parent, const Design &design);

    // The caption of the mode button and the letter buttons after a mode change.
    void sbDicCaption();
    // Opens a statement on the window's query object; false when it failed
    // (the query object has said why).
    bool open(const BoundText &statement);
    // Lists the open result in the grid (maxCols: every column of the grid
    // instead of the first two), or the one empty row and the no-data message.
    void sbDicFill(bool allColumns);
    // The one empty row of a search without results is showing.
    bool showingNoRows() const { return m_noRows; }
    // The header's double-click message; true when the double-click hit data.
    bool dataRowClicked(int col, int row);
    // Unloads as picked or as cancelled.
    void closePicked();
    void closeCancelled();

    // A title label at its design place.
    QMOcx::lTitle *titleLabel(const QString &caption, const QRect &at);

    virtual void activated() = 0;
    virtual void letterClicked(int index) = 0;
    // The search for what is typed; a click on a sort option runs it too.
    virtual void searchTyped() = 0;
    // Takes the grid's active row as the pick, or closes as cancelled; a
    // double-click on data and Enter in the grid run it.
    virtual void sbDicSelect() = 0;
    // The face of frames and option buttons.
    static QFont frameFont();

    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    clsDataModule m_query;

private:
    void modeClicked();
    void previewKeys();

    std::unique_ptr<DicGrid> m_grid;
    std::unique_ptr<ProgressPanel> m_progress;
    std::array<QMOcx::btnButton *, dic::kLetterButtons> m_letters{};
    QMOcx::btnButton *m_modeButton = nullptr;
    QGroupBox *m_sortFrame = nullptr;
    std::array<QRadioButton *, 2> m_sort{};
    QString m_modeTag;
    com::ObjectRef m_formObject;
    bool m_noRows = false;
    bool m_activated = false;
};

} // namespace data::lookup
