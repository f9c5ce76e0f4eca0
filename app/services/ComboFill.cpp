#include "app/services/ComboFill.h"

#include "app/frame/Globals.h"
#include "app/frame/Step.h"
#include "app/frame/SharedConnection.h"
#include "controls/entry/cText.h"
#include "data/clsDataModule.h"
#include "platform/ui/Services.h"
#include "platform/vb/Strings.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace services {

using frame::step;

namespace {

// Opens a statement on a new query object. A failure has been shown by the
// query object; the lists then stay empty without a second message.
std::shared_ptr<data::clsDataModule> opened(QString statement, const com::Args &values)
{
    std::shared_ptr<data::clsDataModule> query;
    bool ok = false;
    step([&] {
        query = frame::newBoundQuery();
        ok = query->OpenResult(statement, ado::adOpenKeyset, ado::adLockOptimistic, values);
    });
    return ok ? query : nullptr;
}

// A list whose first entry is "전체" means every entry while none is chosen;
// it says so, rather than showing an empty box that reads like "nothing".
void showAllWhileUnchosen(QComboBox &list)
{
    static const QString all = QStringLiteral("전체");
    list.setPlaceholderText(list.count() > 0 && list.itemText(0) == all ? all : QString());
}

} // namespace

void sbComboFill2(QComboBox &codeList, QComboBox &nameList, const QString &statement, const com::Args &values)
{
    // Filling is not a choice: the lists' selection events stay quiet.
    const QSignalBlocker codeQuiet(codeList), nameQuiet(nameList);
    auto query = opened(statement, values);
    step([&] {
        codeList.clear();
        nameList.clear();
    });
    step([&] {
        if (query && !query->Eof()) {
            for (; !query->Eof(); query->MoveNext()) {
                nameList.addItem(query->GData(1));
                codeList.addItem(query->GData(0));
            }
        }
    });
    // A combo box takes its first item as current; the lists start unchosen.
    codeList.setCurrentIndex(-1);
    nameList.setCurrentIndex(-1);
    showAllWhileUnchosen(nameList);
}

void sbComboFill(QComboBox &list, const QString &statement, const QString &firstEntry, const com::Args &values)
{
    const QSignalBlocker quiet(list);
    auto query = opened(statement, values);
    step([&] { list.clear(); });
    step([&] {
        if (query && !query->Eof()) {
            list.addItem(firstEntry);
            for (; !query->Eof(); query->MoveNext())
                list.addItem(query->GData(0));
        }
    });
    list.setCurrentIndex(-1);
    showAllWhileUnchosen(list);
}

int fnCodeName(QMOcx::cText &codeBox, QMOcx::cText &nameBox, const QString &table, const QString &keyColumn,
               const QString &nameColumn, int mode, const data::BoundText &extraCondition)
{
    QMOcx::cText &searched = mode == byCode ? codeBox : nameBox;
    QMOcx::cText &other = mode == byCode ? nameBox : codeBox;
    if (searched.Text().isEmpty()) {
        step([&] { other.putText(QString()); });
        return 0;
    }
    data::BoundText statement(QStringLiteral("SELECT DISTINCT %1, %2 FROM %3 WHERE %4 = ?")
                                  .arg(keyColumn, nameColumn, table, mode == byCode ? keyColumn : nameColumn),
                              {com::Variant(vb::Trim(searched.Text()))});
    statement.andAlso(extraCondition);
    auto query = opened(statement.text, statement.values);
    if (!query)
        return -1;
    int rows = 0;
    step([&] {
        if (query->Eof()) {
            other.putText(QString());
            if (!frame::gNoFocus)
                searched.setFocus();
            return;
        }
        rows = query->RowCount();
        codeBox.putText(query->GData(0));
        nameBox.putText(query->GData(1));
    });
    return rows;
}

} // namespace services
