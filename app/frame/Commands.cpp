#include "app/frame/Commands.h"

#include "app/frame/FrameView.h"
#include "app/frame/Globals.h"
#include "app/frame/Step.h"
#include "platform/ui/LongWork.h"
#include "platform/ui/Services.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"

#include <QByteArray>
#include <QMetaObject>
#include <QObject>

namespace frame {

namespace {

constexpr std::array<int, kCommandCount> kKeyCodes = {113, 113, 122, 122, 123, 123, 114, 116, 115, 121, 88};

constexpr int16_t kKeyF1 = 112;
constexpr int16_t kKeyF2 = 113;
constexpr int16_t kKeyF8 = 119;
constexpr int16_t kKeyF10 = 121;
constexpr int16_t kKeyF11 = 122;
constexpr int16_t kKeyF12 = 123;
constexpr int16_t kKeyP = 80;
constexpr int16_t kKeyX = 88;

// The indexes that Shift selects among two sharing one key, and the one Alt selects.
bool isShiftIndex(int i)
{
    return i == 1 || i == 2 || i == 5;
}

} // namespace

void sbButtonInit()
{
    for (int i = 0; i < kCommandCount; ++i) {
        gBtnKey[i] = QString::number(kKeyCodes[i]);
        gBtnOn[i] = true;
    }
}

int16_t fnKeyButton(int16_t keyCode, int16_t shiftState)
{
    // The Ctrl bit is not examined: Ctrl+Shift+F2 is Shift+F2.
    const bool shift = (shiftState & kShiftMask) != 0;
    const bool alt = (shiftState & kAltMask) != 0;
    for (int i = 0; i < kCommandCount; ++i) {
        if (vb::Val(gBtnKey[i]) != keyCode)
            continue;
        // A disabled entry is not replaced by its partner on the same key.
        if (shift && isShiftIndex(i)) {
            if (gBtnOn[i])
                return int16_t(i);
        } else if (alt && i == 10) {
            if (gBtnOn[i])
                return int16_t(i);
        } else if (gBtnOn[i] && !shift && !isShiftIndex(i)) {
            return int16_t(i);
        }
    }
    return kNoCommand;
}

void sbKeyButton(int16_t keyCode, int16_t shift)
{
    const int16_t index = fnKeyButton(keyCode, shift);
    if (index != kNoCommand)
        sbButtonClick(index);
}

void sbFormKeyDown(int16_t keyCode, int16_t shift)
{
    switch (shift) {
    case kShiftMask:
        if (keyCode == kKeyF2 || keyCode == kKeyF11 || keyCode == kKeyF12)
            sbKeyButton(keyCode, shift);
        break;
    case kCtrlMask:
        // Ctrl+P prints: the command of F10 without a modifier.
        if (keyCode == kKeyP)
            sbKeyButton(kKeyF10, 0);
        break;
    case kAltMask:
        if (keyCode == kKeyX)
            sbKeyButton(keyCode, shift);
        break;
    default:
        // F9 belongs to the focused control's lookup.
        if ((keyCode >= kKeyF1 && keyCode <= kKeyF8) || (keyCode >= kKeyF10 && keyCode <= kKeyF12))
            sbKeyButton(keyCode, shift);
        break;
    }
}

void callByName(QObject *object, const char *method)
{
    if (!object)
        vb::raise(vb::errObjectNotSet);
    const QByteArray signature = QByteArray(method) + "()";
    const int index = object->metaObject()->indexOfMethod(signature.constData());
    if (index < 0)
        vb::raise(vb::errNoSuchMember);
    // Straight into the object's own meta-call, so that an error the method
    // raises unwinds through nothing but the program's code.
    void *args[] = {nullptr};
    object->qt_metacall(QMetaObject::InvokeMetaMethod, index, args);
}

bool runCommand(const std::function<void()> &command)
{
    if (!ui::LongWork::commandMayStart())
        return false;
    const ui::LongWork work;
    command();
    return true;
}

void sbButtonClick(int16_t index)
{
    if (index < 0 || index >= kCommandCount)
        return;
    runCommand([&] { step([&] { callByName(frameView().activeScreen(), kCommandMethods[index]); }); });
}

} // namespace frame
