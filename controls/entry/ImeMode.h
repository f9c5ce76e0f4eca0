#pragma once
// The input-method modes a text box can ask for (the library's enumeration
// IME_MOde). Hosts see the Korean member names; C++ uses the ASCII ones.
#include <Qt>
#include <array>
#include <cstdint>

namespace QMOcx {

enum IME_MOde : int16_t {
    imeKeep = 0,         // 현재상태유지
    imeOn = 1,           // 입력상태설정
    imeOff = 2,          // 입력상태해제
    imeDisable = 3,      // 사용못함
    imeHiraganaFull = 4, // 히라가나전자
    imeKatakanaFull = 5, // 가다가나전자
    imeKatakana = 6,     // 가다가나
    imeAlphaFull = 7,    // 영문전자
    imeAlpha = 8,        // 영문
    imeHangulFull = 9,   // 한글전자
    imeHangul = 10,      // 한글
};

struct EnumMember {
    const char *name; // UTF-8
    int value;
};

// The enumeration as the component publishes it, in value order.
const std::array<EnumMember, 11> &IME_MOdeMembers();

// How a mode is put into effect on the box: whether the input method may
// run at all, and the hints that steer it.
struct ImeSettings {
    bool enabled = true;
    Qt::InputMethodHints hints = Qt::ImhNone;
};
ImeSettings imeSettings(int16_t mode);

} // namespace QMOcx
