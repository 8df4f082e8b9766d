/*
 * Reads the rows of a SELECT straight from SQLite's statement. The constructor takes or prepares
 * the statement and binds the parameters, next() moves from row to row, and the accessors read the
 * current row by field number from 0. m_ok guards it all: it is set only when the constructor has
 * got through, and a failed step clears it, after which the accessors return Null, zero or empty
 * values. A statement obtained is given back to the connection by the destructor.
 */
#include "platform/db/rowreader.h"

#include <sqlite3.h>

#include <QByteArray>
#include <QSqlError>

#include "platform/db/database.h"
#include "platform/db/nativebind.h"

namespace rivo::db {

namespace {

// SQLite's message serves as both the driver and the database text, and the result code goes in as
// the native error code.
QSqlError errorOf(sqlite3* db, int code) {
    const QString message = QString::fromUtf8(sqlite3_errmsg(db));
    return QSqlError(message, message, QSqlError::StatementError, QString::number(code));
}

}  // namespace

RowReader::RowReader(Database& db, const QString& sql, const QVariantList& params)
    : m_db(db), m_sql(sql) {
    sqlite3* handle = db.nativeHandle();
    // When the connection may not run statements the reader stays unusable, and nothing is
    // reported from here.
    if (!db.mayRun() || !handle) return;
    m_stmt = db.takeNative(sql);
    if (!m_stmt) {
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v3(handle, text.constData(), int(text.size()),
                               SQLITE_PREPARE_PERSISTENT, &m_stmt, nullptr) != SQLITE_OK) {
            m_db.fail(errorOf(handle, sqlite3_extended_errcode(handle)));
            sqlite3_finalize(m_stmt);
            m_stmt = nullptr;
            return;
        }
    }
    for (int i = 0; i < params.size(); ++i)
        if (const int code = bindNative(m_stmt, i + 1, params[i]); code != SQLITE_OK) {
            m_db.fail(errorOf(handle, code));
            // m_stmt stays set although m_ok is false, so the destructor still gives the statement
            // back.
            return;
        }
    m_fields = sqlite3_column_count(m_stmt);
    m_ok = true;
}

RowReader::~RowReader() {
    if (m_stmt) m_db.giveBackNative(m_sql, m_stmt);
}

bool RowReader::next() {
    if (!m_ok) return false;
    const int stepped = sqlite3_step(m_stmt);
    // At the end m_ok stays true, which tells the end from a failure. Callers must stop at the
    // first false: a step after SQLITE_DONE would start the statement over from its first row.
    if (stepped == SQLITE_ROW) return true;
    if (stepped != SQLITE_DONE) {
        m_ok = false;
        m_db.fail(errorOf(m_db.nativeHandle(), sqlite3_extended_errcode(m_db.nativeHandle())));
    }
    return false;
}

int RowReader::indexOf(QByteArrayView name) const {
    if (!m_stmt) return -1;
    // The name as the statement spells it first: a plain comparison is far quicker.
    for (int i = 0; i < m_fields; ++i)
        if (QByteArrayView(sqlite3_column_name(m_stmt, i)) == name) return i;
    // Only when no name matches exactly is letter case ignored. With columns ID and id, asking for
    // "id" gives 1, not 0.
    for (int i = 0; i < m_fields; ++i)
        if (QByteArrayView(sqlite3_column_name(m_stmt, i)).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool RowReader::isNull(int i) const {
    // With no readable row the answer is true, in keeping with the empty values the other
    // accessors give.
    return !m_ok || sqlite3_column_type(m_stmt, i) == SQLITE_NULL;
}

qint64 RowReader::int64(int i) const { return m_ok ? sqlite3_column_int64(m_stmt, i) : 0; }

double RowReader::real(int i) const { return m_ok ? sqlite3_column_double(m_stmt, i) : 0; }

QByteArrayView RowReader::utf8(int i) const {
    if (!m_ok) return {};
    // The text is asked for before its length, because this call may convert the value to UTF-8
    // and the length must be that of the result. The view points into SQLite's memory and holds
    // only until the next step, so a caller that needs it longer must copy it. A Null gives a null
    // view.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, i));
    return QByteArrayView(text, sqlite3_column_bytes(m_stmt, i));
}

QString RowReader::text(int i) const {
    if (!m_ok) return QString();
    switch (sqlite3_column_type(m_stmt, i)) {
        case SQLITE_NULL:
            return QString();
        case SQLITE_TEXT: {
            const QString s = QString::fromUtf8(utf8(i));
            // Keeps an empty text apart from Null, which is returned as a null QString above.
            return s.isNull() ? QString(QLatin1String("")) : s;
        }
        default:
            // Numbers and blobs go through value(), which calls back into text() only for
            // SQLITE_TEXT, so the two cannot loop.
            return value(i).toString();
    }
}

std::optional<Money> RowReader::money(int i) const {
    if (!m_ok) return std::nullopt;
    switch (sqlite3_column_type(m_stmt, i)) {
        case SQLITE_NULL:
            return std::nullopt;
        case SQLITE_INTEGER:
            return Money::fromVariant(QVariant(qlonglong(sqlite3_column_int64(m_stmt, i))));
        case SQLITE_FLOAT: {
            // A whole number of yen within the limit is that number, as its shortest decimal
            // text would read; only a fraction needs the text.
            constexpr double kLimit = double(Money::kMaxRaw / Money::kScale);
            const double d = sqlite3_column_double(m_stmt, i);
            // The range is tested before the cast, as casting a double too large for qint64 is
            // undefined. 1500.0 equals its whole part and becomes 1500 yen directly; 12.5 does not
            // equal 12 and goes through the QVariant.
            if (d >= -kLimit && d <= kLimit && d == double(qint64(d)))
                return Money::fromYen(qint64(d));
            return Money::fromVariant(QVariant(d));
        }
        default:
            // Texts and blobs are left to Money::fromVariant to read.
            return Money::fromVariant(value(i));
    }
}

RowReader::Storage RowReader::storage(int i) const {
    if (!m_ok) return Storage::Null;
    switch (sqlite3_column_type(m_stmt, i)) {
        case SQLITE_INTEGER:
            return Storage::Integer;
        case SQLITE_FLOAT:
            return Storage::Real;
        case SQLITE_TEXT:
            return Storage::Text;
        case SQLITE_BLOB:
            return Storage::Blob;
    }
    return Storage::Null;
}

QVariant RowReader::value(int i) const {
    // The range of `i` is checked here, so a field number of -1 from indexOf gives an invalid
    // QVariant.
    if (!m_ok || i < 0 || i >= m_fields) return QVariant();
    switch (sqlite3_column_type(m_stmt, i)) {
        case SQLITE_INTEGER:
            return QVariant(qlonglong(sqlite3_column_int64(m_stmt, i)));
        case SQLITE_FLOAT:
            return QVariant(sqlite3_column_double(m_stmt, i));
        case SQLITE_BLOB:
            // The bytes are copied, as SQLite's pointer is good only until the next step. A blob
            // needs no conversion, so it doesn't matter which of the two calls runs first.
            return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(m_stmt, i)),
                                       sqlite3_column_bytes(m_stmt, i)));
        case SQLITE_TEXT:
            // From the UTF-8 the file holds: SQLite's own UTF-16 copy takes several times as long.
            return QVariant(text(i));
        default:
            return QVariant();
    }
}

}  // namespace rivo::db
