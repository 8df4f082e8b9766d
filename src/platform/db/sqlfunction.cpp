#include "platform/db/sqlfunction.h"

#include <sqlite3.h>

namespace rivo::db {

QVariant sqlValueOf(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
        case SQLITE_NULL:
            return QVariant();
        case SQLITE_INTEGER:
            return QVariant(qint64(sqlite3_value_int64(v)));
        case SQLITE_FLOAT:
            return QVariant(sqlite3_value_double(v));
        default:
            return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)),
                                              sqlite3_value_bytes(v)));
    }
}

namespace {

void resultOf(sqlite3_context* out, const QVariant& v) {
    if (!v.isValid() || v.isNull()) return sqlite3_result_null(out);
    switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
            return sqlite3_result_int64(out, v.toLongLong());
        case QMetaType::Double:
            return sqlite3_result_double(out, v.toDouble());
        case QMetaType::QString:
            if (v.toString().isNull()) return sqlite3_result_null(out);
            [[fallthrough]];
        default: {
            const QByteArray text = v.toString().toUtf8();
            return sqlite3_result_text(out, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
    }
}

void call(sqlite3_context* out, int argc, sqlite3_value** argv) {
    const auto* function = static_cast<const SqlFunction*>(sqlite3_user_data(out));
    QVariantList args;
    args.reserve(argc);
    for (int i = 0; i < argc; ++i) args.append(sqlValueOf(argv[i]));
    resultOf(out, (*function)(args));
}

}  // namespace

bool registerSqlFunction(sqlite3* connection, const QString& name, int argCount,
                         SqlFunction function) {
    if (!connection) return false;
    return sqlite3_create_function_v2(
               connection, name.toUtf8().constData(), argCount, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
               new SqlFunction(std::move(function)), call, nullptr, nullptr,
               [](void* f) { delete static_cast<SqlFunction*>(f); }) == SQLITE_OK;
}

}  // namespace rivo::db
