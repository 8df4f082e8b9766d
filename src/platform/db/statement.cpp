#include "platform/db/statement.h"

#include "platform/db/database.h"
#include "platform/db/query.h"

namespace rivo::db {

Statement::Statement(Database& db, const QString& sql) : m_query(db.prepared(sql)) {
    m_ok = m_query != nullptr;
}

bool Statement::exec(const QVariantList& params) {
    m_rowsAffected = 0;
    if (!m_ok) return false;
    m_query->finish();
    bindParameters(*m_query, params);
    if (!m_query->exec()) return false;
    m_rowsAffected = m_query->numRowsAffected();
    return true;
}

bool Statement::next() { return m_ok && m_query->next(); }

QVariant Statement::value(int index) const {
    return m_ok ? normaliseValue(m_query->value(index)) : QVariant();
}

}  // namespace rivo::db
