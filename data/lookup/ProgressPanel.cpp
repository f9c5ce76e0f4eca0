#include "ProgressPanel.h"

#include "DicLayout.h"
#include "controls/entry/cFloat.h"
#include "controls/layout/xPanel.h"

#include <QLabel>
#include <QProgressBar>
#include <algorithm>

namespace data::lookup {

namespace {

using com::Args;
using com::Variant;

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
    // The bar moves by whole percents: a fill sets it once a row, and a
    // bar that repaints for every few rows would cost more than the fill.
    bar->addProperty(QStringLiteral("Value"), 3, [this](Args &) { return Variant(m_barValue); },
                     [this](Args &, const Variant &v) {
                         m_barValue = v.toLong();
                         const int64_t span = std::max(1, m_bar->maximum() - m_bar->minimum());
                         const int percent = int((int64_t(m_barValue) - m_bar->minimum()) * 100 / span);
                         if (percent != m_barPercent || m_barValue == m_bar->minimum()) {
                             m_barPercent = percent;
                             m_bar->setValue(m_barValue);
                         }
                     });
    m_barObject = bar;

    // The number box as the fill drives it once a row: whole percents only, so
    // that a long fill repaints a hundred times and not once a row.
    auto rate = std::make_shared<Members>(QStringLiteral("cFloat"));
    rate->addProperty(QStringLiteral("Value"), 1, [this](Args &) { return Variant(m_rate->Value()); },
                      [this](Args &, const Variant &v) {
                          const int whole = int(v.toDouble());
                          if (whole != m_shownPercent) {
                              m_shownPercent = whole;
                              m_rate->putValue(Variant(int32_t(whole)));
                              m_rateChanged = true;
                          }
                      });
    rate->addMethod(QStringLiteral("Refresh"), 2, [this](Args &) {
        // The fill holds the thread: paint now, but only a figure that changed.
        if (m_rateChanged && m_panel->isVisible())
            m_rate->Refresh();
        m_rateChanged = false;
        return Variant();
    });
    m_rateObject = rate;
}

QWidget *ProgressPanel::panel() const { return m_panel; }

QString ProgressPanel::rateText() const { return m_rate->Text(); }

com::ObjectRef ProgressPanel::control(const QString &name) const
{
    if (name.compare(QLatin1String("PanQry"), Qt::CaseInsensitive) == 0)
        return m_panelObject;
    if (name.compare(QLatin1String("ProgressBar1"), Qt::CaseInsensitive) == 0)
        return m_barObject;
    if (name.compare(QLatin1String("FltRate"), Qt::CaseInsensitive) == 0)
        return m_rateObject;
    return nullptr;
}

} // namespace data::lookup
