#pragma once

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>
#include <memory>

namespace rivo::db {

class Database;

// A read-only, forward-only cursor over the rows of one SELECT. Fields are read by name
// (letter case ignored) or by position. SQL Null reads as an invalid QVariant; an empty
// text reads as a non-null empty QString, so Null and "" stay apart.
class Query {
public:
    Query() = default;
    // `db`, when given, learns of a row that cannot be read.
    explicit Query(std::shared_ptr<QSqlQuery> query, bool ok, Database* db = nullptr);

    // False when the statement failed, or a row could not be read (not merely at the end).
    [[nodiscard]] bool ok() const { return m_ok; }
    // Moves to the next row; false at the end (or when the statement failed).
    bool next();
    QVariant value(const QString& field) const;
    QVariant value(int index) const;
    [[nodiscard]] bool isNull(const QString& field) const { return !value(field).isValid(); }
    QStringList fieldNames() const;
    int fieldCount() const;

private:
    std::shared_ptr<QSqlQuery> m_query;
    Database* m_db = nullptr;
    QSqlRecord m_record;
    bool m_ok = false;
};

// Normalises a value read from SQLite: Null → invalid QVariant, "" → non-null empty text.
QVariant normaliseValue(const QVariant& v);
// Binds the values by position. Texts go in with their lone surrogates replaced (U+FFFD):
// SQLite would take a lone high half together with the character after it.
void bindParameters(QSqlQuery& q, const QVariantList& params);

}  // namespace rivo::db
