#pragma once
// A sheet that keeps the text painted on it: every glyph run with its place
// on the device, as a printer or a PDF is handed it. What a cell or a page
// shows is read off it where the pixels cannot tell ("#" from a digit), and
// where a cut shows: a run keeps its whole text even where the painter clips
// it, so a run reaching outside its box is a cut figure.
#include <QFont>
#include <QPaintDevice>
#include <QRectF>
#include <QSize>
#include <QString>

#include <memory>
#include <vector>

namespace qmtest {

// One glyph run as painted, in the device's pixels: from left to right along
// the baseline, in the font it was drawn with.
struct DrawnRun {
    QString text;
    double left = 0, right = 0, baseline = 0;
    QFont font;
};

class DrawnText : public QPaintDevice {
public:
    DrawnText(QSize pixels, int dpi);
    ~DrawnText() override;
    QPaintEngine *paintEngine() const override;
    const std::vector<DrawnRun> &runs() const;
    // The runs whose baseline lies in box and that reach into it, left to right.
    std::vector<DrawnRun> runsIn(const QRectF &box) const;
    // Those runs' texts joined.
    QString textIn(const QRectF &box) const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Recorder;
    QSize m_pixels;
    int m_dpi;
    std::unique_ptr<Recorder> m_recorder;
};

} // namespace qmtest
