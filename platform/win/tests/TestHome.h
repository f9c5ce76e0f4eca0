#pragma once
// A private QM_HOME and runtime folder for one test, removed afterwards.
#include <QTemporaryDir>
#include <QtGlobal>

class TestHome {
public:
    TestHome()
    {
        qputenv("QM_HOME", m_dir.filePath(QStringLiteral("home")).toUtf8());
        qputenv("XDG_RUNTIME_DIR", m_dir.path().toUtf8());
    }
    ~TestHome()
    {
        qunsetenv("QM_HOME");
        qunsetenv("XDG_RUNTIME_DIR");
    }
    QString path(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};
