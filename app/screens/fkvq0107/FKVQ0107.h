#pragma once
// "일 (S/#) 출고소요량 통보일지 조회": for a notice day, what fabric each of
// the customer's orders still has to ship at each step and what has shipped,
// lot by lot, with "계", "소계", "바이어계" and "거래처계" rows and the grand
// total under the grid; printable as the notice, and a row as its own report.
#include "app/screens/fkvq0107/NoticeLookups.h"
#include "app/screens/fkvq0107/NoticeQuery.h"
#include "app/screens/notice/NoticeScreen.h"

#include <vector>

class QRadioButton;

namespace QMOcx {
class cFloat;
}
namespace services {
class CodeLookup;
}

namespace fkvq0107 {

class FKVQ0107 : public notice::NoticeScreen {
    Q_OBJECT

public:
    explicit FKVQ0107(QWidget *parent = nullptr);
    ~FKVQ0107() override;

    // The conditions as the controls hold them now.
    Conditions conditions() const;
    services::CodeLookup &lookup(LookupField field) const;

    QComboBox *CBOTG_NAME = nullptr; // 원단분류 names
    QComboBox *CBOTG_CODE = nullptr; // hidden codes
    QMOcx::cText *TxtOut_Name = nullptr;
    QMOcx::cText *TxtOut_Com = nullptr;
    QMOcx::cFloat *txtCHIM_CNT = nullptr;
    QMOcx::cText *TXTTF_NAME = nullptr;
    QMOcx::cText *TXTTF_CODE = nullptr;
    QMOcx::cText *TXTTFS_NAME = nullptr;
    QMOcx::cText *TXTTFS_CODE = nullptr;
    QMOcx::cText *TXTYARN_GUBUN = nullptr;
    QMOcx::cText *TxtCombo = nullptr;
    QWidget *SSPanel1 = nullptr; // hidden: quantities, never amounts
    QRadioButton *OPTK = nullptr;
    QRadioButton *OPTS = nullptr;

public slots:
    void Data_Print() override;
    void fnDataSSQuery() override;

protected:
    void buildConditions(services::ConditionPanel &frame) override;
    void fillCombos() override;
    void defineColumns() override;
    void SS_DblClick(int col, int row) override;

private:
    void sbQueryNotice();
    void sbPrintStyleDetail(int row);
    void buildThirdRow();

    // Lookups (FKVQ0107Lookups.cpp).
    void wireLookups();
    LookupContext lookupContext() const;
    bool chargeNameAllowed(services::LookupUse use);

    std::vector<services::CodeLookup *> m_lookups;
};

} // namespace fkvq0107
