#pragma once
// The multi-column lookup window: a search box, the search-column list, the
// sort, a grid with one column per item and the initial-letter buttons.
#include "data/lookup/DicForm.h"

class QComboBox;

namespace QMOcx {
class cText;
}

namespace data::lookup {

class FrmDatadic1 : public DicForm {
    Q_OBJECT
public:
    explicit FrmDatadic1(QWidget *parent = nullptr);

    QMOcx::cText *TxtQry() const { return m_search; }
    QComboBox *CboSort() const { return m_searchColumn; }
    // The "All" suffix, kept as the window's Tag.
    QString allSuffix() const { return m_all; }
    void setAllSuffix(const QString &suffix) { m_all = suffix; }

protected:
    void activated() override;
    void letterClicked(int index) override;
    void searchTyped() override;
    void sbDicSelect() override;

private:
    void sbDicColumns();
    void sbSSAddColumn(const QString &title, const QString &fieldType, int16_t titleSize, int16_t decSize, int &counter);
    dic::MultiQuery query() const;
    bool fnDicQuery(const std::function<BoundText(const dic::MultiQuery &)> &build);
    bool searchAsTyped();

    QMOcx::cText *m_search;
    QComboBox *m_searchColumn;
    QString m_all;
    std::vector<dic::DicColumn> m_columns;
};

} // namespace data::lookup
