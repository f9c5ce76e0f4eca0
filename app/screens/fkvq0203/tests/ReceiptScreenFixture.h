#pragma once
// The yarn receipt list opened by the main window on the demo database, for
// the screen's tests.
#include "testing/screens/ScreenFixture.h"
#include "app/screens/fkvq0203/FKVQ0203.h"

#include "controls/entry/dDate.h"
#include "platform/spread/Spread.h"

namespace fkvq0203::test {

class ReceiptScreen : public qmtest::ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        m_screen = open<FKVQ0203>(QStringLiteral("FKVQ0203"));
        ASSERT_NE(m_screen, nullptr);
    }
    static void settle() { qmtest::settle(); }
    void queryPeriod(const QString &from, const QString &to)
    {
        m_screen->cFromDate->putText(from);
        m_screen->cToDate->putText(to);
        m_screen->Data_Query();
        settle();
    }
    spread::Spread &grid() const { return *m_screen->SS; }
    // Rows whose column holds a label ending in " 계".
    int subtotalRows(int labelCol) const
    {
        int n = 0;
        for (int row = 1; row <= grid().maxRows(); ++row)
            n += grid().cellText(labelCol, row).endsWith(QStringLiteral(" 계"));
        return n;
    }
    int countOf(const QString &sql, const QStringList &args)
    {
        return rowsOf(*m_db, sql, args).front().front().toInt();
    }

    FKVQ0203 *m_screen = nullptr;
};

} // namespace fkvq0203::test
