#pragma once
// The row search and replace window "쉬트 검색": finds a text in the grid's
// active column up or down, or replaces it once or throughout. Modal, one
// window per opening, so its find and replace rows start afresh each time.
#include "controls/grid/RowSearch.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace QMOcx {

class RowFind : public QDialog {
    Q_OBJECT
public:
    explicit RowFind(spread::SpreadModel &SS, QWidget *parent = nullptr);

    // "A": the OK command runs when the window shows, and closes without asking when nothing is found.
    QString FindMode;
    void find_data(const QString &text);

    // The commands, as the buttons run them.
    void findUp();
    void findDown();
    void ok();
    void replaceNext();
    void setReplaceMode(bool replace);

    QLineEdit *txtfind_data() const { return m_find; }
    QLineEdit *Text1() const { return m_replacement; }
    QCheckBox *chkFind() const { return m_chkFind; }
    QPushButton *okButton() const { return m_ok; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    // False (and a message) when the search box is empty.
    bool haveText();

    RowSearch m_search;
    QLineEdit *m_find;
    QLineEdit *m_replacement;
    QCheckBox *m_chkFind;
    QPushButton *m_ok;
    bool m_activated = false;
};

} // namespace QMOcx
