/*
 * Keeps a tip's settings on the ToolTip and mirrors them into one TipWindow that Create rebuilds
 * from scratch. The live setters also push straight into an existing window, while Style, Centered
 * and the control are read only by Create; fnSetToolTip fills the members and then calls Create.
 */
#include "app/frame/tooltip/ToolTip.h"

#include "app/frame/tooltip/TipWindow.h"
#include "platform/vb/Strings.h"

namespace frame {

ToolTip::ToolTip() = default;

ToolTip::~ToolTip()
{
    destroyWindow();
}

// Through the QPointer, a window already destroyed elsewhere reads as null, and deleting null does
// nothing.
void ToolTip::destroyWindow()
{
    delete m_window.data();
    m_window = nullptr;
}

void ToolTip::Create()
{
    // The old window goes first, so a Create without a control leaves no window at all.
    destroyWindow();
    // Style 1 gives 0x43; every other value, 2 included, gives 0x03.
    const uint32_t style = TipWindow::kAlwaysTipNoPrefix | (m_style == 1 ? TipWindow::kBalloon : 0);
    if (!m_parent)
        return;
    m_window = new TipWindow(m_parent, style);
    m_window->addTool(m_parent->rect(), m_tipText, m_centered);
    if (!m_title.isEmpty() || m_icon != 0)
        m_window->setTitle(m_icon, m_title);
    // Colour 0 is not passed here, so the window keeps its palette's tooltip colours; the live
    // setters below pass 0 through.
    if (m_foreColor != 0)
        m_window->setTipTextColor(m_foreColor);
    if (m_backColor != 0)
        m_window->setTipBkColor(m_backColor);
}

void ToolTip::setIcon(int32_t icon)
{
    m_icon = icon;
    if (m_window && !m_title.isEmpty() && icon != 0)
        m_window->setTitle(icon, m_title);
}

void ToolTip::setForeColor(uint32_t ole)
{
    m_foreColor = ole;
    if (m_window)
        m_window->setTipTextColor(ole);
}

void ToolTip::setTitle(const QString &title)
{
    m_title = title;
    if (m_window && !title.isEmpty() && m_icon != 0)
        m_window->setTitle(m_icon, title);
}

void ToolTip::setBackColor(uint32_t ole)
{
    m_backColor = ole;
    if (m_window)
        m_window->setTipBkColor(ole);
}

void ToolTip::setTipText(const QString &text)
{
    m_tipText = text;
    if (m_window)
        m_window->updateTipText(text);
}

bool fnSetToolTip(ToolTip *tip, QWidget *control, int32_t style, bool centred, const QString &text,
                  const QString &title, int32_t icon)
{
    if (!tip)
        return false;
    try {
        tip->setStyle(style);
        tip->setCentered(centred);
        // A blank title skips both setters, so the icon argument is then ignored too.
        if (!vb::Trim(title).isEmpty()) {
            tip->setTitle(title);
            tip->setIcon(icon);
        }
        tip->setTipText(text);
        tip->setParentControl(control);
        tip->Create();
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

} // namespace frame
