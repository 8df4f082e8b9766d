#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "conversion/keyhashes.h"
#include "platform/db/fieldtype.h"
#include "platform/legacy/legacytable.h"

namespace rivo::db {
class Database;
}

namespace rivo::conversion {

// The values of an old SQLite file's table turned into what a take-over writes, in SQL on the
// data file's connection: the usual forms of a value are converted by SQL itself, any other by
// the same C++ rule that converts a row on its own (toTargetKind, called from SQL), so both
// ways give the same values. A value that rule cannot convert, or an old value of a form SQL
// does not hand over as the reader would, marks the conversion as fallen back: the caller then
// converts the table in C++.
class SqlConversion {
public:
    // The text order of the old file's reader (UTF-16 units), as an SQL collation name.
    static constexpr char kTextOrder[] = "takeover_text";

    // Registers the functions and the text order on the connection (once); false when SQLite
    // refuses them.
    [[nodiscard]] static bool install(db::Database& db);

    // SQL of an old field `column` (SQL naming it) as the reader gives a field of that kind.
    static QString oldValue(const QString& column, legacy::FieldKind kind);

    // SQL of the value `raw` (SQL over the old row, which may be read several times) for a
    // field of kind `target`: as toTargetKind gives it, cut to `length` characters (0: no
    // limit), without the control characters the kind drops (valuerules.h). A key's Null text
    // is looked up, and so written, as "". Texts cut or cleaned are counted unless `counted` is
    // false (a value converted twice).
    QString value(const QString& raw, legacy::FieldKind source, std::optional<db::FieldType> target,
                  bool dateOnly, int length, bool key, bool counted = true);

    // SQL that counts a row read and notes its key values (the staged values, SQL over the row;
    // none: not noted), so that repeated keys are known without a search; it gives Null.
    static QString noteRow(const QStringList& keyValues);
    // Told every `every` rows counted with the rows so far; false stops the statement.
    void setRowsRead(qint64 every, std::function<bool(qint64 rows)> told);
    qint64 rowsRead() const { return m_rows; }

    // While it lives, the functions of the connection work for `conversion`; one at a time.
    class Running {
    public:
        explicit Running(SqlConversion& conversion);
        ~Running();
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;
    };

    [[nodiscard]] bool fellBack() const { return m_fellBack; }
    int textsCut() const { return m_textsCut; }
    int textsCleaned() const { return m_textsCleaned; }
    // Whether two rows may share a key: two noted keys share a hash, or too many were noted.
    [[nodiscard]] bool keysMayRepeat();

    struct Spec {
        legacy::FieldKind source;
        std::optional<db::FieldType> target;
        bool dateOnly;
        int length;
        bool key;
        bool counted;
    };
    // Called from SQL; not for other use.
    const Spec* spec(qint64 i) const;
    void fallBack() { m_fellBack = true; }
    void cut() { ++m_textsCut; }
    void cleaned() { ++m_textsCleaned; }
    void note(quint64 hash);
    [[nodiscard]] bool countRow();

private:
    QList<Spec> m_specs;
    bool m_fellBack = false;
    int m_textsCut = 0;
    int m_textsCleaned = 0;
    KeyHashes m_keys;
    bool m_tooManyKeys = false;
    qint64 m_rows = 0;
    qint64 m_every = 0;
    std::function<bool(qint64)> m_told;
};

}  // namespace rivo::conversion
