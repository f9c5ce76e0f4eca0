#pragma once
// The style-number report screen: one style's lines as a report in the
// screen's own viewer. One class serves two menu entries, told apart by
// their Instance (yarn receipts and returns, fabric shipments per combo).
#include "app/frame/InquiryScreen.h"
#include "app/screens/fkvq0309/StyleReportRequest.h"

#include <array>

class QCheckBox;
class QTextEdit;

namespace QMOcx {
class cText;
class dDate;
class lTitle;
class xPanel;
} // namespace QMOcx

namespace report {
class ReportViewer;
}

namespace services {
class CodeLookup;
}

namespace spread {
class Spread;
}

namespace fkvq0309 {

class StyleReportScreen : public frame::InquiryScreen {
    Q_OBJECT

public:
    StyleReportScreen(const Instance &instance, QWidget *parent = nullptr);
    ~StyleReportScreen() override;

    const Instance &instance() const { return m_instance; }
    // Whether a query has put a report into the viewer since the last reset.
    bool reportShown() const { return m_rptShown; }
    Conditions conditions() const;
    // The STYLE NO lookup at work: its button, keys and Enter.
    services::CodeLookup &styleLookup() const { return *m_styleLookup; }

    QMOcx::xPanel *xPanel1 = nullptr;
    QMOcx::lTitle *lTitle1 = nullptr;
    QMOcx::dDate *FROMDate = nullptr;
    QMOcx::dDate *TODATE = nullptr;
    QCheckBox *Check3 = nullptr;           // 전기간
    QMOcx::cText *txtCust_NAME = nullptr;  // hidden: the customer's name
    QMOcx::cText *TxtCust_CODE = nullptr;  // hidden: the signed-in customer's code
    QMOcx::cText *TXTSTYLE_NO = nullptr;
    QMOcx::cText *TXTPO_NO = nullptr;      // hidden: PO number of the picked style
    QCheckBox *Check1 = nullptr;           // 전체보기
    QCheckBox *CHK_UNION = nullptr;        // 대표
    report::ReportViewer *CRViewer1 = nullptr;

    // Left under the viewer from an earlier layout: nothing fills them.
    QMOcx::xPanel *xPanel2 = nullptr;
    spread::Spread *SS = nullptr;
    QMOcx::xPanel *xPanel3 = nullptr;
    std::array<QMOcx::lTitle *, 17> SSPanel{};
    std::array<QTextEdit *, 16> TXTORDER{};

public slots:
    void sbForm_Default() override;
    void Data_Print() override;
    void fnDataSSQuery() override;

protected:
    void Form_Load() override;
    void clearResult() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildConditionPanel();
    void buildLeftovers();
    void wireLookups();
    // The hidden customer code as the screen's customer is now; its change
    // brings the name with it.
    // The server's date as "YYYY/MM/DD"; empty when the query stops here.
    QString serverDate();

    const Instance m_instance;
    bool m_rptShown = false;
    services::CodeLookup *m_styleLookup = nullptr;
};

} // namespace fkvq0309
