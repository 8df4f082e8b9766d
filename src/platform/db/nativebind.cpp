/*
 * Hands Qt values to SQLite by their type: whole numbers as 64-bit integers, fractions as doubles,
 * byte arrays as blobs and whatever is left as UTF-8 text. boundUtf8 makes the same text bytes for
 * callers that bind them on their own.
 */
#include "platform/db/nativebind.h"

#include <sqlite3.h>

#include <QByteArray>
#include <QString>

#include "platform/text/lonesurrogates.h"

namespace rivo::db {

int bindNative(sqlite3_stmt* stmt, int i, const QVariant& v) {
    // A variant holding a null QString is not itself null in Qt 6, so the text is looked at as
    // well.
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
            // SQLITE_TRANSIENT makes SQLite take its own copy; `b` is gone once this returns.
            return sqlite3_bind_blob(stmt, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        }
        default: {
            // As UTF-8, which the files hold: SQLite's own conversion from UTF-16 is slower.
            const QByteArray text = text::replaceLoneSurrogates(v.toString()).toUtf8();
            return sqlite3_bind_text(stmt, i, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
    }
}

QByteArray boundUtf8(const QString& text) {
    if (text.isNull()) return {};
    QByteArray utf8 = text::replaceLoneSurrogates(text).toUtf8();
    // The conversion of an empty text may give a null array, which a caller would bind as Null;
    // this one is empty but not null.
    if (utf8.isNull()) utf8 = QByteArray("", 0);
    return utf8;
}

}  // namespace rivo::db
