#include "platform/db/rowinserter.h"

#include <sqlite3.h>

#include <QByteArray>
#include <QSqlError>

#include "platform/db/database.h"
#include "platform/text/lonesurrogates.h"

namespace rivo::db {

namespace {

// As Qt's driver binds a value of each kind, texts with their lone surrogates replaced.
int bindValue(sqlite3_stmt* stmt, int i, const QVariant& v) {
    if (v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isNull()))
        return sqlite3_bind_null(stmt, i);
    switch (v.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
            return sqlite3_bind_int64(stmt, i, v.toLongLong());
        case QMetaType::ULongLong:
            return sqlite3_bind_int64(stmt, i, qint64(v.toULongLong()));
        case QMetaType::Double:
        case QMetaType::Float:
            return sqlite3_bind_double(stmt, i, v.toDouble());
        case QMetaType::QByteArray: {
            const QByteArray b = v.toByteArray();
            return sqlite3_bind_blob(stmt, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        }
        default: {
            const QString text = text::replaceLoneSurrogates(v.toString());
            return sqlite3_bind_text16(stmt, i, text.utf16(), int(text.size() * sizeof(QChar)),
                                       SQLITE_TRANSIENT);
        }
    }
}

}  // namespace

RowInserter::RowInserter(Database& db, const QString& sql) : m_db(db) {
    sqlite3* handle = db.nativeHandle();
    if (!handle) return;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(handle, text.constData(), int(text.size()), &m_stmt, nullptr) !=
        SQLITE_OK) {
        failed(sqlite3_extended_errcode(handle));
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
    }
}

RowInserter::~RowInserter() { sqlite3_finalize(m_stmt); }

bool RowInserter::insert(const QVariantList& values) {
    for (int i = 0; i < values.size(); ++i)
        if (!bind(i, values[i])) return false;
    return run();
}

bool RowInserter::bind(int index, const QVariant& value) {
    if (!m_stmt) return false;
    const int bound = bindValue(m_stmt, index + 1, value);
    return bound == SQLITE_OK || failed(bound);
}

bool RowInserter::run() {
    if (!m_stmt || !m_db.mayRun()) return false;
    const int stepped = sqlite3_step(m_stmt);
    sqlite3_reset(m_stmt);
    return stepped == SQLITE_DONE || failed(sqlite3_extended_errcode(m_db.nativeHandle()));
}

bool RowInserter::failed(int code) {
    const QString message = QString::fromUtf8(sqlite3_errmsg(m_db.nativeHandle()));
    return m_db.fail(QSqlError(message, message, QSqlError::StatementError, QString::number(code)));
}

}  // namespace rivo::db
