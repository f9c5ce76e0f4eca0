#pragma once
// An inquiry screen for the frame's tests: it records the protocol calls and
// holds one text box, so that keys can be typed into it.
#include "app/frame/InquiryScreen.h"

#include <QLineEdit>
#include <QStringList>
#include <QVBoxLayout>
#include <functional>
#include <utility>

namespace frame::testing {

class TestScreen : public InquiryScreen {
    Q_OBJECT
public:
    explicit TestScreen(QWidget *parent = nullptr, const QString &code = QStringLiteral("FKVQ0203"),
                        const QString &caption = QStringLiteral("원사 입고.반품 내역 조회"))
        : InquiryScreen(code, caption, parent)
        , field(new QLineEdit(this))
    {
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(field);
        layout->addStretch();
    }

    QLineEdit *field;
    QStringList calls;
    int activations = 0;
    // Run once, in the middle of the next query.
    std::function<void()> duringQuery;

public slots:
    void sbForm_Default() override { calls << QStringLiteral("sbForm_Default"); }
    void Data_Find() override { calls << QStringLiteral("Data_Find"); }
    void Data_Save() override { calls << QStringLiteral("Data_Save"); }
    void Data_del() override { calls << QStringLiteral("Data_del"); }
    void Data_Print() override { calls << QStringLiteral("Data_Print"); }
    void Data_Exit() override
    {
        calls << QStringLiteral("Data_Exit");
        InquiryScreen::Data_Exit();
    }
    void fnDataSSQuery() override
    {
        calls << QStringLiteral("fnDataSSQuery");
        if (const auto act = std::exchange(duringQuery, nullptr))
            act();
    }
    void sbSS_MOVE_AUTO() { calls << QStringLiteral("sbSS_MOVE_AUTO"); }

protected:
    void Form_Load() override { calls << QStringLiteral("Form_Load"); }
    void Form_Activate() override
    {
        ++activations;
        InquiryScreen::Form_Activate();
    }
    void clearResult() override { calls << QStringLiteral("clearResult"); }
};

} // namespace frame::testing
