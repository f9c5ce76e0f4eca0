#pragma once
// The code/name lookup window: a code box, a name box, which of the two is
// searched, the sort, the two-column grid and the initial-letter buttons.
#include "data/lookup/DicForm.h"

namespace QMOcx {
class cText;
}

namespace data::lookup {

class FrmDatadic : public DicForm {
    Q_OBJECT
public:
    explicit FrmDatadic(QWidget *parent = nullptr);

    QMOcx::cText *TxtCodeQry() const { return m_codeBox; }
    QMOcx::cText *TxtNameQry() const { return m_nameBox; }
    QRadioButton *OptFind(int index) const { return m_find[size_t(index)]; }
    // Selects a search option as a click does: the other box is disabled.
    void selectFind(int index);
    bool searchByName() const;

protected:
    void activated() override;
    void letterClicked(int index) override;
    void searchTyped() override;
    void sbDicSelect() override;

private:
    dic::CodeNameQuery query() const;
    BoundText codeNameSearchFromBoxes() const;
    void sbDicQuery(const BoundText &statement) { open(statement); }

    QMOcx::cText *m_codeBox;
    QMOcx::cText *m_nameBox;
    std::array<QRadioButton *, 2> m_find{};
};

} // namespace data::lookup
