#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <utility>

namespace rivo::db {

class Database;

// Field names with values, in assignment order.
using FieldValues = QList<std::pair<QString, QVariant>>;

// An updatable set of rows of one table, opened for one step: read fields by name, edit
// the current row or add one, assign fields by name and update. Assigning a field that the
// table lacks is skipped and the row is still stored, as older data files may lack fields.
// Rows are read when the set opens, so it suits the few rows a step edits; long reads use
// Database::query.
class RecordSet {
public:
    // `where` and `orderBy` are our own SQL text; every value in them is a "?" in `params`.
    static RecordSet open(Database& db, const QString& table, const QString& where = {},
                          const QVariantList& params = {}, const QString& orderBy = {});

    [[nodiscard]] bool ok() const { return m_ok; }
    [[nodiscard]] bool isEmpty() const { return m_rows.isEmpty(); }
    [[nodiscard]] bool eof() const { return m_pos >= m_rows.size(); }
    int count() const { return int(m_rows.size()); }
    void moveFirst() { m_pos = 0; }
    // Moves to the first row from the start for which `match` holds; false when none does.
    template <typename Pred>
    [[nodiscard]] bool findFirst(Pred match) {
        for (m_pos = 0; m_pos < m_rows.size(); ++m_pos)
            if (match(*this)) return true;
        return false;
    }

    QStringList fieldNames() const { return m_fields; }
    [[nodiscard]] bool hasField(const QString& field) const { return indexOf(field) >= 0; }
    QVariant value(const QString& field) const;

    void edit();
    void addNew();
    void setValue(const QString& field, const QVariant& value);
    void setValues(const FieldValues& values);
    [[nodiscard]] bool update();

private:
    enum class Mode { None, Edit, Add };
    int indexOf(const QString& field) const;

    Database* m_db = nullptr;
    QString m_table;
    QStringList m_fields;
    QList<QVariantList> m_rows;
    QList<qint64> m_rowIds;
    qsizetype m_pos = 0;
    Mode m_mode = Mode::None;
    FieldValues m_pending;
    bool m_ok = false;
};

// Replace pattern: delete the rows with `key`, then insert `row` (key fields included).
[[nodiscard]] bool replaceRow(Database& db, const QString& table, const FieldValues& key,
                              const FieldValues& row);
// Upsert pattern: edit the first row with `key`, or add it (with the key fields) when missing.
[[nodiscard]] bool upsertRow(Database& db, const QString& table, const FieldValues& key,
                             const FieldValues& values);
// Deletes the rows with `key`.
[[nodiscard]] bool deleteRows(Database& db, const QString& table, const FieldValues& key);
// "a" = ? AND "b" = ? for the key; Null key values match Null.
QString whereOf(const FieldValues& key, QVariantList& params);

}  // namespace rivo::db
