#pragma once

#include <QByteArrayView>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <memory>

struct sqlite3;
struct sqlite3_context;
struct sqlite3_value;

namespace rivo::db {

// A C++ rule called from SQL: the arguments arrive as a row read gives them (Null as an invalid
// QVariant, whole numbers as qint64, reals as double, texts as QString); the result is stored as
// binding it would store it (an invalid QVariant or a null QString as Null).
using SqlFunction = std::function<QVariant(const QVariantList& args)>;

// The kinds of value SQLite holds.
enum class SqlType { Null, Integer, Real, Text, Blob };

// One call of a native SQL function (Database::defineNativeFunction): its arguments read as
// SQLite holds them, without a copy, and its result. It lives on the stack for the call only,
// so a function called on every row of a large set costs no allocation.
class SqlCall {
public:
    SqlCall(sqlite3_context* context, int argCount, sqlite3_value** args, void* state)
        : m_context(context), m_args(args), m_argCount(argCount), m_state(state) {}

    int argCount() const { return m_argCount; }
    SqlType type(int i) const;
    // The argument as a whole number or a real, converted as SQLite converts it.
    qint64 integer(int i) const;
    double real(int i) const;
    // The argument's UTF-8 text or its bytes, valid until the call returns.
    QByteArrayView text(int i) const;
    QByteArrayView blob(int i) const;
    // The argument as SqlFunction receives it.
    QVariant value(int i) const;

    // The object the statement runs for (see SqlFunctionState); null when none is set.
    template <class T>
    T* state() const {
        return static_cast<T*>(m_state);
    }

    void resultNull();
    void resultInteger(qint64 v);
    void resultReal(double v);
    // The text is copied.
    void resultText(QByteArrayView utf8);
    // As binding `v` would store it.
    void resultValue(const QVariant& v);
    // The argument `i` as it came, its kind kept.
    void resultArgument(int i);
    // Stops the statement with `message` as its error.
    void resultError(const char* message);

private:
    sqlite3_context* m_context;
    sqlite3_value** m_args;
    int m_argCount;
    void* m_state;
};

using NativeFunction = void (*)(SqlCall& call);

// Registers `function` as `name` with `argCount` arguments on the connection; false when SQLite
// refuses it. Registering a name again expires every statement the connection keeps prepared,
// so Database::defineFunction registers each name once.
[[nodiscard]] bool registerSqlFunction(sqlite3* connection, const QString& name, int argCount,
                                       SqlFunction function);

// Where a native function finds the object it works for: the user data SQLite hands it.
struct NativeFunctionSlot {
    NativeFunction function = nullptr;
    void* state = nullptr;
    std::shared_ptr<void> kept;  // the state it works for outside any SqlFunctionState
};

// Registers the slot's function as `name`, called for every row (never taken as deterministic:
// such a function usually notes what it meets). The slot must outlive the connection's use of it.
[[nodiscard]] bool registerNativeFunction(sqlite3* connection, const QString& name, int argCount,
                                          NativeFunctionSlot* slot);

// Registers `compare` (two UTF-8 texts; below, at or above zero) as the collation `name`.
using TextCompare = int (*)(QByteArrayView a, QByteArrayView b);
[[nodiscard]] bool registerCollation(sqlite3* connection, const QString& name, TextCompare compare);

}  // namespace rivo::db
