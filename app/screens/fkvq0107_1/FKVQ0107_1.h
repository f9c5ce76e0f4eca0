#pragma once
// "일 (S/#) 원사입고 소요량 통보일지 조회": for a notice day, what yarn each of
// the customer's orders still needs and what has arrived, by buyer, style,
// yarn and lot, with "계", "소계" and "바이어계" rows and the grand total
// under the grid; printable as the notice, and a row leads to the yarn
// receipt list (LOT NO) or to the row's report (any other column).
#include "app/screens/fkvq0107_1/NoticeQuery.h"
#include "app/screens/fkvq0107_1/NoticeLookups.h"
#include "app/screens/notice/NoticeScreen.h"
#include "app/services/CodeDic.h"
#include "app/services/CodeLookup.h"
#include "app/services/ReceiptDrillDown.h"

#include <vector>

namespace fkvq0107_1 {

class FKVQ0107_1 : public notice::NoticeScreen {
    Q_OBJECT

public:
    explicit FKVQ0107_1(QWidget *parent = nullptr);
    ~FKVQ0107_1() override;

    // The conditions as the controls hold them now.
    Conditions conditions() const;
    // What a double-click on the LOT NO cell of row hands the receipt list.
    services::ReceiptDrillDown drillDownOf(int row) const;

    // A code/name field: 바이어, 사종, 번수, STYLE NO or 담당자.
    services::CodeLookup &lookup(Lookup field) const { return *m_lookups.at(size_t(field)); }
    // COLOR, MELANGE or 기타명칭: the multi-column list of the customer's yarns.
    void yarnAttributeLookup(QMOcx::cText *box);

    QComboBox *CBOYNAME = nullptr; // 선염구분 names
    QComboBox *CBOYCODE = nullptr; // hidden codes
    QMOcx::cText *txtYARN_GROUP = nullptr;
    QMOcx::cText *txtYARN_GROUP1 = nullptr; // hidden: the confirmed 사종
    QMOcx::cText *txtTHICK_NAME = nullptr;
    QMOcx::cText *txtTHICK_CODE = nullptr;  // hidden: the confirmed 번수
    QMOcx::cText *TXTMI = nullptr;
    QMOcx::cText *TXTCOLOR = nullptr;
    QMOcx::cText *TXTETC = nullptr;

public slots:
    void Data_Print() override;
    void fnDataSSQuery() override;

protected:
    void buildConditions(services::ConditionPanel &frame) override;
    void fillCombos() override;
    void sbForm_DicInit() override;
    void defineColumns() override;
    void SS_DblClick(int col, int row) override;

private:
    void sbQueryNotice();
    void drillDown(int row);
    void sbPrintStyleDetail(int row);

    // Lookups (FKVQ0107_1Lookups.cpp).
    void wireLookups();
    LookupContext lookupContext() const;
    bool fnCheckYarnGroup();

    std::vector<services::CodeLookup *> m_lookups; // in the order of Lookup
    std::vector<services::DIC_ITEM> m_colourItems, m_otherItems, m_melangeItems;
};

} // namespace fkvq0107_1
