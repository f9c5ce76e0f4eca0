#pragma once
// The lookup windows on the demo database: the shared connection the windows
// read through, the scripted ui answering their messages, and a host window
// whose boxes receive the picks.
#include "data/ClassBas.h"
#include "data/lookup/DicForm.h"
#include "data/tests/DemoFixture.h"
#include "controls/entry/cText.h"
#include "controls/grid/sSpread.h"
#include "testing/support/LookPath.h"
#include "testing/support/TestApplication.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace lookuptest {

class LookupFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_demo.connect(m_init));
        m_host = std::make_unique<QWidget>();
        m_host->resize(400, 200);
    }
    void TearDown() override { data::lookupState() = {}; }

    // Shows the host so that focus moves are real, with the focus on `first`.
    void showHost(QWidget *first)
    {
        m_host->show();
        QApplication::setActiveWindow(m_host.get());
        first->setFocus();
    }
    bool hasFocus(QWidget *w) const
    {
        QWidget *f = QApplication::focusWidget();
        return f && (f == w || w->isAncestorOf(f));
    }

    const std::vector<ui::RecordedMessage> &messages() const { return m_demo.services.messages(); }
    ui::ScriptedServices &scripted() { return m_demo.services; }
    // Scripts the next lookup window: shown (its first search runs), then handed to `act`.
    template <class Form> void onLookup(std::function<void(Form &)> act)
    {
        scripted().onDialog([act](QDialog &dialog) {
            auto &form = dynamic_cast<Form &>(dialog);
            form.show();
            act(form);
            const int result = form.result();
            form.hide();
            return result;
        });
    }

    static QStringList column(const data::lookup::DicGrid &grid, int col)
    {
        QStringList texts;
        for (int row = 1; row <= grid.maxRows(); ++row)
            texts << grid.cellText(col, row);
        return texts;
    }
    static void pressEnterInGrid(data::lookup::DicGrid &grid)
    {
        auto *view = grid.widget()->findChild<QAbstractItemView *>();
        ASSERT_TRUE(view);
        QTest::keyClick(view, Qt::Key_Return);
    }
    static void doubleClick(data::lookup::DicGrid &grid, int col, int row)
    {
        emit qobject_cast<QMOcx::sSpread *>(grid.widget())->DblClick(col, row);
    }
    static void saveLook(QWidget &window, const QString &name)
    {
        qmtest::settle();
        qmtest::keepLook(window, name);
    }

    qmtest::AppInit m_appInit;
    datatest::DemoFixture m_demo;
    data::clsDataInit m_init;
    std::unique_ptr<QWidget> m_host;
};

} // namespace lookuptest
