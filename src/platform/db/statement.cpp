#include "platform/db/statement.h"

#include <QSqlError>

#include "platform/db/database.h"
#include "platform/db/query.h"

namespace rivo::db {

Statement::Statement(Database& db, const QString& sql) : m_db(db), m_query(db.prepared(sql)) {
    m_ok = m_query != nullptr;
}

bool Statement::exec(const QVariantList& params) {
    m_rowsAffected = 0;
    if (!m_ok || !m_db.mayRun()) return false;
    m_query->finish();
    bindParameters(*m_query, params);
    if (!m_query->exec()) return m_db.fail(m_query->lastError());
    m_rowsAffected = m_query->numRowsAffected();
    return true;
}

bool Statement::next() {
    if (!m_ok) return false;
    if (m_query->next()) return true;
    // A row that cannot be read (an I/O error) ends the rows as a failure, not as their end.
    if (m_query->lastError().isValid()) {
        m_ok = false;
        m_db.fail(m_query->lastError());
    }
    return false;
}

QVariant Statement::value(int index) const {
    return m_ok ? normaliseValue(m_query->value(index)) : QVariant();
}

}  // namespace rivo::db
