#pragma once

#include <QSqlQuery>
#include <QString>
#include <QVariantList>

namespace rivo::db {

class Database;

// One statement prepared once and run many times with new bound values: the row writes
// of a step that touches hundreds of rows (a balance walk, a slip's lines) pay for parsing
// the SQL only once.
class Statement {
public:
    Statement(Database& db, const QString& sql);

    bool ok() const { return m_ok; }
    // Runs with `params` bound in order; false when not prepared or when it fails.
    bool exec(const QVariantList& params);
    int rowsAffected() const { return m_rowsAffected; }

private:
    QSqlQuery m_query;
    bool m_ok = false;
    int m_rowsAffected = 0;
};

}  // namespace rivo::db
