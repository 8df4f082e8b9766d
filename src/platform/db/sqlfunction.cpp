/*
 * Carries calls between SQLite's C callbacks and C++ code. A SqlFunction gets its arguments copied
 * into QVariants, while a native function reads SQLite's values in place through SqlCall; both set
 * their result on the same context. The pointer given at registration comes back as user data on
 * each call, which is how the plain callbacks find their target.
 */
#include "platform/db/sqlfunction.h"

#include <sqlite3.h>

namespace rivo::db {

SqlType SqlCall::type(int i) const {
    switch (sqlite3_value_type(m_args[i])) {
        case SQLITE_NULL:
            return SqlType::Null;
        case SQLITE_INTEGER:
            return SqlType::Integer;
        case SQLITE_FLOAT:
            return SqlType::Real;
        case SQLITE_TEXT:
            return SqlType::Text;
        default:
            return SqlType::Blob;
    }
}

qint64 SqlCall::integer(int i) const { return sqlite3_value_int64(m_args[i]); }

double SqlCall::real(int i) const { return sqlite3_value_double(m_args[i]); }

// The text is fetched before its size because fetching may convert the value: an integer 42
// becomes "42", size 2. Ask type() first, as value() does, since SQLite leaves the reported type
// undefined after a conversion.
QByteArrayView SqlCall::text(int i) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(m_args[i]));
    return QByteArrayView(text, sqlite3_value_bytes(m_args[i]));
}

QByteArrayView SqlCall::blob(int i) const {
    const auto* bytes = static_cast<const char*>(sqlite3_value_blob(m_args[i]));
    return QByteArrayView(bytes, sqlite3_value_bytes(m_args[i]));
}

QVariant SqlCall::value(int i) const {
    switch (type(i)) {
        case SqlType::Null:
            return QVariant();
        case SqlType::Integer:
            return QVariant(integer(i));
        case SqlType::Real:
            return QVariant(real(i));
        default:
            return QVariant(QString::fromUtf8(text(i)));
    }
}

void SqlCall::resultNull() { sqlite3_result_null(m_context); }

void SqlCall::resultInteger(qint64 v) { sqlite3_result_int64(m_context, v); }

void SqlCall::resultReal(double v) { sqlite3_result_double(m_context, v); }

void SqlCall::resultText(QByteArrayView utf8) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes before this returns; resultValue() passes a
    // temporary that is gone right after.
    sqlite3_result_text(m_context, utf8.data(), int(utf8.size()), SQLITE_TRANSIENT);
}

void SqlCall::resultValue(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return resultNull();
    switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Bool:
            return resultInteger(v.toLongLong());
        case QMetaType::Double:
            return resultReal(v.toDouble());
        case QMetaType::QString:
            // In Qt 6 a QVariant holding a null QString is not itself null, so the check above
            // lets it through. An empty but non-null text goes on and is stored as ''.
            if (v.toString().isNull()) return resultNull();
            [[fallthrough]];
        // Types without a case of their own end up as text: a qulonglong 5 is returned as '5', not
        // as an integer.
        default:
            return resultText(v.toString().toUtf8());
    }
}

void SqlCall::resultArgument(int i) { sqlite3_result_value(m_context, m_args[i]); }

void SqlCall::resultError(const char* message) { sqlite3_result_error(m_context, message, -1); }

namespace {

void call(sqlite3_context* out, int argc, sqlite3_value** argv) {
    const auto* function = static_cast<const SqlFunction*>(sqlite3_user_data(out));
    SqlCall c(out, argc, argv, nullptr);
    QVariantList args;
    args.reserve(argc);
    for (int i = 0; i < argc; ++i) args.append(c.value(i));
    c.resultValue((*function)(args));
}

void callNative(sqlite3_context* out, int argc, sqlite3_value** argv) {
    const auto* slot = static_cast<const NativeFunctionSlot*>(sqlite3_user_data(out));
    SqlCall c(out, argc, argv, slot->state);
    slot->function(c);
}

int compareThrough(void* compare, int sizeA, const void* a, int sizeB, const void* b) {
    return reinterpret_cast<TextCompare>(compare)(
        QByteArrayView(static_cast<const char*>(a), sizeA),
        QByteArrayView(static_cast<const char*>(b), sizeB));
}

}  // namespace

bool registerSqlFunction(sqlite3* connection, const QString& name, int argCount,
                         SqlFunction function) {
    if (!connection) return false;
    // SQLITE_DETERMINISTIC lets SQLite reuse a result for equal arguments, so the rule may depend
    // on nothing else. SQLite owns the heap copy and runs the deleter even when registration
    // fails, so nothing is freed here.
    return sqlite3_create_function_v2(
               connection, name.toUtf8().constData(), argCount, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
               new SqlFunction(std::move(function)), call, nullptr, nullptr,
               [](void* f) { delete static_cast<SqlFunction*>(f); }) == SQLITE_OK;
}

// No destructor is passed, so the slot stays the caller's. callNative reads its state afresh on
// each call, so changing that needs no new registration.
bool registerNativeFunction(sqlite3* connection, const QString& name, int argCount,
                            NativeFunctionSlot* slot) {
    if (!connection) return false;
    // Called only from this connection's own statements, never from a trigger or a view.
    return sqlite3_create_function_v2(connection, name.toUtf8().constData(), argCount,
                                      SQLITE_UTF8 | SQLITE_DIRECTONLY, slot, callNative, nullptr,
                                      nullptr, nullptr) == SQLITE_OK;
}

// The order must stay the same for given texts, as an index built with this collation depends on
// it.
bool registerCollation(sqlite3* connection, const QString& name, TextCompare compare) {
    if (!connection) return false;
    return sqlite3_create_collation_v2(connection, name.toUtf8().constData(), SQLITE_UTF8,
                                       reinterpret_cast<void*>(compare), compareThrough,
                                       nullptr) == SQLITE_OK;
}

}  // namespace rivo::db
