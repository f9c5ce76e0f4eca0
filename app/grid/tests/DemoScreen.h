#pragma once
// The demo sheet on an inquiry screen of the main window, so that the main
// window's repeat timer drives it through sbSS_MOVE_AUTO.
#include "app/grid/tests/DemoSheet.h"

#include "app/frame/InquiryScreen.h"
#include "app/grid/ControlTag.h"
#include "app/grid/MoveBar.h"

namespace sheettest {

class DemoScreen : public frame::InquiryScreen {
    Q_OBJECT
public:
    explicit DemoScreen(QWidget *parent = nullptr)
        : InquiryScreen(QStringLiteral("FKVQ0107_1"), QStringLiteral("데모 시트"), parent)
        , demo(0, this)
    {
        resize(820, kPanelHeight / 15);
        gridkit::connectMoveBar(demo.sheet, this, {});
    }

    DemoSheet demo;
    int autoTicks = 0;

public slots:
    void sbSS_MOVE_AUTO()
    {
        ++autoTicks;
        gridkit::sbSS_MOVE_GO(demo.sheet, gridkit::tagOf(demo.sheet.scrollBar));
    }
};

} // namespace sheettest
