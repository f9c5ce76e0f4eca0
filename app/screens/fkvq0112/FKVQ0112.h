#pragma once
// "샘플 작업지시서 조회": the customer's sample work orders received in a
// period, narrowed by team, buyer, division, contact, file number,
// consultant, status, yarn kind and fabric classes, in one grid that ends
// with "소계" and "년계"; sortable by a header click, printable as a list.
#include "app/frame/InquiryScreen.h"
#include "app/screens/fkvq0112/SampleLookups.h"
#include "app/screens/fkvq0112/SampleQuery.h"

#include <vector>

class QComboBox;

namespace QMOcx {
class cText;
class dDate;
class xPanel;
} // namespace QMOcx

namespace spread {
class Spread;
}

namespace services {
class CodeLookup;
}

namespace fkvq0112 {

class FKVQ0112 : public frame::InquiryScreen {
    Q_OBJECT

public:
    explicit FKVQ0112(QWidget *parent = nullptr);
    ~FKVQ0112() override;

    // A lookup field at work, e.g. its Enter as the key handler runs it.
    services::CodeLookup &lookup(LookupField field) const;
    void lookupEnter(LookupField field);

    // The conditions as the controls hold them now.
    Conditions conditions() const;
    // The header sort's direction: 1 descending, 0 ascending.
    int sortDirection() const { return m_sortDirection; }

    // Row 1: period, sales team, buyer, division.
    QMOcx::dDate *FromDate = nullptr;
    QMOcx::dDate *ToDate = nullptr;
    QMOcx::cText *TxtTeam_NAME = nullptr;
    QMOcx::cText *TxtTeam_CODE = nullptr;  // hidden
    QMOcx::cText *TXTBUY_NAME = nullptr;
    QMOcx::cText *TXTBUY_CODE = nullptr;   // hidden
    QMOcx::cText *txtDIV_NAME = nullptr;
    QMOcx::cText *txtDIV_CODE = nullptr;   // hidden
    // Row 2: contact, file number, consultant, status.
    QMOcx::cText *TxtCHARGE_MAN = nullptr;
    QMOcx::cText *TxtCHARGE_CODE = nullptr; // hidden
    QMOcx::cText *TXTSTYLE_NO = nullptr;
    QMOcx::cText *TXTSTYLE_NO1 = nullptr;   // hidden
    QMOcx::cText *TXTTALK_NAME = nullptr;
    QMOcx::cText *TXTTALK_MAN = nullptr;    // hidden
    QComboBox *CBOSMP_STATUS1 = nullptr;    // status names
    QComboBox *CBOSMP_STATUS = nullptr;     // hidden codes
    // Row 3: yarn kind, fabric group, middle and small class.
    QMOcx::cText *TXTYARN_GUBUN = nullptr;
    QComboBox *cboTG_Gubun1 = nullptr;      // fabric group names
    QComboBox *cboTG_Gubun = nullptr;       // hidden codes
    QMOcx::cText *TXTTF_NAME = nullptr;
    QMOcx::cText *TXTTF_CODE = nullptr;     // hidden
    QMOcx::cText *TXTTFS_NAME = nullptr;
    QMOcx::cText *TXTTFS_CODE = nullptr;    // hidden
    QMOcx::cText *txtCust_NAME = nullptr;   // hidden; only ever emptied

    QMOcx::xPanel *xPanel1 = nullptr;
    QMOcx::xPanel *xPanel2 = nullptr;
    spread::Spread *SS = nullptr;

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
    void buildResultPanel();
    void sbComboInit();
    void sbGridClear();
    void SS_Click(int col, int row);
    void Form_Resize();
    // The list's columns fitted to the grid from their layout, figures whole.
    void fitColumns();

    void wireLookups();
    LookupContext lookupContext() const;
    bool contactAllowed(services::LookupUse use);

    int m_sortDirection = 0;
    std::vector<services::CodeLookup *> m_lookups; // in the order of LookupField
    std::vector<double> m_layoutWidths;            // the list's column widths before any fit
};

} // namespace fkvq0112
