#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>

struct sqlite3;
struct sqlite3_value;

namespace rivo::db {

// A C++ rule called from SQL: the arguments arrive as a row read gives them (Null as an invalid
// QVariant, whole numbers as qint64, reals as double, texts as QString); the result is stored as
// binding it would store it (an invalid QVariant or a null QString as Null).
using SqlFunction = std::function<QVariant(const QVariantList& args)>;

// An SQL value as a row read gives it (see SqlFunction), for functions registered by hand.
QVariant sqlValueOf(sqlite3_value* value);

// Registers `function` as `name` with `argCount` arguments on the connection; false when SQLite
// refuses it. Registering a name again expires every statement the connection keeps prepared,
// so Database::defineFunction registers each name once.
[[nodiscard]] bool registerSqlFunction(sqlite3* connection, const QString& name, int argCount,
                                       SqlFunction function);

}  // namespace rivo::db
