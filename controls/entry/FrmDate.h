#pragma once
// The month calendar window a date box opens below itself: month arrows, a
// year list, 42 day cells; a day click or Enter hands the date back through
// gPickDate, Esc closes without a pick.
#include "controls/entry/CalendarModel.h"

#include <QDialog>
#include <QVariant>
#include <cstdint>

class QComboBox;

namespace QMOcx {

class MonthView;
class MonthTitle;

class FrmDate : public QDialog {
    Q_OBJECT
public:
    // The opening steps run here, with the date and separator the caller set.
    FrmDate(const QString &nowDate, const QString &maskSeparator, QWidget *parent = nullptr);
    ~FrmDate() override;

    const CalendarModel &model() const { return m_model; }

    // The window's public members as callers of the library know them.
    void SetCaption(const QString &sCap);
    // Window position in twips, on the screen.
    void SetLeft(int16_t lLeft);
    void SetTop(int16_t lTop);
    // Last day (28 to 31) of a "yyyy-mm" month.
    int16_t fnLastDay(const QString &sDateYM) const;
    // Kept for callers that still call them; they have nothing to do.
    void sbHuDay(const QVariant &date_ym, const QVariant &start_idx);
    void sbSetday(const QVariant &day);
    void sbClsBtn();
    // Window size in twips, as the caller reads it to keep the window on screen.
    QSize twipsSize() const;

    // What a user does, for the window's own handlers and for tests.
    void clickMonthArrow(int index);
    void clickDay(int cell);
    void pressDay(int cell);
    void releaseDay();
    int pressedDay() const { return m_pressedDay; }
    QComboBox *yearList() const { return m_years; }

    // NowDate and MaskSeparator as the window last had them; the next showing
    // starts from them when its caller sets nothing else.
    static QString &lastNowDate();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void refresh();
    void closeIfDone();

    CalendarModel m_model;
    MonthTitle *m_title;
    MonthView *m_days;
    QWidget *m_yearPanel;
    QComboBox *m_years;
    int m_pressedDay = -1;
};

} // namespace QMOcx
