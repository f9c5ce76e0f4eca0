#pragma once
// The program's one message window: a skinned dialog with a title line, the
// text lines, an info line, up to two of its four buttons and, for progress,
// a bar. fnMsgScr (MsgScr.h) creates, shows, updates and destroys it.
#include "app/frame/message/MsgScrLayout.h"

#include <QPushButton>
#include <QDialog>
#include <QStringList>
#include <array>
#include <vector>

class QLabel;

namespace frame {

class MsgScrButton : public QPushButton {
    Q_OBJECT
public:
    MsgScrButton(int index, QWidget *parent);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_index;
};

// The bar box: the bar pictures, with the cover hiding the unfilled part.
class MsgScrProgressBox : public QWidget {
    Q_OBJECT
public:
    explicit MsgScrProgressBox(QWidget *parent);
    void setParts(const std::array<QRectF, 3> &partsTwips) { m_parts = partsTwips; }
    void setCoverLeft(double twips);
    double coverLeft() const { return m_coverLeft; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::array<QRectF, 3> m_parts{};
    double m_coverLeft = 30;
};

class FrmMsgScr : public QDialog {
    Q_OBJECT
public:
    explicit FrmMsgScr(QWidget *owner);
    ~FrmMsgScr() override;

    // Show steps.
    void setKind(int icon);
    void setTitle(const QString &title);
    // One label per line; labels beyond the first are copies of the first.
    void setLines(const QStringList &lines);
    void showButtons(int style);
    void setInfo(const QString &text);
    void sbForm_InitPosition(int style);
    // Update steps: the existing labels take the lines, the rest go empty.
    void replaceLines(const QStringList &lines);
    void setPercent(float percent);

    // Back to the window's state at creation (one placeholder line, no
    // buttons, no pictures), so the open window can take a new show.
    void resetToInitial();

    void Form_Activate();
    void cmdCLOSE_Click(int index);
    void Form_Unload();

    // The window's parts, for its callers' tests.
    QLabel *lblTitle() const { return m_title; }
    const std::vector<QLabel *> &lblText() const { return m_lines; }
    QLabel *lblInfor() const { return m_info; }
    QLabel *lblProgr() const { return m_progressText; }
    MsgScrProgressBox *picProgr() const { return m_progress; }
    MsgScrButton *cmdCLOSE(int index) const { return m_buttons.at(size_t(index)); }
    int kind() const { return m_kind; }
    const MsgScrLayout &currentLayout() const { return m_layout; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLabel *newLineLabel();
    void place(QWidget *w, const QRectF &twips);
    void place(QWidget *w, const QPointF &twips);

    int m_kind = 0;
    QLabel *m_title;
    std::vector<QLabel *> m_lines;
    QLabel *m_info;
    QLabel *m_progressText;
    MsgScrProgressBox *m_progress;
    std::array<MsgScrButton *, 4> m_buttons{};
    QLabel *m_icon;
    QLabel *m_word;
    QLabel *m_logo;
    MsgScrLayout m_layout;
    bool m_activationPending = false;
};

} // namespace frame
