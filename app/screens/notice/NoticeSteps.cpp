// The steps both notice screens take alike: the boxes that belong to a
// customer, the STYLE NO box's customer check, and the checks before and the
// result after a query.
#include "app/screens/notice/NoticeScreen.h"

#include "app/frame/Globals.h"
#include "app/frame/Step.h"
#include "app/frame/uitools/DateChecks.h"
#include "app/frame/uitools/InputForm.h"
#include "app/grid/SheetLayout.h"
#include "app/grid/SheetServices.h"
#include "app/screens/notice/NoticeTip.h"
#include "app/services/CodeLookup.h"
#include "controls/entry/cText.h"
#include "controls/entry/dDate.h"
#include "platform/ui/Services.h"
#include "platform/vb/Strings.h"

namespace notice {

using frame::step;
using vb::Trim;

namespace {

bool ask(const QString &title, const QString &text) { return gridkit::sheetMessage(3, 2, title, text); }
void tell(const QString &title, const QString &text) { gridkit::sheetMessage(1, 1, title, text); }

} // namespace

void NoticeScreen::TxtCust_CODE_Change()
{
    // Style and person in charge belong to a customer.
    for (QMOcx::cText *box : {TXTSTYLE_NO, TXTPO_NO, txtDIV_CODE, txtDIV_NAME})
        step([&] { box->putText(QString()); });
}

bool NoticeScreen::fnCheckCustForStyle()
{
    if (!Trim(custCode()).isEmpty() && !Trim(txtCust_NAME->Text()).isEmpty())
        return true;
    ui::services().messageBox(QStringLiteral("STYLE NO를 입력하려면 업체가 먼저 입력되어야 합니다.     "),
                              QStringLiteral("입력 확인"), ui::Icon::Information);
    TXTSTYLE_NO->putText(QString());
    TXTPO_NO->putText(QString());
    // The customer boxes are hidden, so the focus stays in the style box the
    // check was asked from rather than going wherever the message left it.
    TXTSTYLE_NO->setFocus();
    return false;
}

bool NoticeScreen::noticeQueryAllowed(const std::vector<services::CodeLookup *> &lookups)
{
    const QString queryTitle = QStringLiteral("조회 확인");
    if (!frame::fnIsDate(Trim(NOWDate->Text()))) {
        tell(QStringLiteral("조회일자 확인"), QStringLiteral("일자가 입력되지 않았거나, 잘못 입력되었습니다.\r\n"
                                                        "확인하여 다시 입력하여 주십시오.\r\n\r\n"
                                                        "※ 형식 : YYYY/MM/DD (예:2000/01/01)"));
        return false;
    }
    if (queried() && !ask(queryTitle, QStringLiteral("조회된 데이타가 있습니다.\r\n다시 조회를 하시겠습니까?")))
        return false;
    // The customer code counts as a condition: only without it is everything asked for.
    const QStringList unfilled = {QStringLiteral("NOWDate"), gridkit::controlName(QStringLiteral("txtSS_MOVE_GO"), 0),
                                  gridkit::controlName(QStringLiteral("txtSS_MOVE_MAX"), 0),
                                  gridkit::controlName(QStringLiteral("txtSS_MOVE_NOW"), 0)};
    if (Trim(custCode()).isEmpty() && !frame::fnIsInputFilled(*this, unfilled)
        && !ask(queryTitle, QStringLiteral("입력된 조회조건이 없습니다.\r\n모든 데이타를 조회 하시겠습니까?")))
        return false;
    return services::lookupsApplied(lookups);
}

void NoticeScreen::showNoticeOutcome(int64_t records, int64_t lines, quint32 startTick)
{
    auto &ui = ui::services();
    QString tip = QStringLiteral("없음");
    if (!queried()) {
        step([&] { gridkit::sbSS_MOVE_ROWS(m_sheet, 1); });
        tell(QStringLiteral("조회된 데이타가 없습니다."), QStringLiteral("조회조건을 다시한번 확인하여 주십시오."));
    } else {
        tip = resultTip(NOWDate->Text(), ui.now(), records, lines, qint64(ui.tickCount() - startTick));
    }
    step([&] { setResultTip(tip); });
}

} // namespace notice
