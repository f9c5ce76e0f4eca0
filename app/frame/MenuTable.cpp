/*
 * Fixed tables for the main window's menus, built once on first use and returned by reference.
 * screenCodeFor searches the item table by menu name and index.
 */
#include "app/frame/MenuTable.h"

namespace frame {

const std::vector<MenuGroup> &screenMenus()
{
    // A function-local static, so the vector is built on the first call and the returned reference
    // stays valid for the rest of the program.
    static const std::vector<MenuGroup> menus = {
        {QStringLiteral("mnusub01"), QStringLiteral("원사관리")},
        {QStringLiteral("mnusub02"), QStringLiteral("원단관리")},
    };
    return menus;
}

const std::vector<ScreenMenuItem> &screenMenuItems()
{
    static const std::vector<ScreenMenuItem> items = {
        {QStringLiteral("mnusub01"), 0, QStringLiteral("원사 입고반품 내역"), QStringLiteral("FKVQ0203")},
        {QStringLiteral("mnusub01"), 10, QStringLiteral("원사 입고 소요량 통보일지"), QStringLiteral("FKVQ0107_1")},
        {QStringLiteral("mnusub01"), 20, QStringLiteral("S/# 원사 입고반품 현황"), QStringLiteral("FKVQ0309")},
        {QStringLiteral("mnusub01"), 30, QStringLiteral("스타일 입출고 내역"), QStringLiteral("FKVQ0118")},
        {QStringLiteral("mnusub02"), 1, QStringLiteral("샘플 작업지시서 조회"), QStringLiteral("FKVQ0112")},
        {QStringLiteral("mnusub02"), 10, QStringLiteral("원단출고 내역"), QStringLiteral("FKVQ0308")},
        {QStringLiteral("mnusub02"), 20, QStringLiteral("출고 소요량 통보일지"), QStringLiteral("FKVQ0107")},
        {QStringLiteral("mnusub02"), 30, QStringLiteral("S/# 원단 출고반입 현황"), QStringLiteral("FKVQ0303")},
    };
    return items;
}

// A linear scan in table order where the first item matching both menu and index wins. An index in
// a gap, such as ("mnusub01", 5), falls through to the empty string.
QString screenCodeFor(const QString &menu, int index)
{
    for (const ScreenMenuItem &item : screenMenuItems()) {
        if (item.menu == menu && item.index == index)
            return item.screenCode;
    }
    return {};
}

const std::vector<QString> &windowMenuCaptions()
{
    // The captions follow the WindowMenuItem indexes 0 to 4.
    static const std::vector<QString> captions = {
        QStringLiteral("화면수직배열"), QStringLiteral("화면수평배열"), QStringLiteral("계단식배열"),
        QStringLiteral("바둑판식배열"), QStringLiteral("작업업무목록"),
    };
    return captions;
}

} // namespace frame
