#pragma once
// The start of the inquiry program: the one argument the launcher passes, one
// running copy, the connection from the settings record, the command keys and
// the main window. Owns what lives for the whole run.
#include <QString>
#include <QStringList>
#include <memory>

namespace win {
class SingleInstance;
}

namespace frame {

class FCFMAIN;

inline const QString kProgramName = QStringLiteral("QMsale_cust");

class Program {
public:
    Program();
    ~Program();
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    // The start procedure. False when it ended the program, after its message.
    bool Main(const QStringList &arguments);

    FCFMAIN *mainWindow() const { return m_mainForm.get(); }

private:
    std::unique_ptr<win::SingleInstance> m_instance;
    std::unique_ptr<FCFMAIN> m_mainForm;
};

} // namespace frame
