#pragma once
// The caller's handle on one code/name lookup: it loads the window at once,
// takes the settings, shows the window modally and writes the pick into the
// caller's code and name boxes (or a cell of the caller's grid). The member
// table keeps the interface's order, since callers bind to it early.
#include "data/BoundText.h"
#include "data/lookup/DicHandle.h"
#include "data/lookup/FrmDatadic.h"

#include <QObject>
#include <QPointer>
#include <memory>

namespace data::lookup {

class clsDataDic : public DicHandle<FrmDatadic> {
public:
    static constexpr const char *kClassId = "{6359D15E-53F7-4A87-A8E2-258911688576}";
    static constexpr const char *kProgId = "QMDll_osta.clsDataDic";
    static constexpr const char *kInterfaceId = "{1558C236-3FDB-4B1C-92DE-3426D15431BF}";

    clsDataDic();
    ~clsDataDic() override;
    QString typeName() const override { return QStringLiteral("clsDataDic"); }

    void ShowForm();
    void DicBindData();
    void DicBindSS();
    void KeyControl(QObject *control);
    void NameControl(QObject *control);
    void SSControl(com::ObjectRef grid);
    void DicSSKey(int32_t col) { m_ssKey = col; }
    void DicSSName(int32_t col);
    void DicSSRow(int32_t row) { m_ssRow = row; }
    void SSColTitle(int32_t Index, const QString &Title, int16_t Width);
    void DicColKey(const QString &column);
    QString DicColKey() const;
    void DicColName(const QString &column);
    QString DicColName() const;
    void DicKeyType(const QString &type) { m_keyType = type; }
    void Qtype(int16_t type) { m_qtype = type; }
    void Keytype(int16_t type) { m_keytype = type; }

    // The window the pick goes back to: the key box's, else the one the
    // dialog was shown over.
    QWidget *callerWindow() const;

private:
    void registerMembers();

    com::ObjectRef m_type;
    QPointer<QObject> m_keyControl;
    QPointer<QObject> m_nameControl;
    bool m_hasNameControl = false;
    com::ObjectRef m_callerGrid;
    int32_t m_ssKey = 0;
    int32_t m_ssName = 0;
    bool m_hasSSName = false;
    int32_t m_ssRow = 0;
    QString m_keyType;
    int16_t m_qtype = 0;
    int16_t m_keytype = 0;
    bool m_gridMarker = false;
};

} // namespace data::lookup
