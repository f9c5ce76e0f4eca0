// The larger demo databases as demo/README.md tells them: each generator line
// of its shell block, run as written on a home where the demo ran, leaves a
// home whose sign-in opens the database the line wrote and whose screens read
// that database's rows.
#include "app/frame/Globals.h"
#include "app/frame/SharedConnection.h"
#include "app/screens/fkvq0203/ReceiptQuery.h"
#include "data/clsDataInit.h"
#include "launcher/LauncherSession.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/ScriptedServices.h"
#include "testing/support/TemporaryHome.h"
#include "testing/support/TestApplication.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

namespace {

QString sourceDir()
{
    return qEnvironmentVariable("QM_SOURCE_DIR");
}
QString outputDir()
{
    return qEnvironmentVariable("QM_OUTPUT_DIR");
}

// The lines of the README's shell block, comments and blank lines left out.
QStringList documentedLines()
{
    QFile file(sourceDir() + QStringLiteral("/demo/README.md"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    const qsizetype start = text.indexOf(QStringLiteral("```sh\n"));
    const qsizetype end = text.indexOf(QStringLiteral("```"), start + 6);
    if (start < 0 || end < 0)
        return {};
    QStringList lines;
    for (const QString &line : text.mid(start + 6, end - start - 6).split(u'\n')) {
        if (!line.trimmed().isEmpty() && !line.trimmed().startsWith(u'#'))
            lines << line;
    }
    return lines;
}

// Shell text run from the top of the tree on a home, with the build's
// programs where the README's build/out stands, as its reader's shell would.
void runShell(const QString &text, const QString &home)
{
    QProcess shell;
    shell.setWorkingDirectory(sourceDir());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QM_HOME"), home);
    shell.setProcessEnvironment(environment);
    QString script = text;
    script.replace(QStringLiteral("build/out/"), outputDir() + u'/');
    shell.start(QStringLiteral("bash"), {QStringLiteral("-euc"), script});
    ASSERT_TRUE(shell.waitForFinished(-1));
    ASSERT_EQ(shell.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(shell.exitCode(), 0) << script.toStdString() << "\n" << shell.readAllStandardError().toStdString();
}

// Receipt and return lines of a customer in a database file, read straight from the file.
long long receiptLinesIn(const QString &path, const QString &comCode)
{
    sqlite3 *db = nullptr;
    long long count = -1;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *statement = nullptr;
        const char *sql = "SELECT COUNT(*) FROM MK_YARN_IPHA_MAIN H JOIN MK_YARN_IPHA L"
                          " ON L.IPHA_DATE = H.IPHA_DATE AND L.IPHA_NO = H.IPHA_NO WHERE H.COM_CODE = ?";
        const QByteArray code = comCode.toUtf8();
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_bind_text(statement, 1, code.constData(), int(code.size()), SQLITE_TRANSIENT) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            count = sqlite3_column_int64(statement, 0);
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return count;
}

int modeOf(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

// What the yarn receipt list sends for every line of the signed-in customer,
// on the inquiry program's connection, counted.
long long receiptListRows()
{
    fkvq0203::Conditions conditions;
    conditions.fromDate = QStringLiteral("1900/01/01");
    conditions.toDate = QStringLiteral("9999/12/31");
    conditions.customerCode = frame::gComCode;
    conditions.orderKind = fkvq0203::OrderKind::All;
    std::vector<com::Variant> values;
    for (const QString &value : fkvq0203::procedureArguments(conditions))
        values.emplace_back(value);
    auto rows = frame::gDataInit->Connect()->execute(fkvq0203::procedureCall(), values);
    long long count = 0;
    for (; !rows->eof(); rows->moveNext())
        ++count;
    return count;
}

TEST(DemoReadme, LargerDatabaseLinesSignInAndFillTheScreens)
{
    qmtest::app();
    qmtest::TemporaryHome temporary;
    const QString home = temporary.path();
    ui::ScriptedServices services;
    const ui::ScopedServices scoped(services);

    const QStringList lines = documentedLines();
    QStringList setup, generators;
    for (const QString &line : lines)
        (line.contains(QStringLiteral("qm_demo_db")) ? generators : setup) << line;
    ASSERT_FALSE(generators.isEmpty()) << "no generator line in demo/README.md";

    // A home where the demo ran, as demo/run-demo lays it out: its own small
    // database behind the alias, and the launcher's settings naming that alias.
    const QString database = home + QStringLiteral("/db/QMDB_OSTA.db");
    runShell(QStringLiteral("umask 077; mkdir -p \"$QM_HOME/db\"\n"
                            "build/out/qm_demo_db --lines 30 --alias demo \"$QM_HOME/db/QMDB_OSTA.db\" >/dev/null\n"
                            "build/out/qm_demo_setup --server demo --web http://127.0.0.1:9 --verify-key none "
                            "--db-password secret"),
             home);
    const long long demoLines = receiptLinesIn(database, QStringLiteral("C001"));
    ASSERT_GT(demoLines, 0);

    for (QString line : generators) {
        SCOPED_TRACE(line.toStdString());
        // A million rows take minutes; a few thousand are as large to the naming and the sign-in.
        line.replace(QRegularExpression(QStringLiteral("(--(?:lines|lots)) [0-9]{5,}")), QStringLiteral("\\1 3000"));
        runShell(setup.join(u'\n') + u'\n' + line, home);
        EXPECT_EQ(modeOf(database), 0600);

        // Sign-in and the password change open the database through the demo's own settings.
        launcher::LauncherSession session(launcher::LauncherSettings::load());
        session.useLoginServer();
        EXPECT_TRUE(session.fnDbOpen());
        EXPECT_EQ(session.fnLoginCheck(QStringLiteral("demo1"), QStringLiteral("demo1234")),
                  launcher::LoginCheck::Accepted);
        session.usePasswordChangeServer();
        EXPECT_TRUE(session.fnDbOpen());
        EXPECT_TRUE(services.messages().empty()) << services.messages().front().text.toStdString();

        // The inquiry program starts on the record the sign-in wrote and reads what the line wrote.
        ASSERT_TRUE(frame::sbConnectInit());
        EXPECT_EQ(frame::gComCode, QStringLiteral("C001"));
        const long long written = receiptLinesIn(database, QStringLiteral("C001"));
        EXPECT_EQ(receiptListRows(), written);
        EXPECT_NE(written, demoLines) << "the screen read the demo's first database";
        frame::releaseConnection();
    }
}

} // namespace
