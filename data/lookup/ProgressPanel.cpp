/*
 * Builds the progress panel that a lookup fill drives and exposes it in two ways. The fill calls
 * fillStarted, then rowStarted for each row, then fillEnded, directly. Callers that reach controls
 * by name get one of three small Dispatch objects from control, whose members feed the same
 * setBarValue, setPercent and refreshIfDue. Both routes share m_barValue, m_percent and
 * m_sincePaint, so values are stored at once but reach the widgets only when refreshIfDue finds
 * that a tenth of a second has passed.
 */
#include "data/lookup/ProgressPanel.h"

#include "controls/entry/cFloat.h"
#include "controls/layout/xPanel.h"
#include "data/lookup/DicLayout.h"

#include <QLabel>
#include <QProgressBar>

namespace data::lookup {

namespace {

using com::Args;
using com::Variant;

// A Dispatch with its registration opened up and a fixed type name, so each exposed object reports
// the control type it stands for.
class Members final : public com::Dispatch {
public:
    explicit Members(QString type) : m_type(std::move(type)) {}
    QString typeName() const override { return m_type; }
    using com::Dispatch::addMethod;
    using com::Dispatch::addProperty;

private:
    QString m_type;
};

} // namespace

ProgressPanel::ProgressPanel(QWidget *parent, int leftTwips, int topTwips, int widthTwips, const QString &caption)
    : m_panel(new QMOcx::xPanel(parent)), m_bar(new QProgressBar(m_panel)), m_rate(new QMOcx::cFloat(m_panel)),
      m_label(new QLabel(QStringLiteral("% 검색 중"), m_panel))
{
    place(m_panel, leftTwips, topTwips, widthTwips, 1605);
    m_panel->putCaption(caption);
    place(m_bar, 30, 660, widthTwips - 105, 195);
    m_bar->setTextVisible(false);
    place(m_rate, 1950, 930, 795, 285);
    m_rate->putText(QStringLiteral("0"));
    place(m_label, 2790, 975, 855, 300);
    m_label->setAutoFillBackground(true);
    m_label->setStyleSheet(QStringLiteral("background-color: rgb(224, 224, 224)"));
    m_panel->hide();

    // Each object numbers its own members from 1. The lambdas hold this, so the objects must not
    // be used once the panel is gone.
    auto panel = std::make_shared<Members>(QStringLiteral("xPanel"));
    panel->addProperty(QStringLiteral("Visible"), 1, [this](Args &) { return Variant(m_panel->isVisible()); },
                       [this](Args &, const Variant &v) { m_panel->setVisible(v.toBool()); });
    panel->addMethod(QStringLiteral("Refresh"), 2, [this](Args &) {
        m_panel->repaint();
        return Variant();
    });
    m_panelObject = panel;

    auto bar = std::make_shared<Members>(QStringLiteral("ProgressBar"));
    bar->addProperty(QStringLiteral("Min"), 1, [this](Args &) { return Variant(int32_t(m_bar->minimum())); },
                     [this](Args &, const Variant &v) { m_bar->setMinimum(v.toLong()); });
    bar->addProperty(QStringLiteral("Max"), 2, [this](Args &) { return Variant(int32_t(m_bar->maximum())); },
                     [this](Args &, const Variant &v) { m_bar->setMaximum(v.toLong()); });
    // Value reads the kept value rather than the bar's, since the bar lags behind until the next
    // refresh.
    bar->addProperty(QStringLiteral("Value"), 3, [this](Args &) { return Variant(m_barValue); },
                     [this](Args &, const Variant &v) { setBarValue(v.toLong()); });
    m_barObject = bar;

    auto rate = std::make_shared<Members>(QStringLiteral("cFloat"));
    rate->addProperty(QStringLiteral("Value"), 1, [this](Args &) { return Variant(m_percent); },
                      [this](Args &, const Variant &v) { setPercent(v.toDouble()); });
    rate->addMethod(QStringLiteral("Refresh"), 2, [this](Args &) {
        refreshIfDue();
        return Variant();
    });
    m_rateObject = rate;
}

// The fill sets the bar and the percentage once a row and asks for a repaint
// once a row. Both are kept and shown at most every tenth of a second: a
// short fill shows none of its progress, a long one moves smoothly, and
// neither spends more time painting than filling.
void ProgressPanel::setBarValue(int32_t value)
{
    m_barValue = value;
    // Only a reset to the minimum is shown at once and restarts the clock; any other value waits
    // for refreshIfDue.
    if (m_barValue == m_bar->minimum()) {
        m_bar->setValue(m_barValue);
        m_sincePaint.start();
    }
}

void ProgressPanel::setPercent(double percent)
{
    m_percent = percent;
    // Zero is likewise shown at once; every other percentage waits.
    if (m_percent == 0)
        m_rate->putValue(Variant(int32_t(0)));
}

void ProgressPanel::refreshIfDue()
{
    // A clock that was never started counts as due. Nothing is painted while the panel is hidden,
    // and the percentage is shown truncated, so 37.9 shows as 37.
    if (m_panel->isVisible() && (!m_sincePaint.isValid() || m_sincePaint.elapsed() >= 100)) {
        m_bar->setValue(m_barValue);
        m_rate->putValue(Variant(int32_t(m_percent)));
        m_rate->Refresh();
        m_sincePaint.start();
    }
}

// setBarValue(0), with the minimum just set to 0, shows 0 and starts the clock, so the first
// throttled repaint comes at least 100 ms later.
void ProgressPanel::fillStarted(int32_t maximum)
{
    m_bar->setMinimum(0);
    m_bar->setMaximum(maximum);
    setBarValue(0);
    setPercent(0);
    m_panel->setVisible(true);
    m_panel->repaint();
}

// Example: rows 64, 128 and so on check the clock, while the rows between them only store their
// values.
void ProgressPanel::rowStarted(int32_t row, double percent)
{
    setBarValue(row);
    setPercent(percent);
    // A row takes microseconds: looking at the clock once in 64 rows still
    // shows a long fill every tenth of a second.
    if (row % 64 == 0)
        refreshIfDue();
}

void ProgressPanel::fillEnded() { m_panel->setVisible(false); }

QWidget *ProgressPanel::panel() const { return m_panel; }

QString ProgressPanel::rateText() const { return m_rate->Text(); }

com::ObjectRef ProgressPanel::control(const QString &name) const
{
    // Names match without regard to case; any other name gives nullptr.
    if (name.compare(QLatin1String("PanQry"), Qt::CaseInsensitive) == 0)
        return m_panelObject;
    if (name.compare(QLatin1String("ProgressBar1"), Qt::CaseInsensitive) == 0)
        return m_barObject;
    if (name.compare(QLatin1String("FltRate"), Qt::CaseInsensitive) == 0)
        return m_rateObject;
    return nullptr;
}

} // namespace data::lookup
