#pragma once
// "원사 입고.반품 내역 조회": the customer's yarn receipts and returns over a
// period, grouped per style or per yarn with subtotal rows, and beside the
// list the storage blocks of a clicked receipt row.
#include "app/frame/InquiryScreen.h"
#include "app/services/CodeDic.h"
#include "app/services/ColumnAdd.h"
#include "app/services/LookupSetup.h"
#include "app/services/ReceiptDrillDown.h"
#include "app/screens/fkvq0203/ReceiptLookups.h"
#include "app/screens/fkvq0203/ReceiptQuery.h"

#include <array>

class QButtonGroup;
class QComboBox;
class QRadioButton;

namespace QMOcx {
class btnButton;
class cText;
class dDate;
class lTitle;
class xPanel;
} // namespace QMOcx

namespace spread {
class Spread;
}

namespace frame {
class FCFMAIN;
}

namespace services {
class CodeLookup;
}

namespace fkvq0203 {

class FKVQ0203 : public frame::InquiryScreen, public services::ReceiptDrillDownTarget {
    Q_OBJECT

public:
    explicit FKVQ0203(QWidget *parent = nullptr);
    ~FKVQ0203() override;

    // The drill-down mark: a screen that opens this one with its conditions
    // sets "FKVQ0107_1", and the next activation queries once.
    QString Tag() const { return m_tag; }
    void setTag(const QString &tag) { m_tag = tag; }

    // The conditions as the controls hold them now.
    Conditions conditions() const;

    // The options (grouping, order kind), the textile group and the sample
    // style keep their values. A condition that cannot be written is reported
    // and the others are still written.
    void takeDrillDown(frame::FCFMAIN &main, const services::ReceiptDrillDown &conditions,
                       const QString &opener) override;

    // Condition controls.
    QMOcx::dDate *cFromDate = nullptr;
    QMOcx::dDate *cToDate = nullptr;
    QMOcx::cText *TXTSTYLE_NO = nullptr;
    QMOcx::cText *TXTPO_NO = nullptr;      // hidden: PO number of the picked style
    QMOcx::cText *txtCust_NAME = nullptr;  // hidden
    QComboBox *cboTG_Gubun1 = nullptr;     // 원단분류 names
    QComboBox *cboTG_Gubun = nullptr;      // hidden codes
    QMOcx::cText *TXTCM = nullptr;
    QMOcx::cText *TXTNUM = nullptr;
    QMOcx::lTitle *lTitle28 = nullptr;     // hidden title of TxtSmp_Style
    QMOcx::cText *TxtSmp_Style = nullptr;  // hidden
    std::array<QRadioButton *, 3> OPTR{};
    QComboBox *CBOYNAME = nullptr;         // 선염구분 names
    QComboBox *CBOYCODE = nullptr;         // hidden codes
    QMOcx::cText *TXTCOLOR = nullptr;
    QMOcx::cText *TXTMI = nullptr;
    QMOcx::cText *TXTETC = nullptr;
    QMOcx::btnButton *CMD_EXCEL = nullptr;
    std::array<QRadioButton *, 2> OPTSTYLE{};
    QMOcx::cText *txtDIV_NAME = nullptr;
    QMOcx::cText *txtDIV_CODE = nullptr;   // hidden
    QMOcx::cText *TXTBUY_NAME = nullptr;
    QMOcx::cText *TXTBUY_CODE = nullptr;   // hidden
    QMOcx::cText *TXTLOT_NO = nullptr;

    QMOcx::xPanel *xPanel1 = nullptr;
    QMOcx::xPanel *xPanel2 = nullptr;
    spread::Spread *SS = nullptr;  // the list
    spread::Spread *SS1 = nullptr; // storage blocks of the clicked row

public slots:
    void sbForm_Default() override;
    void Data_Query() override;
    void Data_Insert() override;
    void fnDataSSQuery() override;
    // The style lookup: the typed style resolved, then the style dialog.
    void Data_Find() override;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void clearResult() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildConditionPanel();
    void buildResultPanel();
    void sbComboInit();
    void sbGridLayout();
    void OPTSTYLE_Click();
    void SS_Click(int col, int row);
    void Form_Resize();
    // The list's columns across its width, its figures and row numbers whole.
    void fitResultColumns();
    // The block list's one column across its width, its names whole.
    void fitBlockColumn();
    Layout layout() const;

    // The lookups (FKVQ0203Lookups.cpp).
    void sbForm_DicInit();
    void wireLookups();
    LookupContext lookupContext() const;
    services::LookupRun buyerRun(services::LookupUse use, const QString &typed) const;
    services::LookupRun chargeManRun(services::LookupUse use, const QString &typed) const;
    services::DicResult findStyle();
    services::DicResult styleDialog(const data::BoundText &fromWhere);
    bool resolveStyle();
    // Runs write, which fills STYLE NO and its order together, as the
    // lookup's own write rather than an edit.
    void writeStyle(const std::function<void()> &write);
    bool styleApplied();
    services::DicResult yarnLookup(YarnLookup lookup);
    bool customerMissingForChargeMan();
    bool lookupsApplied();

    std::vector<services::DIC_ITEM> DIC_STYLE, DIC_CM, DIC_NUM, DIC_MI, DIC_COLOR, DIC_ETC;
    services::CodeLookup *m_buyerLookup = nullptr;
    services::CodeLookup *m_chargeManLookup = nullptr;
    QString m_styleResolvedFor; // the trimmed style the order in TXTPO_NO was found for
    bool m_inLookup = false;    // a lookup runs: the focus it moves and the boxes it writes are not the user's

    QButtonGroup *m_order = nullptr;
    QButtonGroup *m_grouping = nullptr;
    std::vector<services::SS_FIELD> m_columns;
    int16_t m_columnCount = 0;
    std::vector<double> m_layoutWidths; // the list's column widths before any fit
    QString m_tag;
};

} // namespace fkvq0203
