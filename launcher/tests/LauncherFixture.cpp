/*
 * Prepares a private home for each test and gives the tests ways to arrange and read it. SetUp
 * installs the recording ui double and moves the runtime folder for instance locks into the home.
 * It also copies a demo database built once per test program and writes data source aliases for
 * the three hosts, all pointing at the same database folder. TearDown undoes the ui and
 * environment changes. The helpers open that database directly to seed or read login rows, decode
 * the settings record, and turn recorded messages into values that can be compared and printed.
 */
#include "launcher/tests/LauncherFixture.h"

#include "app/record/DatRecord.h"
#include "demo/DemoDatabase.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "testing/support/TestApplication.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace launcher::testing {

namespace {

// The demo database is made once per test program and copied for each test.
const QString &pristineDatabase()
{
    // Both statics live until the program ends, so the temporary folder and the one built database
    // outlast every test.
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString file = folder.filePath(QStringLiteral("QMDB_OSTA.db"));
        demo::Options options;
        options.receiptLines = 20;
        demo::createDemoDatabase(file, options);
        return file;
    }();
    return path;
}

void writeText(const QString &path, const QString &text)
{
    QFile file(path);
    // An ASSERT here returns from writeText only; SetUp goes on after a failed open.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
}

} // namespace

void LauncherHome::SetUp()
{
    // Windows (the download's progress window among them) need an application object.
    qmtest::app();
    ASSERT_TRUE(m_home.isValid());
    m_scopedUi = std::make_unique<ui::ScopedServices>(m_ui);

    // Instance locks stay in this test's folder: tests of other programs
    // running alongside must not look like a second launcher or installer.
    m_hadRuntimeDir = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    m_previousRuntimeDir = qgetenv("XDG_RUNTIME_DIR");
    QDir(home()).mkpath(QStringLiteral("run"));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home() + QStringLiteral("/run")));

    QDir(home()).mkpath(QStringLiteral("db"));
    QDir(home()).mkpath(QStringLiteral("config"));
    ASSERT_TRUE(QFile::copy(pristineDatabase(), databasePath()));
    // Owner read and write, so the copied database can be written whatever bits the copy carried.
    QFile::setPermissions(databasePath(), QFile::ReadOwner | QFile::WriteOwner);
    QString aliases;
    // For demo-in this writes "[demo-in]\ndriver=sqlite\nfolder=<home>/db\n"; each alias leads to
    // the one copied file.
    for (const QString &host : {kInternalHost, kExternalHost, kPwChangeHost})
        aliases += u'[' + host + QStringLiteral("]\ndriver=sqlite\nfolder=") + home() + QStringLiteral("/db\n");
    writeText(home() + QStringLiteral("/config/datasources.ini"), aliases);
}

void LauncherHome::TearDown()
{
    m_scopedUi.reset();
    // Puts the variable back as it was, unset included, so the next test starts from the same
    // environment.
    if (m_hadRuntimeDir)
        qputenv("XDG_RUNTIME_DIR", m_previousRuntimeDir);
    else
        qunsetenv("XDG_RUNTIME_DIR");
}

QString LauncherHome::databasePath() const
{
    return home() + QStringLiteral("/db/QMDB_OSTA.db");
}

LauncherSettings LauncherHome::settings() const
{
    LauncherSettings s;
    s.internalServer = kInternalHost;
    s.externalServer = kExternalHost;
    s.passwordChangeInternalServer = kPwChangeHost;
    s.internalWeb = kInternalWeb;
    s.externalWeb = kExternalWeb;
    s.dbPassword = kDbPassword;
    return s;
}

std::shared_ptr<ado::Connection> LauncherHome::database() const
{
    auto connection = std::make_shared<ado::Connection>();
    // Uses the external alias; any of the three reaches the same file.
    connection->setConnectionString(QStringLiteral("Data Source=%1;Initial Catalog=QMDB_OSTA").arg(kExternalHost));
    connection->open();
    return connection;
}

void LauncherHome::putLogin(const QString &id, const std::optional<QString> &password, const QString &comCode) const
{
    const auto db = database();
    if (!password) {
        // The demo schema forbids a NULL password; the server's table does not.
        db->execute(QStringLiteral("CREATE TABLE logins_copy (cust_id VARCHAR(20) NOT NULL PRIMARY KEY, "
                                   "cust_pw VARCHAR(20), com_code CHAR(4) NOT NULL, sale_gu CHAR(1))"));
        // Rows move by position, so SELECT * must return the columns in the order the copy
        // declares them.
        db->execute(QStringLiteral("INSERT INTO logins_copy SELECT * FROM TCFUSER_CUST"));
        db->execute(QStringLiteral("DROP TABLE TCFUSER_CUST"));
        db->execute(QStringLiteral("ALTER TABLE logins_copy RENAME TO TCFUSER_CUST"));
    }
    // Deleting and then inserting makes this a replace; sale_gu is always '1'.
    db->execute(QStringLiteral("DELETE FROM TCFUSER_CUST WHERE cust_id = ?"), {com::Variant(id)});
    db->execute(QStringLiteral("INSERT INTO TCFUSER_CUST (cust_id, cust_pw, com_code, sale_gu) VALUES (?, ?, ?, '1')"),
                {com::Variant(id), password ? com::Variant(*password) : com::Variant::null(), com::Variant(comCode)});
}

std::optional<QString> LauncherHome::storedPassword(const QString &id) const
{
    const auto rows = database()->execute(QStringLiteral("SELECT cust_pw FROM TCFUSER_CUST WHERE cust_id = ?"),
                                          {com::Variant(id)});
    // No row and a NULL password both give nullopt.
    if (rows->eof() || rows->fieldValue(0).isNull())
        return std::nullopt;
    return rows->fieldText(0);
}

QString LauncherHome::writtenRecord() const
{
    QFile file(frame::datFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Only the first line is read, as Latin-1, matching how the tests write the record; with no
    // file the result is "".
    return frame::fnDatDecode(QString::fromLatin1(file.readLine()));
}

int fileMode(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    // Keeps the permission bits: a file with mode 0100600 gives 0600, and a failed stat gives -1.
    return int(info.st_mode & 0777);
}

std::vector<Message> messagesOf(const ui::ScriptedServices &services)
{
    std::vector<Message> out;
    for (const ui::RecordedMessage &m : services.messages())
        out.push_back({m.text, m.title, m.icon});
    return out;
}

// gtest finds this by argument lookup and prints a failing Message as {text | title | icon N}.
void PrintTo(const Message &m, std::ostream *os)
{
    *os << '{' << m.text.toStdString() << " | " << m.title.toStdString() << " | icon " << int(m.icon) << '}';
}

} // namespace launcher::testing
