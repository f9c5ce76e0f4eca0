#pragma once
// What the message window shows and answers, apart from the window: the
// message kinds and window styles, the text lines, the progress figures and
// the default-button choice.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace frame {

// The icon argument: 0 none, 1 information, 2 question, 3 warning, 4 error.
inline constexpr int kMsgKindCount = 5;
struct MsgKind {
    uint32_t titleColor; // &H00BBGGRR
    unsigned beep;       // message-beep kind; 0 none
    const char *word;    // the word picture's Korean word
    const char *english; // and its English line
};
bool isMsgKind(int icon);
const MsgKind &msgKind(int icon); // icon must satisfy isMsgKind

// The style argument: 0 please-wait, 1 OK, 2 Close, 3 Yes/No, 4 progress bar.
inline constexpr int kMsgStyleCount = 5;
bool isMsgStyle(int style);
bool isModalStyle(int style);
// Which of the four buttons (OK, Close, Yes, No) a style shows.
bool styleShowsButton(int style, int button);
QString infoLine(int style);

// What gMsgResult holds after button 0..3 closed the window.
inline int32_t resultOfButton(int button) { return button + 1; }

// gMsgDefault after a show: modeless shows clear it, a modal show with a
// non-zero default sets it (1 for OK and Close, the argument for Yes/No),
// a modal show with 0 leaves it.
int32_t defaultAfterShow(int style, int32_t defaultButton, int32_t current);

// The text split on CR LF, empty pieces kept.
QStringList msgLines(const QString &text);

// Percent held to 0..100; not a number counts as 0.
float clampPercent(float percent);
// Left of the cover over the unfilled part of the bar, in twips.
double progressCoverLeft(double innerWidth, float percent);
// "37.5%"
QString progressText(float percent);

} // namespace frame
