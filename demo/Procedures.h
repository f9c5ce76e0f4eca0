#pragma once
// Stored procedures of the demo database come from demo/procedures/*.sql, one
// file per screen, each holding one or more procedures:
//
//   -- procedure: FKVQ0203(@FROM_DATE VARCHAR(10), @TO_DATE VARCHAR(10), …)
//   SELECT … WHERE IPHA_DATE BETWEEN ?1 AND ?2 …;
//
// The body runs until the next "-- procedure:" line; ?N is argument N. A file
// without such a line is one procedure named after the file. The declared
// parameters only feed the catalogue.
#include <QString>
#include <vector>

struct sqlite3;

namespace demo {

struct ProcedureParameter {
    QString name; // without "@"
    QString type;
};

struct ProcedureSource {
    QString name;
    QString body;
    std::vector<ProcedureParameter> parameters;
};

std::vector<ProcedureSource> parseProcedureFile(const QString &fileBaseName, const QString &text);

// Writes (or replaces) the procedures in sys_procedures and sys_procedure_params.
void storeProcedures(sqlite3 *db, const std::vector<ProcedureSource> &procedures);

} // namespace demo
