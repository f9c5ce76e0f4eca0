// qm_demo_db: writes the demo database.
//   qm_demo_db [--lines N] [--lots N] [--seed S] [--base-date YYYY/MM/DD] [--alias NAME] OUTPUT.db
// --alias records NAME (and the reports' data source QMCONF) in
// config/datasources.ini as a sqlite data source for
// the folder of OUTPUT, so that "Data Source=NAME;Initial Catalog=<file name
// without .db>" reaches it.
#include "demo/DemoAlias.h"
#include "demo/DemoDatabase.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes the demo database."));
    parser.addHelpOption();
    const QCommandLineOption lines(QStringLiteral("lines"), QStringLiteral("Yarn receipt lines to generate."),
                                   QStringLiteral("N"), QStringLiteral("600"));
    const QCommandLineOption lots(QStringLiteral("lots"), QStringLiteral("Fabric shipment lots to generate at least."),
                                  QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Seed of the generator."), QStringLiteral("S"),
                                  QStringLiteral("20240501"));
    const QCommandLineOption baseDate(QStringLiteral("base-date"), QStringLiteral("Newest date of the data."),
                                      QStringLiteral("YYYY/MM/DD"));
    const QCommandLineOption alias(QStringLiteral("alias"), QStringLiteral("Data source alias to record."),
                                   QStringLiteral("NAME"));
    parser.addOptions({lines, lots, seed, baseDate, alias});
    parser.addPositionalArgument(QStringLiteral("output"), QStringLiteral("The database file to write."));
    // process answers --help itself and ends the program on an unknown option, before any value
    // below is read.
    parser.process(app);
    // Exactly one output path is required; showHelp(2) prints the usage and exits with code 2, the
    // same code the bad option values below return.
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);

    demo::Options options;
    bool ok = true;
    // toLongLong clears ok on text that is no number, and a negative count is refused as well, so
    // 0 is the smallest accepted value.
    options.receiptLines = parser.value(lines).toLongLong(&ok);
    if (!ok || options.receiptLines < 0) {
        std::fprintf(stderr, "--lines takes a whole number\n");
        return 2;
    }
    options.shipmentLots = parser.value(lots).toLongLong(&ok);
    if (!ok || options.shipmentLots < 0) {
        std::fprintf(stderr, "--lots takes a whole number\n");
        return 2;
    }
    // toUInt fails on negative text and on values beyond the unsigned 32-bit range, so no separate
    // range check is needed.
    options.seed = parser.value(seed).toUInt(&ok);
    if (!ok) {
        std::fprintf(stderr, "--seed takes a whole number\n");
        return 2;
    }
    if (parser.isSet(baseDate)) {
        // The format must match completely; an impossible date such as 2024/02/30 gives an invalid
        // QDate and exit code 2.
        options.baseDate = QDate::fromString(parser.value(baseDate), QStringLiteral("yyyy/MM/dd"));
        if (!options.baseDate.isValid()) {
            std::fprintf(stderr, "--base-date takes YYYY/MM/DD\n");
            return 2;
        }
    }
    // Made absolute so that the printed path and the folders recorded for the aliases name the
    // same place whatever the working directory.
    const QString output = QFileInfo(parser.positionalArguments().front()).absoluteFilePath();
    try {
        QElapsedTimer timer;
        // The timer measures generation and alias recording only, not option parsing.
        timer.start();
        const demo::Summary s = demo::createDemoDatabase(output, options);
        if (parser.isSet(alias)) {
            demo::recordSqliteAlias(parser.value(alias), QFileInfo(output).absolutePath());
            // The printed reports' own data source leads to the same database.
            demo::recordSqliteAlias(QStringLiteral("QMCONF"), QFileInfo(output).absolutePath(),
                                    QFileInfo(output).completeBaseName());
        }
        std::printf("%s: %lld receipt lines, %d orders, %d shipment lots in %.1f s\n", qPrintable(output),
                    (long long)s.receiptLines, s.orders, s.shipmentLots, double(timer.elapsed()) / 1000.0);
    } catch (const std::exception &e) {
        // Any failure in generation or alias recording, such as a SqliteFailure, ends with code 1,
        // which keeps it apart from the usage errors' code 2.
        std::fprintf(stderr, "qm_demo_db: %s\n", e.what());
        return 1;
    }
    return 0;
}
