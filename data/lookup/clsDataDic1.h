#pragma once
// The caller's handle on one multi-column lookup: the caller adds its result
// columns and offers some of them as search columns, shows the window
// modally and has the picked row's values written into its controls (or into
// a row of its grid). The member table keeps the interface's order.
#include "data/BoundText.h"
#include "data/lookup/DicHandle.h"
#include "data/lookup/FrmDatadic1.h"

#include <QObject>
#include <QPointer>
#include <memory>
#include <optional>

namespace data::lookup {

class clsDataDic1 : public DicHandle<FrmDatadic1> {
public:
    static constexpr const char *kClassId = "{B9F65CEE-3422-46DD-BC84-AEAAC94AA4BA}";
    static constexpr const char *kProgId = "QMDll_osta.clsDataDic1";
    static constexpr const char *kInterfaceId = "{66C0CE1F-BBDE-433C-B19B-1CEF16821880}";

    clsDataDic1();
    ~clsDataDic1() override;
    QString typeName() const override { return QStringLiteral("clsDataDic1"); }

    // all: the statement suffix of the "All" mode, or nothing.
    void ShowForm(const std::optional<QString> &all = std::nullopt);
    void DicBindData();
    void DicBindSS();
    void SSControl(com::ObjectRef grid);
    void DicSSRow(int32_t row) { m_ssRow = row; }
    // DicWhere here is everything after the select list, from "from" on, with its values.
    void Ktype(int16_t type) { m_ktype = type; }
    void Qtype(int16_t type) { m_qtype = type; }
    void AddItem(int16_t &Index, const QString &ColName, const QString &TitleName, const QString &FieldType,
                 int16_t TitleSize, int16_t DecSize, QObject *ConName = nullptr, const QString &CaseName = {},
                 bool ReturnChk = false);
    void SortComboAdd(int16_t Index, int16_t ListIndex);
    void SelectItem(int16_t QryNum);
    void AddSSItem(int16_t &Index, const QString &ColName, const QString &TitleName, const QString &FieldType,
                   int16_t TitleSize, int16_t DecSize, int16_t ColNo = 0, const QString &CaseName = {},
                   bool ReturnChk = false);
    void SortComboSSAdd(int16_t Index, int16_t ListIndex);
    void SelectSSItem(int16_t QryNum);

    // The window the dialog was shown over, where a pick's Tab goes.
    QWidget *callerWindow() const { return m_shownOver; }

private:
    void registerMembers();
    // The item number behind an entry of the search-column list; 381 for no such entry.
    int itemOfEntry(int entry);
    void insertEntry(int16_t index, int16_t listIndex, const QString &title);

    com::ObjectRef m_callerGrid;
    int32_t m_ssRow = 0;
    int16_t m_ktype = 0;
    int16_t m_qtype = 0;
};

} // namespace data::lookup
