/*
 * Opens the two lookup dialogs and builds the column list the multi-column one takes. Each dialog
 * function sets up a fresh dialog object, shows it, and only when the user did not cancel does it
 * bind the pick and, unless noTab, send a Tab to the dialog's caller window. Each function's work
 * runs as one ui::tryStep with gMsgTitle. sbDicColAdd writes one list element at the caller's
 * counter and then advances that counter, each of its three steps run separately.
 */
#include "app/services/CodeDic.h"

#include "app/frame/Globals.h"
#include "data/lookup/DicBind.h"
#include "data/lookup/clsDataDic.h"
#include "data/lookup/clsDataDic1.h"
#include "platform/ui/Services.h"
#include "platform/vb/Error.h"

namespace services {

namespace {

// Only an empty string takes the fallback; a string of spaces is kept as it is.
QString orDefault(const QString &value, const char *fallback)
{
    return value.isEmpty() ? QString::fromLatin1(fallback) : value;
}

} // namespace

DicResult fnCodeDic(const QString &caption, const QString &table, const QString &keyColumn,
                    const QString &nameColumn, const data::BoundText &condition, const QString &sort,
                    QObject *keyControl, const QString &title1, int16_t width1, const QString &title2,
                    int16_t width2, QObject *nameControl, bool noTab, const QString &hanType,
                    const QString &keyType, int16_t copyMode)
{
    // Changes only when the step reaches the cancel check or its end, so a step that stops earlier
    // returns Failed.
    DicResult result = DicResult::Failed;
    ui::tryStep(
        [&] {
            data::lookup::clsDataDic dic;
            dic.DicHanType(orDefault(hanType, "H"));
            dic.DicKeyType(orDefault(keyType, "C"));
            // Only 0 becomes 1; every other value, negative ones included, is passed unchanged.
            dic.Qtype(copyMode == 0 ? int16_t(1) : copyMode);
            dic.OptSort(sort);
            dic.Caption(caption);
            dic.SSColTitle(1, title1, width1);
            dic.SSColTitle(2, title2, width2);
            dic.Dictable(table);
            dic.DicColKey(keyColumn);
            dic.DicColName(nameColumn);
            dic.DicWhere(condition);
            dic.KeyControl(keyControl);
            // With a null nameControl the dialog's name control is never set.
            if (nameControl)
                dic.NameControl(nameControl);
            dic.ShowForm();
            // DicCancel is read after ShowForm returns; binding and the Tab happen only when it is
            // false.
            if (dic.DicCancel()) {
                result = DicResult::Cancelled;
                return;
            }
            dic.DicBindData();
            if (!noTab)
                data::lookup::sendTab(dic.callerWindow());
            result = DicResult::Picked;
        },
        frame::gMsgTitle);
    return result;
}

DicResult fnCodeDic1(const std::vector<DIC_ITEM> &items, const QString &caption, const QString &table,
                     const data::BoundText &fromWhere, const QString &sort, int16_t firstSearchColumn, bool noTab,
                     const QString &hanType, int16_t keyType, const std::optional<QString> &all)
{
    DicResult result = DicResult::Failed;
    ui::tryStep(
        [&] {
            // With no columns the step stops here before any dialog object exists, so the result
            // stays Failed.
            if (items.empty())
                vb::raise(vb::errSubscript, vb::standardDescription(vb::errSubscript));
            data::lookup::clsDataDic1 dic;
            dic.DicHanType(orDefault(hanType, "H"));
            dic.OptSort(sort);
            dic.Dictable(table);
            dic.DicWhere(fromWhere);
            dic.Caption(caption);
            dic.Ktype(keyType);
            // The same counter is handed to every AddItem call; this function never advances it
            // itself.
            int16_t counter = 0;
            for (const DIC_ITEM &item : items)
                dic.AddItem(counter, item.ColName, item.TitleName, item.FieldType, item.TitleSize, item.DecSize,
                            item.ConName, item.CaseName, item.ReturnChk);
            // Each item's position in the list is paired with its ListIndex, in list order.
            for (size_t i = 0; i < items.size(); ++i)
                dic.SortComboAdd(int16_t(i), items[i].ListIndex);
            dic.SelectItem(firstSearchColumn);
            dic.ShowForm(all);
            if (dic.DicCancel()) {
                result = DicResult::Cancelled;
                return;
            }
            dic.DicBindData();
            if (!noTab)
                data::lookup::sendTab(dic.callerWindow());
            result = DicResult::Picked;
        },
        frame::gMsgTitle);
    return result;
}

void sbDicColAdd(std::vector<DIC_ITEM> &items, const QString &ColName, const QString &FieldType,
                 const QString &TitleName, int16_t TitleSize, int16_t DecSize, int16_t &counter, QObject *ConName,
                 int16_t ListIndex, const QString &CaseName, bool ReturnChk)
{
    // The list is resized to the clamped counter plus one, e.g. counter 3 gives 4 elements and
    // drops any beyond index 3; a negative counter counts as 0 and gives 1 element.
    ui::tryStep([&] { items.resize(size_t(std::max<int16_t>(counter, 0)) + 1); }, frame::gMsgTitle);
    ui::tryStep(
        [&] {
            DIC_ITEM &item = items.at(size_t(std::max<int16_t>(counter, 0)));
            // The braced values follow DIC_ITEM's member order, which differs from this function's
            // parameter order.
            item = {ConName, ColName, FieldType, TitleName, TitleSize, DecSize, ReturnChk, CaseName, ListIndex};
        },
        frame::gMsgTitle);
    ui::tryStep(
        [&] {
            // At 32767 the overflow is raised instead of incrementing, so counter stays at 32767.
            if (counter == INT16_MAX)
                vb::raise(vb::errOverflow, vb::standardDescription(vb::errOverflow));
            ++counter;
        },
        frame::gMsgTitle);
}

} // namespace services
