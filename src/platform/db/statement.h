#pragma once

#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <memory>

namespace rivo::db {

class Database;

// One statement prepared once and run many times with new bound values: the row reads and
// writes of a step that touches many rows (a balance walk, a slip's lines and products) pay
// for parsing the SQL at most once (the connection keeps it prepared for the next step too). A
// SELECT's rows are read with next() and value() after exec.
class Statement {
public:
    Statement(Database& db, const QString& sql);

    // False when it did not prepare, or a row of the last SELECT could not be read.
    [[nodiscard]] bool ok() const { return m_ok; }
    // Runs with `params` bound in order; false when not prepared or when it fails.
    [[nodiscard]] bool exec(const QVariantList& params);
    int rowsAffected() const { return m_rowsAffected; }
    // The next row of the last SELECT run; false at its end, or when the row cannot be read.
    bool next();
    // A field of the current row by position; Null reads as an invalid QVariant.
    QVariant value(int index) const;

private:
    Database& m_db;
    std::shared_ptr<QSqlQuery> m_query;
    bool m_ok = false;
    int m_rowsAffected = 0;
};

}  // namespace rivo::db
