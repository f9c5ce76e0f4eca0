#pragma once
// "거래처 원단 출고 조회": the customer's fabric shipments of a period as
// totals, grouped by up to six levels the user chooses, closed by a "합  계"
// row; after a query a value filter stands over the header of every used
// level, and a pick there runs the same statement again limited to the picks.
#include "app/frame/InquiryScreen.h"
#include "app/screens/fkvq0308/GroupStatement.h"

#include <array>
#include <optional>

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

namespace fkvq0308 {

class FKVQ0308 : public frame::InquiryScreen {
    Q_OBJECT

public:
    explicit FKVQ0308(QWidget *parent = nullptr);
    ~FKVQ0308() override;

    // The conditions and grouping choices as the controls hold them now.
    GroupRequest request() const;
    // "추가" after a reset and while a query runs, "조회" once a result is shown.
    const QString &state() const { return m_state; }
    // The grouped statement last run, without the filters.
    const std::optional<GroupStatement> &lastStatement() const { return m_last; }

    // True when the query may run: 오더량 only with 콤보명 (else the user is told).
    bool fnCheckOrderQty();
    // A pick in the value filter of a level.
    void CBOGUBUN1_Click(int level);
    void CMD_EXCEL_Click();

    QMOcx::dDate *FROMDATE = nullptr;
    QMOcx::dDate *TODATE = nullptr;
    std::array<QRadioButton *, 3> OPTR{};          // 본작업, 샘플, 전체
    std::array<QComboBox *, kLevelCount> CBOGUBUN{};  // grouping levels
    std::array<QComboBox *, kLevelCount> CBOGUBUN1{}; // value filters over the header cells
    QMOcx::btnButton *CMD_EXCEL = nullptr;
    // The customer pair, hidden: the code the statements are limited to and
    // its name, with their label.
    QMOcx::lTitle *lTitle13 = nullptr;
    QMOcx::cText *TxtCust_CODE = nullptr;
    QMOcx::cText *txtCust_NAME = nullptr;

    QMOcx::xPanel *xPanel1 = nullptr;
    QMOcx::xPanel *xPanel2 = nullptr;
    spread::Spread *SS = nullptr;

public slots:
    void sbForm_Default() override;
    void Data_Query() override;
    void Data_Insert() override;
    void fnDataSSQuery() override;

protected:
    void Form_Load() override;
    void clearResult() override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildConditionPanel();
    void buildResultPanel();
    void sbGroupComboInit();
    void fillLevelFilters(const GroupStatement &statement);
    bool sbShowGroupGrid(const services::Statement &statement);
    void showFilterHeaders();
    void placeFilterCombos();
    // Row numbers shown whole, then the filters placed over their header cells.
    void arrangeHeaders();
    void Form_Resize();

    QButtonGroup *m_work = nullptr;
    QString m_state;
    std::optional<GroupStatement> m_last;
    int m_orderQtyLevel = 0;
    bool m_filling = false; // the filter lists are being written: their changes are no picks
    // The levels whose filter the last result shows, where its column is in view.
    std::array<bool, kLevelCount> m_filterListed{};
};

} // namespace fkvq0308
