// Writes values into one key of the machine's hive as a program of the user's
// would, alongside others doing the same. Prints the result of each write that
// failed and exits with how many did.
#include "platform/win/Registry.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 4)
        return 255;
    const QString key = QString::fromLocal8Bit(argv[1]);
    const QString prefix = QString::fromLocal8Bit(argv[2]);
    const int count = QByteArray(argv[3]).toInt();
    int failed = 0;
    for (int i = 0; i < count; ++i) {
        const QString name = prefix + QString::number(i);
        if (const long r = win::regWriteString(win::HKEY_LOCAL_MACHINE, key, name, name); r != win::ERROR_SUCCESS) {
            std::printf("%s: %ld\n", qPrintable(name), r);
            ++failed;
        }
    }
    return failed < 255 ? failed : 254;
}
