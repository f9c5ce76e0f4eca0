#pragma once
// "스타일 입출고 내역": the customer's orders of a period per style, with
// style, buyer, person-in-charge and customer subtotals; a click on an order
// lists its yarns and fabrics, and a click on a yarn or a fabric its receipt
// lots or shipments.
#include "app/frame/InquiryScreen.h"
#include "app/screens/fkvq0118/DrillDown.h"
#include "app/screens/fkvq0118/Lookups.h"
#include "app/screens/fkvq0118/OrderFill.h"
#include "app/screens/fkvq0118/OrderQuery.h"

#include <array>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;

namespace QMOcx {
class cText;
class dDate;
class lTitle;
class xPanel;
} // namespace QMOcx

namespace services {
class CodeLookup;
}

namespace spread {
class Spread;
}

namespace fkvq0118 {

class FKVQ0118 : public frame::InquiryScreen {
    Q_OBJECT

public:
    explicit FKVQ0118(QWidget *parent = nullptr);
    ~FKVQ0118() override;

    // The conditions as the controls hold them now.
    Conditions conditions() const;
    // The keys the detail grids were last filled for; nothing before a drill-down.
    const std::optional<OrderKeys> &drillKeys() const { return m_drillKeys; }

    // Enter in a lookup field, and its button (or F9), as their handlers run them.
    void lookupEnter(LookupField field);
    void lookupButton(LookupField field);

    // Condition panel, row 1: period, person in charge, style.
    QMOcx::dDate *cFromDate = nullptr;
    QMOcx::dDate *cToDate = nullptr;
    QMOcx::cText *txtDIV_NAME = nullptr;
    QMOcx::cText *txtDIV_CODE = nullptr;      // hidden
    QMOcx::lTitle *lTitle3 = nullptr;         // "STYLE NO" or "대표 STYLE"
    QMOcx::cText *TXTSTYLE_NO = nullptr;
    QMOcx::cText *TXTMSTYLE_NO90 = nullptr;   // shown in 대표 mode
    QCheckBox *CHK_UNION = nullptr;           // 대표
    QMOcx::cText *TXTSTYLE_NO901 = nullptr;   // hidden: the representative order the query sends
    QMOcx::cText *TXTMSTYLE_NO901 = nullptr;  // hidden; only ever emptied
    // Row 2: buyer, fabric class.
    QMOcx::cText *TXTBUY_NAME = nullptr;
    QMOcx::cText *TXTBUY_CODE = nullptr;      // hidden
    QComboBox *cboTG_Gubun1 = nullptr;        // fabric class names
    QComboBox *cboTG_Gubun = nullptr;         // hidden codes
    QMOcx::cText *txtCust_NAME = nullptr;     // hidden; stays empty
    QMOcx::cText *TxtTeam_NAME = nullptr;     // hidden; stays empty
    QMOcx::cText *TxtTeam_CODE = nullptr;     // hidden; stays empty

    QMOcx::xPanel *xPanel1 = nullptr;
    QMOcx::xPanel *xPanel2 = nullptr;
    std::array<QGroupBox *, 5> Frame{};       // the five framed grids, 1 to 5
    spread::Spread *SS01 = nullptr;           // orders
    spread::Spread *SS02 = nullptr;           // yarns
    spread::Spread *SS03 = nullptr;           // yarn receipt lots
    spread::Spread *SS04 = nullptr;           // fabrics
    spread::Spread *SS05 = nullptr;           // fabric shipments

public slots:
    void sbForm_Default() override;
    void fnDataSSQuery() override;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildConditionPanel();
    void buildGridPanel();
    void Form_Resize();
    void fitGrids();
    void fitGrid(spread::Spread &grid);
    void sbTGComboFill();
    void CHK_UNION_Click();
    std::array<spread::Spread *, 5> grids() const { return {SS01, SS02, SS03, SS04, SS05}; }

    // The drill-down chain: a click on an order, a yarn or a fabric.
    void SS01_Click(int col, int row);
    void SS02_Click(int col, int row);
    void SS04_Click(int col, int row);
    DetailConditions detailConditions() const;
    bool SS02_SET();
    bool SS03_SET(int row);
    bool SS04_SET();
    bool SS05_SET(int row);
    bool fill(spread::Spread &grid, DetailGrid kind, const QString &procedure, const QStringList &arguments);

    void wireLookups();
    services::CodeLookup &lookup(LookupField field) const { return *m_lookups.at(size_t(field)); }
    // 거래처담당자 lists the customer's own people: without its code there is none.
    bool chargeManAllowed(LookupUse use);
    bool lookupsApplied();

    RowKeys m_rowKeys;                  // beside SS01: each row's keys, none for total rows
    std::optional<OrderKeys> m_drillKeys;
    Conditions m_queried;               // the conditions of the last query
    std::array<std::vector<double>, 5> m_layoutWidths; // each grid's column widths before any fit
    std::vector<services::CodeLookup *> m_lookups; // by LookupField, owned by their boxes
};

} // namespace fkvq0118
