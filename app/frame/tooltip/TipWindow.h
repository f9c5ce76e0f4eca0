#pragma once
// The tooltip window a ToolTip drives: a balloon (or plain rectangle) with a
// bold title line and its icon over the tip text. It watches one tool, a
// rectangle of its owner control fixed when the tool is added, and pops up
// when the mouse rests there.
#include <QPainterPath>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <optional>

namespace frame {

class TipWindow : public QWidget {
    Q_OBJECT
public:
    // Window style bits as the tip was asked for: always-tip and no-prefix,
    // with the balloon bit for a balloon.
    static constexpr uint32_t kAlwaysTipNoPrefix = 0x03;
    static constexpr uint32_t kBalloon = 0x40;

    TipWindow(QWidget *owner, uint32_t style);
    ~TipWindow() override;

    uint32_t tipStyle() const { return m_style; }
    bool isBalloon() const { return m_style & kBalloon; }

    // The tool: the owner's rectangle that shows the tip, fixed from now on.
    void addTool(const QRect &rect, const QString &text, bool centred);
    // Icon: 0 none, 1 information, 2 warning, 3 error.
    void setTitle(int32_t icon, const QString &title);
    void setTipTextColor(uint32_t ole);
    void setTipBkColor(uint32_t ole);
    void updateTipText(const QString &text);

    QWidget *owner() const { return m_owner; }
    QRect toolRect() const { return m_toolRect; }
    QString tipText() const { return m_text; }
    QString title() const { return m_title; }
    int32_t titleIcon() const { return m_icon; }
    bool centred() const { return m_centred; }
    QColor textColor() const;
    QColor backColor() const;
    // Whether a resting mouse will pop the tip up (the delay is running).
    bool isArmed() const { return m_delay.isActive(); }

    // Shows the tip for the mouse at `pos` of the owner (centred tips go
    // under the tool instead), wholly on the screen that holds that place.
    void popUp(const QPoint &pos);
    // Whether the last pop-up went above its place, the screen ending below.
    bool opensAbove() const { return m_above; }

    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QRect contentRect() const;
    // The body (with the balloon's tail) that the tip paints.
    QPainterPath outline() const;
    void applyShape();
    QStringList lines() const;
    QList<QPointer<QWidget>> watched() const;

    QPointer<QWidget> m_owner;
    QList<QPointer<QWidget>> m_watched;
    uint32_t m_style;
    QRect m_toolRect;
    bool m_hasTool = false;
    bool m_centred = false;
    QString m_text;
    QString m_title;
    int32_t m_icon = 0;
    std::optional<uint32_t> m_textColor;
    std::optional<uint32_t> m_backColor;
    QTimer m_delay;
    QTimer m_autoPop;
    QPoint m_lastPos;
    int m_tailX = 0; // where the balloon's tail meets its body
    bool m_above = false;
    QObject *m_popupWatch = nullptr; // on the application while the tip shows
};

} // namespace frame
