/*
 * Builds the late-bound member table for one Spread grid. Each property goes through a local Table
 * helper, which wraps a getter member pointer and an optional setter in lambdas that convert to
 * and from Variant, then hands the result to the Dispatch base's addProperty. Members registered
 * through Table with dispatch id 0 get consecutive ids from 1000 in registration order, so
 * inserting or reordering those calls changes the ids that callers see. Methods are registered
 * with addMethod, using fixed ids (2000 to 2015, plus 302), and read their positional Args. Out
 * arguments are written back into the caller's Args slots only when the caller passed enough of
 * them.
 */
#include "platform/spread/SpreadDispatch.h"

#include "platform/vb/Error.h"

namespace spread {

namespace {
using com::Args;
using com::Variant;
using Setter = std::function<void(Args &, const Variant &)>;

// Reads positional argument i as a long. If the caller passed i or fewer arguments, it raises
// error 449 through vb::raise instead of reading past the end. Every argInt call below therefore
// makes that argument mandatory for the call.
int argInt(const Args &args, size_t i)
{
    if (i >= args.size())
        vb::raise(449);
    return args[i].toLong();
}

// Registers members in table order; members without a known dispatch id get
// ids from 1000 on.
class Table {
public:
    // Stores a raw pointer to the grid and the registration callback. Every getter and setter
    // built here captures that pointer, so they are usable only while the grid they were built for
    // is alive.
    Table(Spread &grid, std::function<void(const QString &, int, std::function<Variant(Args &)>, Setter)> add)
        : m_grid(&grid), m_add(std::move(add))
    {
    }

    // Takes member pointers of class C and calls them on a Spread pointer, so C must be Spread or
    // one of its bases; SpreadModel is used that way below. With no setter, an empty Setter is
    // registered and the property is read-only.
    template <class C> void flag(const char *name, int known, bool (C::*get)() const, void (C::*set)(bool) = nullptr)
    {
        // Copies the grid pointer into a local so the lambdas capture the pointer by value rather
        // than this. The Table exists only during the SpreadDispatch constructor, so lambdas that
        // captured it would outlive it.
        Spread *g = m_grid;
        m_add(QString::fromLatin1(name), id(known), [g, get](Args &) { return Variant(bool((g->*get)())); },
              set ? Setter([g, set](Args &, const Variant &v) { (g->*set)(v.toBool()); }) : Setter());
    }
    // Getter results are narrowed to int32_t before being boxed, and the setter reads the Variant
    // with toLong. Omitting the setter makes the property read-only, as with DataRowCnt.
    template <class C> void number(const char *name, int known, int (C::*get)() const, void (C::*set)(int) = nullptr)
    {
        Spread *g = m_grid;
        m_add(QString::fromLatin1(name), id(known), [g, get](Args &) { return Variant(int32_t((g->*get)())); },
              set ? Setter([g, set](Args &, const Variant &v) { (g->*set)(v.toLong()); }) : Setter());
    }
    // Unlike flag and number, real, text and color have no default setter argument, so each member
    // they register gets a setter.
    template <class C> void real(const char *name, int known, double (C::*get)() const, void (C::*set)(double))
    {
        Spread *g = m_grid;
        m_add(QString::fromLatin1(name), id(known), [g, get](Args &) { return Variant((g->*get)()); },
              Setter([g, set](Args &, const Variant &v) { (g->*set)(v.toDouble()); }));
    }
    // The setter takes v.displayText(), so a number assigned to a text property arrives as its
    // display string.
    template <class C>
    void text(const char *name, int known, QString (C::*get)() const, void (C::*set)(const QString &))
    {
        Spread *g = m_grid;
        m_add(QString::fromLatin1(name), id(known), [g, get](Args &) { return Variant((g->*get)()); },
              Setter([g, set](Args &, const Variant &v) { (g->*set)(v.displayText()); }));
    }
    // Colours are read as int32_t and written back through uint32_t. Writing -1, for example,
    // stores OleColor 0xFFFFFFFF, and a colour with its top bit set reads back as a negative
    // number.
    template <class C> void color(const char *name, int known, OleColor (C::*get)() const, void (C::*set)(OleColor))
    {
        Spread *g = m_grid;
        m_add(QString::fromLatin1(name), id(known), [g, get](Args &) { return Variant(int32_t((g->*get)())); },
              Setter([g, set](Args &, const Variant &v) { (g->*set)(OleColor(uint32_t(v.toLong()))); }));
    }
    // Used for members that need arguments or their own conversion. An empty get makes a
    // write-only member (Action), and an empty set makes a read-only one.
    void member(const char *name, int known, std::function<Variant(Args &)> get, Setter set = {})
    {
        m_add(QString::fromLatin1(name), id(known), std::move(get), std::move(set));
    }

private:
    // A nonzero known id passes through unchanged, including negative ones such as -504. Only 0
    // draws from the counter: Col gets 1000, Row 1001, Col2 1002, Row2 1003, BlockMode 1004,
    // DestCol keeps 41, and DestRow gets 1005.
    int id(int known) { return known ? known : m_next++; }
    Spread *m_grid;
    std::function<void(const QString &, int, std::function<Variant(Args &)>, Setter)> m_add;
    // The first id handed out to members registered without a known id.
    int m_next = 1000;
};
} // namespace

SpreadDispatch::SpreadDispatch(Spread &grid) : m_grid(grid)
{
    // Forwards each row of the table to the Dispatch base's addProperty, with the id already
    // resolved.
    Table t(grid, [this](const QString &name, int id, std::function<Variant(Args &)> get, Setter set) {
        addProperty(name, id, std::move(get), std::move(set));
    });
    // Captured by the hand-written lambdas below; it has the same lifetime rule as Table's
    // pointer.
    Spread *g = &grid;
    using S = SpreadModel;

    // Addressing and size.
    t.number("Col", 0, &S::col, &S::setCol);
    t.number("Row", 0, &S::row, &S::setRow);
    t.number("Col2", 0, &S::col2, &S::setCol2);
    t.number("Row2", 0, &S::row2, &S::setRow2);
    t.flag("BlockMode", 0, &S::blockMode, &S::setBlockMode);
    t.number("DestCol", 41, &S::destCol, &S::setDestCol);
    t.number("DestRow", 0, &S::destRow, &S::setDestRow);
    t.number("MaxRows", 68, &S::maxRows, &S::setMaxRows);
    t.number("MaxCols", 67, &S::maxCols, &S::setMaxCols);
    t.number("ColHeaderRows", 342, &S::colHeaderRows, &S::setColHeaderRows);
    // No setter is passed, so DataRowCnt and DataColCnt can be read but not assigned.
    t.number("DataRowCnt", 0, &S::dataRowCnt);
    t.number("DataColCnt", 0, &S::dataColCnt);

    // Content and look.
    t.text("Text", 0, &S::text, static_cast<void (S::*)(const QString &)>(&S::setText));
    t.text("Value", 0, &S::value, static_cast<void (S::*)(const QString &)>(&S::setValue));
    t.text("Formula", 0, &S::formula, &S::setFormula);
    t.text("Clip", 0, &S::clip, &S::setClip);
    // Uses the standard colour dispatch ids from com rather than a number from the counter.
    t.color("BackColor", com::DISPID_BACKCOLOR, &S::backColor, &S::setBackColor);
    t.color("ForeColor", com::DISPID_FORECOLOR, &S::foreColor, &S::setForeColor);
    t.flag("Lock", 0, &S::lock, &S::setLock);
    t.number("CellType", 0, &S::cellType, &S::setCellType);
    t.number("TypeHAlign", 0, &S::typeHAlign, &S::setTypeHAlign);
    t.number("TypeVAlign", 0, &S::typeVAlign, &S::setTypeVAlign);
    t.text("FontName", 0, &S::fontName, &S::setFontName);
    // FontSize goes through real, so fractional sizes survive in both directions.
    t.real("FontSize", 0, &S::fontSize, &S::setFontSize);
    t.flag("FontBold", 0, &S::fontBold, &S::setFontBold);
    t.flag("FontItalic", 0, &S::fontItalic, &S::setFontItalic);
    t.flag("FontStrikethru", 0, &S::fontStrikethru, &S::setFontStrikethru);
    t.flag("FontUnderline", 0, &S::fontUnderline, &S::setFontUnderline);

    // Type settings.
    t.number("TypeEditLen", 0, &S::typeEditLen, &S::setTypeEditLen);
    t.number("TypeMaxEditLen", 0, &S::typeMaxEditLen, &S::setTypeMaxEditLen);
    t.number("TypeEditCharCase", 0, &S::typeEditCharCase, &S::setTypeEditCharCase);
    t.flag("TypeEditMultiLine", 158, &S::typeEditMultiLine, &S::setTypeEditMultiLine);
    t.flag("TypeEditPassword", 159, &S::typeEditPassword, &S::setTypeEditPassword);
    t.number("TypeFloatDecimalPlaces", 0, &S::typeFloatDecimalPlaces, &S::setTypeFloatDecimalPlaces);
    t.real("TypeFloatMin", 0, &S::typeFloatMin, &S::setTypeFloatMin);
    t.real("TypeFloatMax", 0, &S::typeFloatMax, &S::setTypeFloatMax);
    t.flag("TypeFloatSeparator", 0, &S::typeFloatSeparator, &S::setTypeFloatSeparator);
    t.flag("TypeFloatMoney", 0, &S::typeFloatMoney, &S::setTypeFloatMoney);
    t.number("TypeFloatCurrencyChar", 0, &S::typeFloatCurrencyChar, &S::setTypeFloatCurrencyChar);
    t.number("TypeFloatDecimalChar", 0, &S::typeFloatDecimalChar, &S::setTypeFloatDecimalChar);
    t.number("TypeFloatSepChar", 0, &S::typeFloatSepChar, &S::setTypeFloatSepChar);
    t.number("TypeIntegerMin", 0, &S::typeIntegerMin, &S::setTypeIntegerMin);
    t.number("TypeIntegerMax", 0, &S::typeIntegerMax, &S::setTypeIntegerMax);
    t.number("TypeIntegerSpinInc", 0, &S::typeIntegerSpinInc, &S::setTypeIntegerSpinInc);
    t.flag("TypeIntegerSpinWrap", 0, &S::typeIntegerSpinWrap, &S::setTypeIntegerSpinWrap);
    t.flag("TypeSpin", 0, &S::typeSpin, &S::setTypeSpin);
    t.flag("TypeDateCentury", 0, &S::typeDateCentury, &S::setTypeDateCentury);
    t.number("TypeDateSeparator", 0, &S::typeDateSeparator, &S::setTypeDateSeparator);
    t.number("TypeDateFormat", 0, &S::typeDateFormat, &S::setTypeDateFormat);
    t.text("TypeDateMin", 0, &S::typeDateMin, &S::setTypeDateMin);
    t.text("TypeDateMax", 0, &S::typeDateMax, &S::setTypeDateMax);
    t.flag("TypeTime24Hour", 0, &S::typeTime24Hour, &S::setTypeTime24Hour);
    t.flag("TypeTimeSeconds", 0, &S::typeTimeSeconds, &S::setTypeTimeSeconds);
    t.text("TypeCheckText", 0, &S::typeCheckText, &S::setTypeCheckText);
    t.number("TypeCheckTextAlign", 0, &S::typeCheckTextAlign, &S::setTypeCheckTextAlign);
    t.flag("TypeCheckCenter", 0, &S::typeCheckCenter, &S::setTypeCheckCenter);
    t.text("TypeComboBoxList", 0, &S::typeComboBoxList, &S::setTypeComboBoxList);
    t.flag("TypeComboBoxEditable", 0, &S::typeComboBoxEditable, &S::setTypeComboBoxEditable);
    t.number("TypeComboBoxCurSel", 145, &S::typeComboBoxCurSel, &S::setTypeComboBoxCurSel);
    t.number("TypeComboBoxIndex", 147, &S::typeComboBoxIndex, &S::setTypeComboBoxIndex);
    // Read-only: only a getter is registered.
    t.number("TypeComboBoxCount", 144, &S::typeComboBoxCount);
    t.text("TypePicMask", 0, &S::typePicMask, &S::setTypePicMask);
    t.text("TypePicDefaultText", 0, &S::typePicDefaultText, &S::setTypePicDefaultText);
    t.text("TypeButtonText", 138, &S::typeButtonText, &S::setTypeButtonText);
    t.flag("TypeNegRed", 348, &S::typeNegRed, &S::setTypeNegRed);
    t.flag("TypeTextWordWrap", 185, &S::typeTextWordWrap, &S::setTypeTextWordWrap);
    t.real("TypeNumberMax", 361, &S::typeNumberMax, &S::setTypeNumberMax);
    t.text("TypeNumberDecimal", 362, &S::typeNumberDecimal, &S::setTypeNumberDecimal);
    t.text("TypeNumberSeparator", 363, &S::typeNumberSeparator, &S::setTypeNumberSeparator);
    t.number("TypeNumberDecPlaces", 365, &S::typeNumberDecPlaces, &S::setTypeNumberDecPlaces);
    t.number("TypeNumberStyle", 366, &S::typeNumberStyle, &S::setTypeNumberStyle);
    t.flag("TypeNumberShowSep", 367, &S::typeNumberShowSep, &S::setTypeNumberShowSep);

    // Rows and columns.
    t.flag("ColHidden", 0, &S::colHidden, &S::setColHidden);
    t.flag("RowHidden", 0, &S::rowHidden, &S::setRowHidden);
    // Indexed property: argument 0 is the column number, and a missing index raises through
    // argInt. The width is passed as a double in both directions.
    t.member("ColWidth", 0, [g](Args &a) { return Variant(g->colWidth(argInt(a, 0))); },
             [g](Args &a, const Variant &v) { g->setColWidth(argInt(a, 0), v.toDouble()); });
    t.member("RowHeight", 0, [g](Args &a) { return Variant(g->rowHeight(argInt(a, 0))); },
             [g](Args &a, const Variant &v) { g->setRowHeight(argInt(a, 0), v.toDouble()); });
    // Indexed and read-only; there is no setter.
    t.member("MaxTextColWidth", 0, [g](Args &a) { return Variant(g->maxTextColWidth(argInt(a, 0))); });
    t.member("MaxTextRowHeight", 0, [g](Args &a) { return Variant(g->maxTextRowHeight(argInt(a, 0))); });
    t.number("ColsFrozen", 27, &S::colsFrozen, &S::setColsFrozen);
    t.number("RowsFrozen", 107, &S::rowsFrozen, &S::setRowsFrozen);
    t.number("ColMerge", 337, &S::colMerge, &S::setColMerge);
    t.number("RowMerge", 338, &S::rowMerge, &S::setRowMerge);

    // Grid, selection and sorting.
    t.member("Action", 0, {}, [g](Args &, const Variant &v) { g->setAction(v.toLong()); });
    // Read-only, like the SelBlock* numbers below, because no setter is given.
    t.number("ActiveCol", 0, &S::activeCol);
    t.number("ActiveRow", 0, &S::activeRow);
    t.number("TopRow", 0, &S::topRow, &S::setTopRow);
    t.number("LeftCol", 0, &S::leftCol, &S::setLeftCol);
    t.number("OperationMode", 76, &S::operationMode, &S::setOperationMode);
    t.flag("IsBlockSelected", 0, &S::isBlockSelected);
    t.number("SelBlockCol", 0, &S::selBlockCol);
    t.number("SelBlockCol2", 0, &S::selBlockCol2);
    t.number("SelBlockRow", 0, &S::selBlockRow);
    t.number("SelBlockRow2", 0, &S::selBlockRow2);
    t.number("SelModeIndex", 0, &S::selModeIndex, &S::setSelModeIndex);
    t.flag("SelModeSelected", 120, &S::selModeSelected, &S::setSelModeSelected);
    t.flag("ReDraw", 98, &S::reDraw, &S::setReDraw);
    t.flag("Protect", 97, &S::protect, &S::setProtect);
    t.number("SortBy", 0, &S::sortBy, &S::setSortBy);
    // Indexed by argument 0. The key is returned as int32_t and set with toLong.
    t.member("SortKey", 0, [g](Args &a) { return Variant(int32_t(g->sortKey(argInt(a, 0)))); },
             [g](Args &a, const Variant &v) { g->setSortKey(argInt(a, 0), v.toLong()); });
    t.member("SortKeyOrder", 0, [g](Args &a) { return Variant(int32_t(g->sortKeyOrder(argInt(a, 0)))); },
             [g](Args &a, const Variant &v) { g->setSortKeyOrder(argInt(a, 0), v.toLong()); });
    // These use Spread's own members rather than SpreadModel's, which Table accepts because the
    // pointers are called on the Spread pointer.
    t.flag("EditMode", 0, &Spread::editMode, &Spread::setEditMode);
    t.number("SelStart", 0, &Spread::selStart, &Spread::setSelStart);
    t.number("SelLength", 0, &Spread::selLength, &Spread::setSelLength);
    // Uses the widget's enabled state under the standard Enabled dispatch id.
    t.member("Enabled", com::DISPID_ENABLED, [g](Args &) { return Variant(g->isEnabled()); },
             [g](Args &, const Variant &v) { g->setEnabled(v.toBool()); });
    // Position and size are exchanged in twips through Spread's conversion members.
    t.number("Width", 0, &Spread::widthTwips, &Spread::setWidthTwips);
    t.number("Height", 0, &Spread::heightTwips, &Spread::setHeightTwips);
    t.number("Left", 0, &Spread::leftTwips, &Spread::setLeftTwips);
    t.number("Top", 0, &Spread::topTwips, &Spread::setTopTwips);

    // Grid-wide settings.
    t.flag("AllowMultiBlocks", 6, &S::allowMultiBlocks, &S::setAllowMultiBlocks);
    t.flag("AllowUserFormulas", 7, &S::allowUserFormulas, &S::setAllowUserFormulas);
    t.number("Appearance", 273, &S::appearance, &S::setAppearance);
    t.flag("ArrowsExitEditMode", 8, &S::arrowsExitEditMode, &S::setArrowsExitEditMode);
    t.flag("AutoCalc", 9, &S::autoCalc, &S::setAutoCalc);
    t.flag("AutoClipboard", 10, &S::autoClipboard, &S::setAutoClipboard);
    t.flag("AutoSize", 11, &S::autoSize, &S::setAutoSize);
    t.number("BackColorStyle", 215, &S::backColorStyle, &S::setBackColorStyle);
    // A negative known id is used as given, because id() treats only 0 as unknown.
    t.number("BorderStyle", -504, &S::borderStyle, &S::setBorderStyle);
    t.number("ButtonDrawMode", 13, &S::buttonDrawMode, &S::setButtonDrawMode);
    t.number("ColHeaderDisplay", 24, &S::colHeaderDisplay, &S::setColHeaderDisplay);
    t.number("RowHeaderDisplay", 104, &S::rowHeaderDisplay, &S::setRowHeaderDisplay);
    t.flag("DAutoCellTypes", 36, &S::dAutoCellTypes, &S::setDAutoCellTypes);
    t.flag("DisplayColHeaders", 44, &S::displayColHeaders, &S::setDisplayColHeaders);
    t.flag("DisplayRowHeaders", 45, &S::displayRowHeaders, &S::setDisplayRowHeaders);
    t.number("EditEnterAction", 46, &S::editEnterAction, &S::setEditEnterAction);
    t.flag("EditModePermanent", 48, &S::editModePermanent, &S::setEditModePermanent);
    t.flag("EditModeReplace", 49, &S::editModeReplace, &S::setEditModeReplace);
    t.color("GrayAreaBackColor", 55, &S::grayAreaBackColor, &S::setGrayAreaBackColor);
    t.color("GridColor", 56, &S::gridColor, &S::setGridColor);
    t.flag("GridShowHoriz", 57, &S::gridShowHoriz, &S::setGridShowHoriz);
    t.flag("GridShowVert", 58, &S::gridShowVert, &S::setGridShowVert);
    t.flag("GridSolid", 59, &S::gridSolid, &S::setGridSolid);
    t.color("LockBackColor", 0, &S::lockBackColor, &S::setLockBackColor);
    t.color("LockForeColor", 0, &S::lockForeColor, &S::setLockForeColor);
    t.flag("MoveActiveOnFocus", 71, &S::moveActiveOnFocus, &S::setMoveActiveOnFocus);
    t.flag("NoBorder", 75, &S::noBorder, &S::setNoBorder);
    t.flag("ProcessTab", 96, &S::processTab, &S::setProcessTab);
    t.flag("RetainSelBlock", 101, &S::retainSelBlock, &S::setRetainSelBlock);
    t.flag("ScrollBarExtMode", 108, &S::scrollBarExtMode, &S::setScrollBarExtMode);
    t.flag("ScrollBarMaxAlign", 109, &S::scrollBarMaxAlign, &S::setScrollBarMaxAlign);
    t.number("ScrollBars", 110, &S::scrollBars, &S::setScrollBars);
    t.color("SelBackColor", 289, &S::selBackColor, &S::setSelBackColor);
    t.color("SelForeColor", 290, &S::selForeColor, &S::setSelForeColor);
    t.number("TextTip", 277, &S::textTip, &S::setTextTip);
    t.number("TextTipDelay", 278, &S::textTipDelay, &S::setTextTipDelay);
    t.number("UnitType", 191, &S::unitType, &S::setUnitType);
    t.number("UserResize", 192, &S::userResize, &S::setUserResize);
    t.number("UserColAction", 319, &S::userColAction, &S::setUserColAction);
    t.number("FloatDefCurrencyChar", 0, &S::floatDefCurrencyChar, &S::setFloatDefCurrencyChar);
    t.number("FloatDefDecimalChar", 0, &S::floatDefDecimalChar, &S::setFloatDefDecimalChar);
    t.number("FloatDefSepChar", 0, &S::floatDefSepChar, &S::setFloatDefSepChar);
    // Registered directly on the base, with names built from the number and the same number as the
    // id, so they do not consume ids from Table's counter. Each one reads and stores its value
    // through unnamedMember and setUnnamedMember.
    for (int unnamed : {194, 390})
        addProperty(QStringLiteral("Member%1").arg(unnamed), unnamed,
                    [g, unnamed](Args &) { return Variant(int32_t(g->unnamedMember(unnamed))); },
                    [g, unnamed](Args &, const Variant &v) { g->setUnnamedMember(unnamed, v.toLong()); });

    // Methods; arguments by reference where the caller reads them back.
    addMethod(QStringLiteral("SetText"), 2000, [g](Args &a) {
        // Column and row are required. The text is optional and becomes an empty QString when it
        // is omitted.
        g->setText(argInt(a, 0), argInt(a, 1), a.size() > 2 ? a[2].displayText() : QString());
        return Variant();
    });
    // The text is written back to argument 2 only when getText succeeds and the caller passed that
    // slot. The return value is the success flag.
    addMethod(QStringLiteral("GetText"), 2001, [g](Args &a) {
        QString text;
        const bool ok = g->getText(argInt(a, 0), argInt(a, 1), text);
        if (ok && a.size() > 2)
            a[2] = Variant(text);
        return Variant(ok);
    });
    // Writes x, y, w and h into arguments 2 to 5, as many as the caller passed, and does so even
    // when ok is false. With four arguments, for example, only a[2]=x and a[3]=y are written.
    addMethod(QStringLiteral("GetCellPos"), 2002, [g](Args &a) {
        int x = 0, y = 0, w = 0, h = 0;
        const bool ok = g->getCellPos(argInt(a, 0), argInt(a, 1), x, y, w, h);
        const int out[4] = {x, y, w, h};
        for (size_t i = 0; i < 4 && i + 2 < a.size(); ++i)
            a[i + 2] = Variant(int32_t(out[i]));
        return Variant(ok);
    });
    addMethod(QStringLiteral("RowHeightToTwips"), 2003, [g](Args &a) {
        int twips = 0;
        // The height in argument 1 defaults to 0. The result is written to argument 2 whenever
        // that slot exists, whether or not the conversion succeeded.
        const bool ok = g->rowHeightToTwips(argInt(a, 0), a.size() > 1 ? a[1].toDouble() : 0, twips);
        if (a.size() > 2)
            a[2] = Variant(int32_t(twips));
        return Variant(ok);
    });
    addMethod(QStringLiteral("GetMultiSelItem"), 2004,
              [g](Args &a) { return Variant(int32_t(g->getMultiSelItem(argInt(a, 0)))); });
    addMethod(QStringLiteral("IsCellSelected"), 2005,
              [g](Args &a) { return Variant(g->isCellSelected(argInt(a, 0), argInt(a, 1))); });
    // Argument 4 goes through argInt, so a call with fewer than five arguments raises even though
    // the text at index 3 has a fallback.
    addMethod(QStringLiteral("SearchCol"), 2006, [g](Args &a) {
        return Variant(int32_t(g->searchCol(argInt(a, 0), argInt(a, 1), argInt(a, 2),
                                            a.size() > 3 ? a[3].displayText() : QString(), argInt(a, 4))));
    });
    addMethod(QStringLiteral("SearchRow"), 2007, [g](Args &a) {
        return Variant(int32_t(g->searchRow(argInt(a, 0), argInt(a, 1), argInt(a, 2),
                                            a.size() > 3 ? a[3].displayText() : QString(), argInt(a, 4))));
    });
    addMethod(QStringLiteral("InsertRows"), 2008, [g](Args &a) {
        g->insertRows(argInt(a, 0), argInt(a, 1));
        return Variant();
    });
    addMethod(QStringLiteral("DeleteRows"), 2009, [g](Args &a) {
        g->deleteRows(argInt(a, 0), argInt(a, 1));
        return Variant();
    });
    addMethod(QStringLiteral("CopyRange"), 2010, [g](Args &a) {
        g->copyRange(argInt(a, 0), argInt(a, 1), argInt(a, 2), argInt(a, 3), argInt(a, 4), argInt(a, 5));
        return Variant();
    });
    addMethod(QStringLiteral("AddCellSpan"), 2011, [g](Args &a) {
        g->addCellSpan(argInt(a, 0), argInt(a, 1), argInt(a, 2), argInt(a, 3));
        return Variant();
    });
    // Returns getCellSpan's flag, and writes the four values back into arguments 2 to 5 in the
    // same way as GetCellPos.
    addMethod(QStringLiteral("GetCellSpan"), 2012, [g](Args &a) {
        int c = 0, r = 0, nc = 0, nr = 0;
        const bool in = g->getCellSpan(argInt(a, 0), argInt(a, 1), c, r, nc, nr);
        const int out[4] = {c, r, nc, nr};
        for (size_t i = 0; i < 4 && i + 2 < a.size(); ++i)
            a[i + 2] = Variant(int32_t(out[i]));
        return Variant(in);
    });
    addMethod(QStringLiteral("ClearRange"), 2013, [g](Args &a) {
        // The fifth argument is optional and counts as false when it is absent.
        g->clearRange(argInt(a, 0), argInt(a, 1), argInt(a, 2), argInt(a, 3), a.size() > 4 && a[4].toBool());
        return Variant();
    });
    addMethod(QStringLiteral("SetCellBorder"), 2014, [g](Args &a) {
        // Argument 5 is read as a long and reinterpreted through uint32_t as an OleColor, the same
        // way as colour properties.
        g->setCellBorder(argInt(a, 0), argInt(a, 1), argInt(a, 2), argInt(a, 3), argInt(a, 4),
                         OleColor(uint32_t(argInt(a, 5))), argInt(a, 6));
        return Variant();
    });
    addMethod(QStringLiteral("ExportToExcel"), 2015, [g](Args &a) {
        // All three strings are optional and default to empty; they are passed on in order.
        return Variant(g->exportToExcel(a.size() > 0 ? a[0].displayText() : QString(),
                                        a.size() > 1 ? a[1].displayText() : QString(),
                                        a.size() > 2 ? a[2].displayText() : QString()));
    });
    // Uses known id 302 instead of the 2000 series. Argument 0 and the two flags are optional,
    // while arguments 1, 4 and 5 are required through argInt.
    addMethod(QStringLiteral("SetTextTipAppearance"), 302, [g](Args &a) {
        g->setTextTipAppearance(a.size() > 0 ? a[0].displayText() : QString(), argInt(a, 1),
                                a.size() > 2 && a[2].toBool(), a.size() > 3 && a[3].toBool(),
                                OleColor(uint32_t(argInt(a, 4))), OleColor(uint32_t(argInt(a, 5))));
        return Variant();
    });
}

} // namespace spread
