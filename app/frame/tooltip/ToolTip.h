#pragma once
// A balloon tip with a title line and an icon, tied to one control. The
// object owns its tooltip window; Style, Centered and ParentControl take
// effect at the next Create, the other members at once on a live window.
// The tip shows over the control's area as it was at Create.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>

namespace frame {

class TipWindow;

class ToolTip {
public:
    ToolTip();
    ~ToolTip();
    ToolTip(const ToolTip &) = delete;
    ToolTip &operator=(const ToolTip &) = delete;

    int32_t Style() const { return m_style; } // 1 balloon, else a rectangle
    void setStyle(int32_t style) { m_style = style; }
    bool Centered() const { return m_centered; }
    void setCentered(bool centered) { m_centered = centered; }
    // Destroys the window made before and, when there is a control, makes a
    // new one over the control's area as it is now.
    void Create();
    QWidget *ParentControl() const { return m_parent; }
    void setParentControl(QWidget *control) { m_parent = control; }
    int32_t Icon() const { return m_icon; } // 0 none, 1 information, 2 warning, 3 error
    void setIcon(int32_t icon);
    uint32_t ForeColor() const { return m_foreColor; } // 0 the system's colour
    void setForeColor(uint32_t ole);
    QString Title() const { return m_title; }
    void setTitle(const QString &title);
    uint32_t BackColor() const { return m_backColor; } // 0 the system's colour
    void setBackColor(uint32_t ole);
    QString TipText() const { return m_tipText; }
    void setTipText(const QString &text);

    // The tooltip window, or nullptr when none exists.
    TipWindow *window() const { return m_window; }

private:
    void destroyWindow();

    uint32_t m_backColor = 0;
    QString m_title;
    uint32_t m_foreColor = 0;
    QPointer<QWidget> m_parent;
    int32_t m_icon = 0;
    bool m_centered = false;
    int32_t m_style = 0;
    QPointer<TipWindow> m_window;
    QString m_tipText;
};

// Sets up and creates a tip in one call. A blank title leaves the tip's
// title and icon as they were. False when the tip is missing or a step fails.
bool fnSetToolTip(ToolTip *tip, QWidget *control, int32_t style, bool centred, const QString &text,
                  const QString &title, int32_t icon);

} // namespace frame
