#pragma once
// The home of the screen benches: a temporary QM_HOME whose demo database a
// child process writes and shapes (so that the peak memory the bench prints
// is its own, not the generator's), then, once the application exists, the
// scripted ui in place and the program's connection object on the database
// through its alias.
#include "data/clsDataInit.h"
#include "demo/DemoAlias.h"
#include "demo/DemoDatabase.h"
#include "platform/ui/ScriptedServices.h"

#include <QDate>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

class ForkedDemo {
public:
    // receiptLines of demo data around base, then shape(databasePath) in the child.
    ForkedDemo(const char *bench, int64_t receiptLines, const std::function<void(const QString &)> &shape = {},
               const QDate &base = QDate(2024, 6, 30))
        : m_bench(bench), m_folder(m_home.filePath(QStringLiteral("demo"))),
          m_path(m_folder + QStringLiteral("/QMSALE.db"))
    {
        m_written = m_home.isValid() && write(receiptLines, shape, base);
        qputenv("QM_HOME", m_home.path().toUtf8());
    }
    bool written() const { return m_written; }
    const QString &databasePath() const { return m_path; }

    // After the application is made: false, and said, when the connection fails.
    bool connect()
    {
        m_scope = std::make_unique<ui::ScopedServices>(m_services);
        demo::recordSqliteAlias(QStringLiteral("demo"), m_folder);
        m_init.setSvrName(QStringLiteral("demo"));
        m_init.setdbName(QStringLiteral("QMSALE"));
        if (m_init.ConnectSvr())
            return true;
        std::fprintf(stderr, "%s: cannot connect to the demo database\n", m_bench);
        return false;
    }
    data::clsDataInit &init() { return m_init; }
    ui::ScriptedServices &services() { return m_services; }

private:
    bool write(int64_t receiptLines, const std::function<void(const QString &)> &shape, const QDate &base)
    {
        const pid_t child = fork();
        if (child == 0) {
            try {
                demo::createDemoDatabase(m_path, {receiptLines, 1, base});
                if (shape)
                    shape(m_path);
            } catch (const std::exception &e) {
                std::fprintf(stderr, "%s: %s\n", m_bench, e.what());
                _exit(1);
            }
            _exit(0);
        }
        int status = 0;
        return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    const char *m_bench;
    QTemporaryDir m_home;
    QString m_folder, m_path;
    bool m_written = false;
    ui::ScriptedServices m_services;
    std::unique_ptr<ui::ScopedServices> m_scope;
    data::clsDataInit m_init;
};

} // namespace bench
