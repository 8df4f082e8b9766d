/*
 * Steps through the rows of a SELECT that has already run and passes each value read through
 * normaliseValue. The column names are taken once, at construction, and reads by name look them up
 * there. A failure while stepping clears m_ok and is passed to the Database, if one was given;
 * after that next() gives no more rows.
 */
#include "platform/db/query.h"

#include <QSqlError>

#include "platform/db/database.h"
#include "platform/text/lonesurrogates.h"

namespace rivo::db {

QVariant normaliseValue(const QVariant& v) {
    // The order matters: a Null variant leaves here, so a null QString found below sits in a
    // variant that is not Null and stands for an empty text.
    if (v.isNull()) return QVariant();
    if (v.typeId() == QMetaType::QString && v.toString().isNull())
        return QVariant(QStringLiteral(""));
    return v;
}

void bindParameters(QSqlQuery& q, const QVariantList& params) {
    for (int i = 0; i < params.size(); ++i) {
        const QVariant& v = params[i];
        // Null texts and values of other kinds are bound untouched, so a Null stays a Null.
        if (v.typeId() == QMetaType::QString && !v.toString().isNull())
            q.bindValue(i, text::replaceLoneSurrogates(v.toString()));
        else
            q.bindValue(i, v);
    }
}

Query::Query(std::shared_ptr<QSqlQuery> query, bool ok, Database* db)
    : m_query(std::move(query)), m_db(db), m_ok(ok) {
    // After a failed statement the record stays empty, so a read by name finds no field and
    // returns before it touches m_query.
    if (m_ok) m_record = m_query->record();
}

bool Query::next() {
    if (!m_ok) return false;
    if (m_query->next()) return true;
    // A row that cannot be read (an I/O error) ends the rows as a failure, not as their end.
    if (m_query->lastError().isValid()) {
        m_ok = false;
        if (m_db) m_db->fail(m_query->lastError());
    }
    return false;
}

QVariant Query::value(const QString& field) const {
    const int i = m_record.indexOf(field);
    if (i < 0) return QVariant();
    return normaliseValue(m_query->value(i));
}

QVariant Query::value(int index) const {
    return m_ok ? normaliseValue(m_query->value(index)) : QVariant();
}

QStringList Query::fieldNames() const {
    QStringList names;
    for (int i = 0; i < m_record.count(); ++i) names << m_record.fieldName(i);
    return names;
}

int Query::fieldCount() const { return m_record.count(); }

}  // namespace rivo::db
