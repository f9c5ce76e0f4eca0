#pragma once
// What both lookup dialogs and their objects share, once per process: the
// table, the columns, the condition, the outcome and the picked values. Only
// one lookup can therefore be open at a time; LookupSession enforces it.
#include "data/BoundText.h"
#include "platform/com/Dispatch.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <vector>

namespace data {

// One result column of the multi-column lookup.
struct DicItem {
    QPointer<QObject> ConName; // the control that receives the picked value; may be none
    QString ColName;
    QString FieldType;      // "F": a number column
    QString TitleName;
    int16_t TitleSize = 0;
    int16_t DecSize = 0;
    bool ReturnChk = false;
    QString CaseName;       // when set, the column is selected as CaseName as ColName
};

// One result column of the multi-column lookup in grid mode.
struct DicSSItem {
    QString ColName;
    QString FieldType;
    QString TitleName;
    int16_t TitleSize = 0;
    int16_t DecSize = 0;
    int16_t ColNo = 0;      // column of the caller's grid; 0: none
    bool ReturnChk = false;
    QString CaseName;
};

struct LookupState {
    QString DicColKey;  // in: the code column; out: the picked code
    QString DicColName; // in: the name column; out: the picked name
    QString Dictable;
    BoundText DicWhere;
    bool DicCancel = true;
    QString DicHanType; // written, never read
    QString ShowSql;
    bool gridMode = false;
    std::vector<DicItem> items;
    std::vector<DicSSItem> ssItems;
    std::vector<com::Variant> picked;
    bool open = false; // a lookup dialog is showing
};

LookupState &lookupState();

// Held while a lookup dialog is shown. A second lookup while one is open
// would overwrite the first one's table, condition and outcome, so it raises.
class LookupSession {
public:
    LookupSession();
    ~LookupSession();
    LookupSession(const LookupSession &) = delete;
    LookupSession &operator=(const LookupSession &) = delete;
};

} // namespace data
