/*
 * Records each text run painted on an off-screen device. The paint engine ignores every shape and
 * pixmap and keeps only the text, mapped to device pixels through the painter's transform. Later
 * queries pick the runs whose baseline falls in a box and join them from left to right.
 */
#include "testing/support/DrawnText.h"

#include <QPaintEngine>

#include <algorithm>
#include <climits>

namespace qmtest {

class DrawnText::Recorder : public QPaintEngine {
public:
    Recorder() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath &) override {}
    // The run's ends are the start point and that point moved along by the item's width. Both are
    // mapped, so a scaled or translated painter still yields device pixels.
    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        const QTransform &toDevice = state->transform();
        const QPointF from = toDevice.map(p), to = toDevice.map(p + QPointF(item.width(), 0));
        runs.push_back({item.text(), from.x(), to.x(), from.y(), item.font()});
    }
    Type type() const override { return User; }

    std::vector<DrawnRun> runs;
};

DrawnText::DrawnText(QSize pixels, int dpi) : m_pixels(pixels), m_dpi(dpi), m_recorder(std::make_unique<Recorder>()) {}

DrawnText::~DrawnText() = default;

QPaintEngine *DrawnText::paintEngine() const
{
    return m_recorder.get();
}

const std::vector<DrawnRun> &DrawnText::runs() const
{
    return m_recorder->runs;
}

std::vector<DrawnRun> DrawnText::runsIn(const QRectF &box) const
{
    std::vector<DrawnRun> out;
    // The baseline must lie below the box's top and at or above its bottom. The run only has to
    // overlap the box horizontally, so a run the box cuts still counts.
    for (const DrawnRun &run : runs())
        if (run.baseline > box.top() && run.baseline <= box.bottom() && run.right > box.left() &&
            run.left < box.right())
            out.push_back(run);
    std::sort(out.begin(), out.end(), [](const DrawnRun &a, const DrawnRun &b) { return a.left < b.left; });
    return out;
}

QString DrawnText::textIn(const QRectF &box) const
{
    QString text;
    for (const DrawnRun &run : runsIn(box))
        text += run.text;
    return text;
}

int DrawnText::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_pixels.width();
    case PdmHeight:
        return m_pixels.height();
    case PdmWidthMM:
        // Millimetres are worked out in integers as pixels*25.4/dpi: 960 px at 96 dpi gives
        // 960*254/960 = 254 mm.
        return m_pixels.width() * 254 / (10 * m_dpi);
    case PdmHeightMM:
        return m_pixels.height() * 254 / (10 * m_dpi);
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return m_dpi;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    case PdmNumColors:
        return INT_MAX;
    case PdmDepth:
        return 32;
    default:
        return 1;
    }
}

} // namespace qmtest
