// The grid control's member table for hosts that bind by name or dispatch id:
// the public variables, the pass-throughs to the grid (some renamed), the
// control's own properties and the methods, in interface order.
#include "controls/grid/sSpread.h"

#include "controls/entry/MemberTable.h"
#include "platform/spread/SpreadDispatch.h"
#include "platform/ui/Services.h"
#include "platform/vb/Error.h"

namespace QMOcx {

namespace {

using com::Args;
using com::Variant;

// The member's own type, which a pass-through converts the grid's value to.
enum class T { Bool, Long, Int, Double, Single, Text, Colour };

// Converts the grid's value to the member's declared type. Colour is treated like Long, and Single
// narrows the double to a float.
Variant as(T type, const Variant &v)
{
    switch (type) {
    case T::Bool:
        return Variant(v.toBool());
    case T::Long:
    case T::Colour:
        return Variant(v.toLong());
    case T::Int:
        return Variant(v.toInteger());
    case T::Double:
        return Variant(v.toDouble());
    case T::Single:
        return Variant(float(v.toDouble()));
    case T::Text:
        return Variant(v.toString());
    }
    return v;
}

// Returns a required argument. A missing or absent position raises error 449 with its standard
// description, and the call is abandoned.
const Variant &arg(const Args &a, size_t i)
{
    if (i >= a.size() || a[i].isMissing())
        vb::raise(449, vb::standardDescription(449));
    return a[i];
}
// True when an optional argument was passed and is not marked missing.
bool given(const Args &a, size_t i) { return i < a.size() && !a[i].isMissing(); }
// A present argument is read as a long and narrowed to int; an absent one becomes nullopt, which
// reaches the fill as "use the default".
std::optional<int> optionalInt(const Args &a, size_t i)
{
    return given(a, i) ? std::optional<int>(a[i].toLong()) : std::nullopt;
}

// Bit flags for a pass-through; RW has both bits, and pass tests each bit with &.
enum Access { R = 1, W = 2, RW = 3 };
// Marker meaning "take the next id from the counter" as opposed to a fixed dispatch id.
constexpr int kNextId = INT32_MIN; // the next dispatch id in order

// One grid member exposed on the control: the name hosts use, the grid member it maps to, the
// conversion, which of get and put exist, and the name, if any, marked changed after a put.
struct PassThrough {
    // The name hosts bind to.
    const char *name;
    // For example, AllowMultiblocks puts AllowMultiBlocks on the grid and MaxRowS puts MaxRows.
    const char *inner; // nullptr: the same name
    // The type the value is converted to in both directions.
    T type;
    // Without R the member has no getter; without W it has no setter. GrayColor reads GridColor,
    // and GridColor itself is write-only.
    int access;
    // Only puts mark a change, so read-only entries carry nullptr.
    const char *notify; // nullptr: none; "": the member's own name
    // A fixed id does not advance the counter, so the next entry takes the number it would
    // otherwise have had.
    int dispId = kNextId;
};

// In interface order up to the control's own members.
const PassThrough kPassThroughs[] = {
    {"Action", nullptr, T::Long, W, nullptr},
    {"ActiveCol", nullptr, T::Long, R, nullptr},
    {"ActiveRow", nullptr, T::Long, R, nullptr},
    {"AllowMultiblocks", "AllowMultiBlocks", T::Bool, RW, "AllowMultiBlocks"},
    {"AllowUserFormulas", nullptr, T::Bool, RW, ""},
    {"Appearance", nullptr, T::Long, RW, ""},
    {"ArrowsExitEditMode", nullptr, T::Bool, RW, ""},
    {"AutoCalc", nullptr, T::Bool, RW, ""},
    {"AutoClipboard", nullptr, T::Bool, RW, ""},
    {"AutoSize", nullptr, T::Bool, RW, ""},
    {"BackColor", nullptr, T::Colour, RW, nullptr, com::DISPID_BACKCOLOR},
    {"BackColorStyle", nullptr, T::Long, RW, ""},
    {"BlockMode", nullptr, T::Bool, RW, nullptr},
    {"BorderStyle", nullptr, T::Long, RW, ""},
    {"ButtonDrawMode", nullptr, T::Long, RW, ""},
    {"CellType", nullptr, T::Long, RW, nullptr},
    {"Clip", nullptr, T::Text, RW, nullptr},
    {"Col", nullptr, T::Long, RW, nullptr},
    {"Col2", nullptr, T::Long, RW, nullptr},
    {"ColHidden", nullptr, T::Bool, RW, nullptr},
    {"ColsFrozen", nullptr, T::Long, RW, ""},
    {"ColMerge", nullptr, T::Long, RW, ""},
    {"ColWidth", nullptr, T::Double, RW, nullptr},
    {"DataColCnt", nullptr, T::Long, R, nullptr},
    {"DataRowCnt", nullptr, T::Long, R, nullptr},
    {"DAutoCellTypes", nullptr, T::Bool, RW, ""},
    {"DisplayColHeaders", nullptr, T::Bool, RW, ""},
    {"DisplayRowHeaders", nullptr, T::Bool, RW, ""},
    {"EditEnterAction", nullptr, T::Long, RW, ""},
    {"EditMode", nullptr, T::Bool, RW, nullptr},
    {"EditModePermanent", nullptr, T::Bool, RW, ""},
    {"EditModeReplace", nullptr, T::Bool, RW, ""},
    {"Enabled", nullptr, T::Bool, RW, "", com::DISPID_ENABLED},
    {"FloatDefCurrencyChar", nullptr, T::Int, RW, nullptr},
    {"FloatDefDecimalChar", nullptr, T::Int, RW, nullptr},
    {"FloatDefSepChar", nullptr, T::Int, RW, nullptr},
    {"ForeColor", nullptr, T::Colour, RW, nullptr, com::DISPID_FORECOLOR},
    {"GrayAreaBackColor", nullptr, T::Colour, RW, ""},
    {"GrayColor", "GridColor", T::Colour, R, nullptr},
    {"GridColor", nullptr, T::Colour, W, ""},
    {"GridShowHoriz", nullptr, T::Bool, RW, ""},
    {"GridShowVert", nullptr, T::Bool, RW, ""},
    {"GridSolid", nullptr, T::Bool, RW, ""},
    {"IsBlockSelected", nullptr, T::Bool, R, nullptr},
    {"LockBackColor", nullptr, T::Colour, RW, nullptr},
    {"LockForeColor", nullptr, T::Colour, RW, nullptr},
    {"MaxRowS", "MaxRows", T::Long, RW, "MaxRows"},
    {"MaxCols", nullptr, T::Long, RW, ""},
    {"MoveActiveOnFocus", nullptr, T::Bool, RW, ""},
    {"NoBorder", nullptr, T::Bool, RW, ""},
    {"OperationMode", nullptr, T::Long, RW, ""},
    {"ProcessTab", nullptr, T::Bool, RW, ""},
    {"Protect", nullptr, T::Bool, RW, ""},
    {"ReDraw", nullptr, T::Bool, RW, ""},
    {"RetainSelBlock", nullptr, T::Bool, RW, ""},
    {"Row", nullptr, T::Long, RW, nullptr},
    {"Row2", nullptr, T::Long, RW, nullptr},
    {"RowsFrozen", nullptr, T::Long, RW, ""},
    {"RowMerge", nullptr, T::Long, RW, ""},
    {"RowHeaderDisplay", nullptr, T::Long, RW, ""},
    {"RowHeight", nullptr, T::Double, RW, nullptr},
    {"RowHidden", nullptr, T::Bool, RW, nullptr},
    {"ScrollBarExtMode", nullptr, T::Bool, RW, ""},
    {"ScrollBars", nullptr, T::Long, RW, ""},
    {"SelBackColor", nullptr, T::Colour, RW, ""},
    {"SelBlockCol", nullptr, T::Long, R, nullptr},
    {"SelBlockCol2", nullptr, T::Long, R, nullptr},
    {"SelBlockRow", nullptr, T::Long, R, nullptr},
    {"SelBlockRow2", nullptr, T::Long, R, nullptr},
    {"SelForeColor", nullptr, T::Colour, RW, ""},
    {"SelModeIndex", nullptr, T::Long, RW, nullptr},
    {"SelModeSelected", nullptr, T::Bool, RW, ""},
    {"UnitType", nullptr, T::Long, RW, ""},
    {"UserResize", nullptr, T::Long, RW, ""},
    {"UserColAction", nullptr, T::Long, RW, ""},
    {"Text", nullptr, T::Text, RW, nullptr, com::DISPID_VALUE},
    {"TypeFloatCurrencyChar", nullptr, T::Int, RW, nullptr},
    {"TypeHAlign", nullptr, T::Long, RW, nullptr},
    {"TypeVAlign", nullptr, T::Long, RW, nullptr},
    {"TypeNegRed", nullptr, T::Bool, RW, ""},
    {"Value", nullptr, T::Text, RW, nullptr},
};

// Pass-throughs that stand after the control's own first members.
const PassThrough kLaterPassThroughs[] = {
    {"ColHeaderDisplay", nullptr, T::Long, RW, ""},
    {"ColHeaderRows", nullptr, T::Long, RW, ""},
    {"IsCellSelected", nullptr, T::Bool, R, nullptr},
    {"TypeMaxEditLen", nullptr, T::Int, RW, nullptr},
    {"TypeComboBoxIndex", nullptr, T::Int, RW, ""},
    {"TypeComboBoxCurSel", nullptr, T::Int, RW, ""},
    {"TypeComboBoxCount", nullptr, T::Int, RW, ""},
    {"TypeComboBoxList", nullptr, T::Text, RW, nullptr},
    {"TypeFloatDecimalPlaces", nullptr, T::Int, RW, nullptr},
};

// Font attribute pass-throughs registered right after the control's own Font. SSLock maps to the
// grid's Lock.
const PassThrough kFontPassThroughs[] = {
    {"FontBold", nullptr, T::Bool, RW, nullptr},
    {"FontItalic", nullptr, T::Bool, RW, nullptr},
    {"FontName", nullptr, T::Text, RW, nullptr},
    {"FontSize", nullptr, T::Single, RW, nullptr},
    {"FontStrikethru", nullptr, T::Bool, RW, nullptr},
    {"FontUnderline", nullptr, T::Bool, RW, nullptr},
    {"SSLock", "Lock", T::Bool, RW, nullptr},
    {"SelLength", nullptr, T::Int, RW, nullptr},
    {"SelStart", nullptr, T::Int, RW, nullptr},
};

// Pass-throughs registered after the methods up to Swap_Col.
const PassThrough kTailPassThroughs[] = {
    {"TypeButtonText", nullptr, T::Text, RW, ""},
    {"SortBy", nullptr, T::Long, RW, ""},
    {"SortKey", nullptr, T::Long, RW, ""},
    {"SortKeyOrder", nullptr, T::Long, RW, ""},
};

} // namespace

// Registers every member in the order hosts expect. Properties and methods take ids from two
// separate counters in call order, so moving, adding or removing a call shifts the ids of every
// later member of that kind.
void sSpread::registerMembers()
{
    // The control's member table that every entry below is added to.
    ControlObject &m = members();
    // Property ids count up from here; only entries without a fixed id consume one.
    int nextProperty = 0x68030000;
    // The methods are numbered so that the fills keep the ids hosts know them by.
    int nextMethod = 0x6003009F - 34;
    // The lambdas keep this raw pointer, so they need m_inner to live as long as the member table.
    spread::SpreadDispatch *inner = m_inner.get();

    // An empty get makes the property write-only, and the default empty put makes it read-only.
    auto property = [&](const char *name, std::function<Variant(Args &)> get,
                        std::function<void(Args &, const Variant &)> put = {}, int dispId = kNextId) {
        // A fixed dispId is used as given and leaves nextProperty unchanged; otherwise the entry
        // takes the counter's value and advances it.
        m.property(QString::fromLatin1(name), dispId != kNextId ? dispId : nextProperty++, std::move(get),
                   std::move(put));
    };
    // Each method takes the next method id. Counting from SetText, sbDataSSFill is the
    // thirty-fifth method, so it lands on exactly 0x6003009F, with sbDataSSFill2 and sbDataSSFill3
    // on the next two ids.
    auto method = [&](const char *name, std::function<Variant(Args &)> fn) {
        m.method(QString::fromLatin1(name), nextMethod++, std::move(fn));
    };
    // Builds a getter and setter that forward to the grid by dispatch id.
    auto pass = [&](const PassThrough &p) {
        const QString innerName = QString::fromLatin1(p.inner ? p.inner : p.name);
        // The grid's id is looked up once here by the mapped name, not on every call.
        const int innerId = inner->dispIdOf(innerName);
        const T type = p.type;
        std::function<Variant(Args &)> get;
        std::function<void(Args &, const Variant &)> put;
        // The getter forwards the host's arguments, such as indexes, with the get and converts the
        // result.
        if (p.access & R)
            get = [inner, innerId, type](Args &a) {
                return as(type, inner->invoke(innerId, com::InvokeKind::PropertyGet, a));
            };
        // The setter converts the value, puts it on the grid, and only then marks the change, so a
        // put that throws marks nothing.
        if (p.access & W) {
            // nullptr gives no notification, "" gives the host-facing name, and any other string
            // is used as written.
            const QString notify = !p.notify ? QString() : *p.notify ? QString::fromLatin1(p.notify)
                                                                        : QString::fromLatin1(p.name);
            put = [this, inner, innerId, type, notify](Args &a, const Variant &v) {
                inner->invoke(innerId, com::InvokeKind::PropertyPut, a, as(type, v));
                if (!notify.isEmpty())
                    markChanged(notify);
            };
        }
        property(p.name, std::move(get), std::move(put), p.dispId);
    };
    // Binds typed properties to sSpread's own getter and setter members.
    MemberTable<sSpread> own(this, m);
    auto typed = [&](const char *name, auto get, auto put) {
        // Own typed properties share the property counter with the pass-throughs, so their ids
        // fall between them.
        own.property(QString::fromLatin1(name), nextProperty++, get, put);
    };
    // Write-only properties that enable or disable one tool strip button.
    auto buttonEnabled = [&](const char *name, Button b) {
        property(name, {}, [this, b](Args &, const Variant &v) { putButtonEnabled(b, v.toBool()); });
    };
    // Methods that accept any arguments, do nothing and return an empty Variant.
    auto none = [&](const char *name) { method(name, [](Args &) { return Variant(); }); };

    // The public variables.
    property("SSWidthChange", [this](Args &) { return Variant(m_core.SSWidthChange); },
             [this](Args &, const Variant &v) { m_core.SSWidthChange = v.toBool(); });
    // Stored as 16-bit.
    property("gSerlNoCol", [this](Args &) { return Variant(m_core.gSerlNoCol); },
             [this](Args &, const Variant &v) { m_core.gSerlNoCol = v.toInteger(); });
    // Stored as 32-bit.
    property("gRowCount", [this](Args &) { return Variant(m_core.gRowCount); },
             [this](Args &, const Variant &v) { m_core.gRowCount = v.toLong(); });

    // These take consecutive property ids except BackColor, Enabled, ForeColor and Text, which
    // keep their fixed ids.
    for (const PassThrough &p : kPassThroughs)
        pass(p);
    // ShowToolBar and EnableDelete take the ids right after the last kPassThroughs entry.
    typed("ShowToolBar", &sSpread::ShowToolBar, &sSpread::putShowToolBar);
    typed("EnableDelete", &sSpread::EnableDelete, &sSpread::putEnableDelete);
    // ColHeaderDisplay and ColHeaderRows.
    pass(kLaterPassThroughs[0]);
    pass(kLaterPassThroughs[1]);
    // Indexed by the column in argument 0; a call without it raises error 449.
    property("gColDefault", [this](Args &a) { return Variant(m_core.colDefault(arg(a, 0).toInteger())); },
             [this](Args &a, const Variant &v) { m_core.setColDefault(arg(a, 0).toInteger(), v.toString()); });
    // IsCellSelected, placed between gColDefault and the key-lock members.
    pass(kLaterPassThroughs[2]);
    typed("IsKeyLock", &sSpread::IsKeyLock, &sSpread::putIsKeyLock);
    typed("IsNoChange", &sSpread::IsNoChange, &sSpread::putIsNoChange);
    // The rest of kLaterPassThroughs, from TypeMaxEditLen through TypeFloatDecimalPlaces.
    for (size_t i = 3; i < std::size(kLaterPassThroughs); ++i)
        pass(kLaterPassThroughs[i]);
    typed("IsRightClick", &sSpread::IsRightClick, &sSpread::putIsRightClick);
    // Write-only: each put appends one flag word, so the order of puts fixes each word's index.
    property("FieldProperty", {}, [this](Args &, const Variant &v) { m_core.flags().append(v.toInteger()); });
    // Replaces the flag word at the index given in argument 0.
    property("SetFieldProperty", {},
             [this](Args &a, const Variant &v) { m_core.flags().set(arg(a, 0).toInteger(), v.toInteger()); });
    // Read-only, indexed by argument 0.
    property("GetFieldProperty", [this](Args &a) { return Variant(m_core.flags().at(arg(a, 0).toInteger())); });
    // The font keeps its fixed id and does not advance the property counter.
    own.property(QStringLiteral("Font"), com::DISPID_FONT, &sSpread::Font, &sSpread::putFont);
    for (const PassThrough &p : kFontPassThroughs)
        pass(p);
    typed("EnterMaxRowsAdd", &sSpread::EnterMaxRowsAdd, &sSpread::putEnterMaxRowsAdd);
    // Five write-only button switches for the delete, insert, find, spreadsheet and mode buttons.
    buttonEnabled("DelButton_Enabled", BtnDelete);
    buttonEnabled("InsButton_Enabled", BtnInsert);
    buttonEnabled("FindButton_Enabled", BtnFind);
    buttonEnabled("ExcelButton_Enabled", BtnExcel);
    buttonEnabled("ModeButton_Enabled", BtnMode);
    typed("InsertRowsAdd", &sSpread::InsertRowsAdd, &sSpread::putInsertRowsAdd);
    // Only -1 counts as on; any other value, 1 included, passes false.
    property("ModeButton_Change", {}, [this](Args &, const Variant &v) { ModeButton_Change(v.toLong() == -1); });
    // Read-only property that calls the grid's GetMultiSelItem method with the host's arguments
    // and returns its result as a long.
    property("GetMultiSelItemRow", [inner](Args &a) {
        return Variant(inner->call(QStringLiteral("GetMultiSelItem"), a).toLong());
    });
    // Position is the last of this run of properties.
    typed("Position", &sSpread::Position, &sSpread::putPosition);

    // The methods, in interface order.
    GridCore &c = m_core;
    // Arguments 0 and 1 are the column and row; argument 2 is taken as its display text.
    method("SetText", [&c](Args &a) {
        c.SetText(arg(a, 0).toLong(), arg(a, 1).toLong(), arg(a, 2).displayText());
        return Variant();
    });
    // The grid's result is returned without conversion.
    method("RowHeightToTwips", [inner](Args &a) { return inner->call(QStringLiteral("RowHeightToTwips"), a); });
    method("sbComboSS_Display", [&c](Args &a) {
        c.sbComboSS_Display(arg(a, 0).toLong(), arg(a, 1).toLong());
        return Variant();
    });
    none("AddItem");
    method("sbScreenClear", [&c](Args &a) {
        // Only argument 1 is read, with 0 when it is absent; argument 0 is ignored.
        c.sbScreenClear(given(a, 1) ? a[1].toLong() : 0);
        return Variant();
    });
    method("sbSSClearSetColor", [&c](Args &a) {
        c.sbSSClearSetColor(arg(a, 0).toLong());
        return Variant();
    });
    none("sbMakeSSForm");
    // Only the Boolean result of the grid's GetText is returned.
    method("getText", [inner](Args &a) { return Variant(inner->call(QStringLiteral("GetText"), a).toBool()); });
    // As with getText, the arguments go to the grid unchanged and only a Boolean comes back.
    method("GetCellPos", [inner](Args &a) { return Variant(inner->call(QStringLiteral("GetCellPos"), a).toBool()); });
    // The list is passed by reference and written back into argument 1, so the caller sees any
    // change. The data object in argument 2 is optional and becomes nullptr when absent.
    method("sbComboAdd", [&c](Args &a) {
        QString list = arg(a, 1).toString();
        com::ObjectRef data = given(a, 2) ? a[2].toObject() : nullptr;
        c.sbComboAdd(arg(a, 0).toInteger(), list, data.get());
        a[1] = Variant(list);
        return Variant();
    });
    method("fnGetSSNo", [&c](Args &a) { return Variant(c.fnGetSSNo(arg(a, 0).toInteger(), arg(a, 1).toString())); });
    method("sbSetColText", [&c](Args &a) {
        c.sbSetColText(arg(a, 0).toInteger(), arg(a, 1).toString());
        return Variant();
    });
    method("sbSSlockMultiRow", [&c](Args &a) {
        c.sbSSlockMultiRow(arg(a, 0).toInteger(), arg(a, 1).toInteger());
        return Variant();
    });
    method("sbSSlockRow", [&c](Args &a) {
        c.sbSSlockRow(arg(a, 0).toInteger(), arg(a, 1).toBool());
        return Variant();
    });
    none("sbSSWidthGet");
    none("sbInsertSerlno");
    // The row is narrowed to 16 bits for the host.
    method("fnGetViewRow", [this](Args &) { return Variant(int16_t(fnGetViewRow())); });
    method("sbSSRowActive", [&c](Args &a) {
        // The second argument defaults to 1.
        c.sbSSRowActive(arg(a, 0).toLong(), given(a, 1) ? a[1].toLong() : 1);
        return Variant();
    });
    method("sbSSCellHidden", [&c](Args &a) {
        // Hidden unless argument 1 says otherwise.
        c.sbSSCellHidden(arg(a, 0).toInteger(), given(a, 1) ? a[1].toBool() : true);
        return Variant();
    });
    // The width is an in-out argument written back into argument 2. The title is passed only when
    // argument 3 was given; otherwise a null pointer is passed.
    method("sbSSCellHiddenWidthSave", [&c](Args &a) {
        int16_t width = arg(a, 2).toInteger();
        const QString title = given(a, 3) ? a[3].toString() : QString();
        c.sbSSCellHiddenWidthSave(arg(a, 0).toInteger(), arg(a, 1).toInteger(), width, given(a, 3) ? &title : nullptr);
        a[2] = Variant(width);
        return Variant();
    });
    method("sbSSCellCheck", [&c](Args &a) {
        c.sbSSCellCheck(arg(a, 0).toLong());
        return Variant();
    });
    method("sbSSCellColCor", [&c](Args &a) {
        c.sbSSCellColCor(arg(a, 0).toLong(), arg(a, 1).toLong(), arg(a, 2).toInteger(), arg(a, 3).toInteger(),
                         arg(a, 4).toInteger());
        return Variant();
    });
    method("sbSSCellCombo", [&c](Args &a) {
        // Argument 1 defaults to true.
        c.sbSSCellCombo(arg(a, 0).toLong(), given(a, 1) ? a[1].toBool() : true);
        return Variant();
    });
    method("sbSSCellText", [&c](Args &a) {
        c.sbSSCellText(arg(a, 0).toLong());
        return Variant();
    });
    method("sbSSCellComp", [&c](Args &a) {
        c.sbSSCellComp(arg(a, 0).toString(), arg(a, 1).toLong(), arg(a, 2).toLong());
        return Variant();
    });
    method("sbSSCellDate", [&c](Args &a) {
        c.sbSSCellDate(arg(a, 0).toLong());
        return Variant();
    });
    method("sbSSCellFloat", [&c](Args &a) {
        c.sbSSCellFloat(arg(a, 0).toLong(), arg(a, 1).toInteger(), arg(a, 2).toInteger(), arg(a, 3).toString());
        return Variant();
    });
    method("sbSSCellFont", [&c](Args &a) {
        c.sbSSCellFont(arg(a, 0).toString(), arg(a, 1).toInteger());
        return Variant();
    });
    method("sbSSColHidden", [&c](Args &a) {
        // Argument 2 defaults to 0.
        c.sbSSColHidden(arg(a, 0).toLong(), arg(a, 1).toBool(), given(a, 2) ? a[2].toLong() : 0);
        return Variant();
    });
    method("sbSSCellInteger", [&c](Args &a) {
        c.sbSSCellInteger(arg(a, 0).toLong());
        return Variant();
    });
    method("sbSSCellLength", [&c](Args &a) {
        c.sbSSCellLength(arg(a, 0).toLong(), arg(a, 1).toInteger());
        return Variant();
    });
    method("sbSSCellMask", [&c](Args &a) {
        c.sbSSCellMask(arg(a, 0).toLong(), arg(a, 1).toString());
        return Variant();
    });
    method("sbSSCellTime", [&c](Args &a) {
        c.sbSSCellTime(arg(a, 0).toLong(), arg(a, 1).toString());
        return Variant();
    });
    method("sbSSDataClip", [&c](Args &a) {
        c.sbSSDataClip(arg(a, 0).toInteger(), arg(a, 1).toInteger(), arg(a, 2).toInteger(), arg(a, 3).toInteger(),
                       arg(a, 4).toString());
        return Variant();
    });
    // Each fill reads the data object from argument 0, optional rowLen and startRow from arguments
    // 1 and 2, and mtype from argument 3 (0 when absent). Any std::exception thrown while filling
    // is shown with ui::showError and turned into a false result.
    auto fillMethod = [&](const char *name, FillVariant variant) {
        method(name, [this, variant](Args &a) {
            FillRequest request{variant, optionalInt(a, 1), optionalInt(a, 2),
                                int16_t(given(a, 3) ? a[3].toInteger() : 0)};
            try {
                com::ObjectRef rs = arg(a, 0).toObject();
                return Variant(fill(*rs, request));
            } catch (const std::exception &e) {
                ui::showError(e);
                return Variant(false);
            }
        });
    };
    fillMethod("sbDataSSFill", FillVariant::Fill);
    fillMethod("sbDataSSFill2", FillVariant::Fill2);
    fillMethod("sbDataSSFill3", FillVariant::Fill3);
    // Calls the free fnIsPart with the two arguments and does not touch this control.
    method("fnIsPart", [](Args &a) { return Variant(fnIsPart(arg(a, 0).toInteger(), arg(a, 1).toInteger())); });
    method("sbSSGoFirst", [&c](Args &) {
        c.sbSSGoFirst();
        return Variant();
    });
    method("sbSSHeadClear", [&c](Args &) {
        c.sbSSHeadClear();
        return Variant();
    });
    method("sbSSKeyCol", [&c](Args &a) {
        c.sbSSKeyCol(arg(a, 0).toInteger());
        return Variant();
    });
    method("sbSSDatCol", [&c](Args &a) {
        c.sbSSDatCol(arg(a, 0).toInteger(), arg(a, 1).toInteger());
        return Variant();
    });
    method("sbSSlockCol", [&c](Args &a) {
        // Argument 1 is not read; the optional text comes from argument 2.
        c.sbSSlockCol(arg(a, 0).toInteger(), given(a, 2) ? a[2].toString() : QString());
        return Variant();
    });
    method("sbSSlockCol2", [&c](Args &a) {
        // Reads arguments the same way as sbSSlockCol.
        c.sbSSlockCol2(arg(a, 0).toInteger(), given(a, 2) ? a[2].toString() : QString());
        return Variant();
    });
    method("sbSSlockCell", [&c](Args &a) {
        // Arguments 0 and 1 are the column and row; the optional text comes from argument 2.
        c.sbSSlockCell(arg(a, 0).toInteger(), arg(a, 1).toInteger(), given(a, 2) ? a[2].toString() : QString());
        return Variant();
    });
    method("sbSSLock", [&c](Args &a) {
        c.sbSSLock(arg(a, 0).toInteger());
        return Variant();
    });
    none("sbSSRowColor");
    method("sbSSRowSelect", [&c](Args &a) {
        c.sbSSRowSelect(arg(a, 0).toLong());
        return Variant();
    });
    method("sbSSUnlockCol", [&c](Args &a) {
        c.sbSSUnlockCol(arg(a, 0).toInteger());
        return Variant();
    });
    method("sbSSUnLockRow", [&c](Args &a) {
        c.sbSSUnLockRow(arg(a, 0).toInteger());
        return Variant();
    });
    method("sbSSUnLock", [&c](Args &a) {
        // Only whether argument 1 was passed is used, not its value.
        c.sbSSUnLock(given(a, 1));
        return Variant();
    });
    method("sbSSUnLock2", [&c](Args &a) {
        c.sbSSUnLock2(given(a, 1) ? a[1].toString() : QString());
        return Variant();
    });
    method("sbInsertDefaultString", [&c](Args &) {
        c.sbInsertDefaultString();
        return Variant();
    });
    // Works on the grid object passed in argument 0, not on this control's grid. It selects
    // columns from argument 1 to argument 2 over the given rows, sets the lock and its back colour
    // while BlockMode is on, and switches BlockMode off last.
    method("sbColSSLock", [](Args &a) {
        com::ObjectRef grid = arg(a, 0).toObject();
        const bool locked = arg(a, 3).toBool();
        grid->put(QStringLiteral("BlockMode"), Variant(true));
        grid->put(QStringLiteral("Col"), arg(a, 1));
        grid->put(QStringLiteral("Col2"), arg(a, 2));
        grid->put(QStringLiteral("Row"), Variant(int32_t(-1)));
        grid->put(QStringLiteral("Row2"), Variant(int32_t(1)));
        grid->put(QStringLiteral("SSLock"), Variant(locked));
        // Unlocking always sets White. Locking uses argument 4 when given and DefaultLockBack
        // otherwise.
        const Variant colour = !locked ? Variant(int32_t(GridColour::White))
                               : given(a, 4) ? a[4]
                                             : Variant(int32_t(GridColour::DefaultLockBack));
        grid->put(QStringLiteral("LockBackColor"), colour);
        grid->put(QStringLiteral("BlockMode"), Variant(false));
        return Variant();
    });
    method("ActiveCell", [&c](Args &a) {
        c.ActiveCell(arg(a, 0).toInteger(), arg(a, 1).toInteger());
        return Variant();
    });
    method("sbSetEditMode", [&c](Args &a) {
        c.sbSetEditMode(arg(a, 0).toLong(), arg(a, 1).toLong());
        return Variant();
    });
    method("sbModeDelete", [&c](Args &) {
        c.sbModeDelete();
        return Variant();
    });
    method("Sheet_Insertrow", [&c](Args &) {
        c.Sheet_Insertrow();
        return Variant();
    });
    method("Maxrow_Insert", [&c](Args &) {
        c.Maxrow_Insert();
        return Variant();
    });
    method("Swap_Col", [&c](Args &a) {
        c.Swap_Col(arg(a, 0).toLong(), arg(a, 1).toLong(), arg(a, 2).toBool(), arg(a, 3).toInteger());
        return Variant();
    });

    // Properties resume the property counter where Position left it.
    for (const PassThrough &p : kTailPassThroughs)
        pass(p);
    // Arguments 0 to 2 are passed to GridCore::Sort as longs.
    method("Sort", [&c](Args &a) {
        c.Sort(arg(a, 0).toLong(), arg(a, 1).toLong(), arg(a, 2).toLong());
        return Variant();
    });
    // These pass-throughs follow the last of the tail group in id order.
    pass({"TypeEditPassword", nullptr, T::Bool, RW, ""});
    pass({"TypeEditMultiLine", nullptr, T::Bool, RW, ""});
    // Returns the grid's result as a long.
    method("SearchCol", [inner](Args &a) { return Variant(inner->call(QStringLiteral("SearchCol"), a).toLong()); });
    method("SearchRow", [inner](Args &a) { return Variant(inner->call(QStringLiteral("SearchRow"), a).toLong()); });
    // TextTip and TextTipDelay are the last two property ids.
    pass({"TextTip", nullptr, T::Long, RW, ""});
    pass({"TextTipDelay", nullptr, T::Long, RW, ""});
}

} // namespace QMOcx
