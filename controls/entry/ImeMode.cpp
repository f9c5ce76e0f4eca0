/*
 * Maps the IME_MOde values to their published names and to the Qt input-method settings a box
 * applies.
 */
#include "controls/entry/ImeMode.h"

namespace QMOcx {

const std::array<EnumMember, 11> &IME_MOdeMembers()
{
    static const std::array<EnumMember, 11> members{{
        {"현재상태유지", imeKeep},
        {"입력상태설정", imeOn},
        {"입력상태해제", imeOff},
        {"사용못함", imeDisable},
        {"히라가나전자", imeHiraganaFull},
        {"가다가나전자", imeKatakanaFull},
        {"가다가나", imeKatakana},
        {"영문전자", imeAlphaFull},
        {"영문", imeAlpha},
        {"한글전자", imeHangulFull},
        {"한글", imeHangul},
    }};
    return members;
}

ImeSettings imeSettings(int16_t mode)
{
    switch (mode) {
    // imeDisable alone turns the method off; the Latin modes only add hints, and imeKeep, imeOn
    // and the rest keep Qt's defaults.
    case imeDisable: return {false, Qt::ImhNone};
    case imeOff:
    case imeAlpha:
    case imeAlphaFull: return {true, Qt::ImhPreferLatin | Qt::ImhNoPredictiveText};
    default: return {true, Qt::ImhNone}; // the Korean and Japanese modes leave the method free
    }
}

} // namespace QMOcx
