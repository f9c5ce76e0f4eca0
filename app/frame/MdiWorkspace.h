#pragma once
// The main window's child-window area: the workspace colour with an optional
// background picture in the middle, and the classic window arrangements.
#include <QMdiArea>
#include <QPixmap>
#include <QPointer>

class QMdiSubWindow;

namespace frame {

class MdiWorkspace : public QMdiArea {
    Q_OBJECT

public:
    explicit MdiWorkspace(QWidget *parent = nullptr);

    void setBackgroundPicture(const QPixmap &picture);
    const QPixmap &backgroundPicture() const { return m_picture; }

    // Side by side, one column per screen.
    void tileVertically();
    // One above another, one row per screen.
    void tileHorizontally();
    // Each screen a step right and down from the one before, all of one size
    // that fits the area.
    void cascade();
    // Minimised screens in a row along the bottom edge.
    void arrangeIcons();

    // A window shown maximised from the start has no normal size of its own,
    // and the area moves windows in and out of that state as it activates
    // them: given one before it is first shown, at the area's top left, the
    // window returns to it by whichever way it leaves that state, no larger
    // than the area is at that moment, unless the customer has placed it
    // elsewhere since.
    void setNormalSize(QMdiSubWindow *window, const QSize &size);

    // The small sheet glyph every screen window carries.
    static QIcon screenIcon();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void tile(Qt::Orientation orientation);
    void focusBackAfterStateChange();

    QPixmap m_picture;
    // The window whose state is changing and the control that had the keys in it.
    struct StateChange {
        QPointer<QWidget> window;
        QPointer<QWidget> focus;
    } m_stateChange;
};

} // namespace frame
