#pragma once
// The month calendar's state without its window: the date it works on, the
// year list, the 42 day cells and what Enter, Esc and a day click hand back.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace QMOcx {

struct DayCell {
    QString caption;     // day number, or "" outside the month
    uint32_t backColor = 0x00FFFFFF; // OLE colours
    uint32_t foreColor = 0;
};

// Sizes in twips that follow from five or six week rows.
struct MonthFrame {
    int gridHeight;
    int windowHeight;
    int yearPanelTop;
};

struct MonthLayout {
    QString title;                 // "2014년 05월"
    std::array<DayCell, 42> cells; // Sunday first, six rows of a week
    bool sixRows = true;
    MonthFrame frame() const;
};

namespace CalendarColors {
inline constexpr uint32_t outside = 0x00C0C0C0;     // cells and days alike
inline constexpr uint32_t todayBack = 0x00FBEBDE;
inline constexpr uint32_t sunday = 0x000000FF;
inline constexpr uint32_t saturday = 0x00BC7607;
inline constexpr uint32_t buttonText = 0x80000012;
inline constexpr uint32_t pressedBack = 0x00C00000;
inline constexpr uint32_t pressedFore = 0x00FFFFFF;
} // namespace CalendarColors

// Lays out the month of myDate ("yyyy?mm…") into layout, with today given as
// "yyyy.mm.dd". A month that cannot be read stops after the title and leaves
// the cells as they were; false then.
bool sbMakeDay(MonthLayout &layout, const QString &myDate, const QString &today);

class CalendarModel {
public:
    // Caller's settings before the window opens.
    QString NowDate;
    QString MaskSeparator = QStringLiteral("/");
    QString DateCtlDate;

    // The window's opening steps: title, thirty years around NowDate's, and
    // the selection of its own year, which lays out day 01 of that month.
    void open();

    const MonthLayout &layout() const { return m_layout; }
    const QStringList &years() const { return m_years; }
    const QString &yearText() const { return m_yearText; }
    bool isClosed() const { return m_closed; }

    // The year list's text changed (typed or picked).
    void setYearText(const QString &text);
    // Previous (0) or next (1) month arrow.
    void monthArrow(int index);
    // The year list steps by one.
    void stepYear(int delta);
    // A click on day cell 0..41: picks its day when it has one, closes always.
    void clickDay(int cell);
    void pressEnter();
    void pressEscape();

private:
    void yearChanged();

    MonthLayout m_layout;
    QStringList m_years;
    QString m_yearText;
    bool m_closed = false;
};

} // namespace QMOcx
