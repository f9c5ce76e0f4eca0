#pragma once
// Answers the message window in tests and keeps what it showed.
#include "app/frame/message/FrmMsgScr.h"
#include "platform/ui/ScriptedServices.h"

#include <QLabel>
#include <vector>

namespace sheettest {

struct ShownMessage {
    QString title;
    QString text;
    bool question = false; // Yes and No offered
};

class MessageAnswers {
public:
    explicit MessageAnswers(ui::ScriptedServices &services)
        : m_services(services)
    {
        // The window's pointer glide waits on the clock.
        services.setAdvancePerProcessEvents(10);
    }

    // Answers the next message window with button index (0 OK, 2 Yes, 3 No).
    void next(int button = 0)
    {
        m_services.onDialog([this, button](QDialog &dialog) {
            auto &window = dynamic_cast<frame::FrmMsgScr &>(dialog);
            QStringList lines;
            for (QLabel *line : window.lblText())
                lines << line->text();
            shown.push_back({window.lblTitle()->text(), lines.join(QStringLiteral("\r\n")),
                             !window.cmdCLOSE(2)->isHidden()});
            window.cmdCLOSE(button)->click();
            return 0;
        });
    }

    const ShownMessage &last() const { return shown.back(); }
    // Message windows shown, answered or not.
    size_t windows() const { return m_services.dialogs().size(); }

    std::vector<ShownMessage> shown;

private:
    ui::ScriptedServices &m_services;
};

} // namespace sheettest
