/*
 * Answers the message window's rules without a widget: the kind table, the style tests, the
 * default-button choice, the line split and the progress figures. kKinds is indexed by the icon
 * argument, so callers check isMsgKind first; otherwise at() throws std::out_of_range.
 */
#include "app/frame/message/MsgScrRules.h"

#include "platform/vb/Format.h"

#include <array>
#include <cmath>

namespace frame {

namespace {

const std::array<MsgKind, kMsgKindCount> kKinds{{
    {0x00000000u, 0x00, "", ""},
    {0x00C00000u, 0x40, "알림", "Information"},
    {0x00C00000u, 0x20, "물음", "Question"},
    {0x000040C0u, 0x30, "경고", "Warning"},
    {0x000000FFu, 0x10, "오류", "Error"},
}};

} // namespace

bool isMsgKind(int icon) { return icon >= 0 && icon < kMsgKindCount; }

const MsgKind &msgKind(int icon) { return kKinds.at(size_t(icon)); }

bool isMsgStyle(int style) { return style >= 0 && style < kMsgStyleCount; }

bool isModalStyle(int style) { return style >= 1 && style <= 3; }

bool styleShowsButton(int style, int button)
{
    switch (style) {
    case 1: return button == 0;
    case 2: return button == 1;
    case 3: return button == 2 || button == 3;
    default: return false;
    }
}

QString infoLine(int style)
{
    return isModalStyle(style) ? QStringLiteral("버튼을 선택하십시오.") : QStringLiteral("잠시만 기다려 주십시오.");
}

int32_t defaultAfterShow(int style, int32_t defaultButton, int32_t current)
{
    if (!isModalStyle(style))
        return 0;
    if (defaultButton == 0)
        return current;
    // With a non-zero default, Yes/No keeps the argument and OK or Close gets 1, so style 2 with
    // default 2 gives 1.
    return style == 3 ? defaultButton : 1;
}

QStringList msgLines(const QString &text)
{
    // Only CR LF splits; a lone LF stays inside its line.
    return text.split(QStringLiteral("\r\n"), Qt::KeepEmptyParts);
}

float clampPercent(float percent)
{
    // Not-a-number fails both comparisons, so it is tested first; otherwise it would pass through
    // unclamped.
    if (std::isnan(percent) || percent < 0)
        return 0;
    return percent > 100 ? 100 : percent;
}

double progressCoverLeft(double innerWidth, float percent)
{
    // An inner width of 4000 at 50% gives 3970 / 100 * 50 + 30 = 2015.
    return (innerWidth - 30) / 100 * double(clampPercent(percent)) + 30;
}

QString progressText(float percent)
{
    return vb::Format(double(clampPercent(percent)), QStringLiteral("0.0")) + u'%';
}

} // namespace frame
