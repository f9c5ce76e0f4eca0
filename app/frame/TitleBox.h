#pragma once
// The title box on the main toolbar: a decorative plate (picBackImg) holding
// the label SpnTitle with the active screen's caption.
#include <QLabel>
#include <QWidget>

namespace frame {

class TitleBox : public QWidget {
    Q_OBJECT

public:
    explicit TitleBox(QWidget *parent = nullptr);

    QLabel *SpnTitle() const { return m_title; }
    void setCaption(const QString &caption);
    void setFontSize(int points);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_title;
};

} // namespace frame
