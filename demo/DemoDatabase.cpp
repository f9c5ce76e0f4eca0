#include "demo/DemoDatabase.h"

#include "demo/DemoData.h"
#include "demo/Procedures.h"
#include "demo/SqliteWriter.h"
#include "platform/win/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <unistd.h>

static void initDemoResources() { Q_INIT_RESOURCE(demo); }

namespace demo {

namespace {

QString resourceText(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing demo resource " + path.toStdString());
    return QString::fromUtf8(f.readAll());
}

// An empty file the engine then fills: owner-only from its first byte, and so
// are the journals the engine makes beside it, which take its mode.
void createOwnerOnlyFile(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        throw std::runtime_error("cannot create " + path.toStdString());
    ::close(fd);
}

// The .sql files of a resource folder in name order.
QStringList resourceScripts(const QString &folder)
{
    QStringList out;
    const QDir dir(folder);
    for (const QString &name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        out << dir.filePath(name);
    return out;
}

struct Database {
    sqlite3 *db = nullptr;
    ~Database() { sqlite3_close(db); }
};

} // namespace

const std::vector<DemoLogin> &demoLogins()
{
    static const std::vector<DemoLogin> logins = {
        {QStringLiteral("demo1"), QStringLiteral("demo1234"), QStringLiteral("C001"), QStringLiteral("한빛어패럴")},
        {QStringLiteral("demo2"), QStringLiteral("demo5678"), QStringLiteral("C002"), QStringLiteral("세림물산")},
    };
    return logins;
}

const QStringList &screenCodes()
{
    static const QStringList codes = {
        QStringLiteral("FKVQ0203"), QStringLiteral("FKVQ0309"), QStringLiteral("FKVQ0303"),
        QStringLiteral("FKVQ0308"), QStringLiteral("FKVQ0107_1"), QStringLiteral("FKVQ0107"),
        QStringLiteral("FKVQ0112"), QStringLiteral("FKVQ0118"),
    };
    return codes;
}

Summary createDemoDatabase(const QString &path, const Options &options)
{
    initDemoResources();
    const QString partial = path + QStringLiteral(".partial");
    QFile::remove(partial);
    // The database holds the demo's logins and passwords.
    // The folder the user named is kept as it is; the levels made for it are the user's alone.
    if (!win::makeOwnerOnlyFolder(QFileInfo(path).absolutePath()))
        throw std::runtime_error("cannot make the folder " + QFileInfo(path).absolutePath().toStdString());
    createOwnerOnlyFile(partial);
    Summary summary;
    {
        Database d;
        if (sqlite3_open_v2(partial.toUtf8().constData(), &d.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
            != SQLITE_OK)
            throw SqliteFailure("cannot create " + partial.toStdString());
        // Nothing is worth keeping from an interrupted run, so no journal.
        exec(d.db, QStringLiteral("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; BEGIN"));
        exec(d.db, resourceText(QStringLiteral(":/demo/schema.sql")));
        for (const QString &file : resourceScripts(QStringLiteral(":/demo/procedures")))
            storeProcedures(d.db, parseProcedureFile(QFileInfo(file).completeBaseName(), resourceText(file)));
        summary = DemoData(d.db, options).write();
        for (const QString &file : resourceScripts(QStringLiteral(":/demo/seed")))
            exec(d.db, resourceText(file));
        exec(d.db, QStringLiteral("COMMIT; PRAGMA journal_mode = DELETE; ANALYZE"));
    }
    QFile::remove(path);
    if (!QFile::rename(partial, path))
        throw std::runtime_error("cannot move the new database to " + path.toStdString());
    return summary;
}

} // namespace demo
