#pragma once

#include <QString>
#include <optional>

namespace rivo::db {

// The legacy field-type codes that the schema catalogue speaks (1 yes/no … 12 memo), and the
// SQLite column types that stand for them. The declared type keeps the code recoverable, and
// its words give SQLite the affinity the stored values need.
enum class FieldType {
    YesNo = 1,
    Byte = 2,
    Short = 3,
    Long = 4,
    Currency = 5,
    Single = 6,
    Double = 7,
    DateTime = 8,
    Text = 10,
    LongBinary = 11,
    Memo = 12,
};

// "YESNO INTEGER", "VARCHAR(50)", …; nullopt for a code with no field kind (0, 9, 13 …).
std::optional<QString> declaredType(int typeCode, int length);
// The code of a declared type written by declaredType(); nullopt for anything else.
std::optional<FieldType> fieldTypeOf(const QString& declared);
// The size in a declared type ("VARCHAR(50)" → 50); 0 when it names none.
int fieldLengthOf(const QString& declared);

// A double-quoted SQL identifier; names come from our own schema and catalogue, never
// from the operator, but quoting keeps blanks and quotes in them harmless.
QString quoteIdent(const QString& name);

}  // namespace rivo::db
