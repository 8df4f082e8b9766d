#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

#include "conversion/takeoverplan.h"
#include "platform/db/fieldtype.h"
#include "platform/db/recordset.h"

namespace rivo::db {
class Database;
}

namespace rivo::conversion {

// The fields of a take-over's target table by lower-case name: kind and declared type.
struct TargetFields {
    TargetFields(db::Database& target, const QString& table);
    [[nodiscard]] bool isEmpty() const { return kinds.isEmpty(); }
    [[nodiscard]] bool has(const QString& f) const { return kinds.contains(f.toLower()); }
    std::optional<db::FieldType> kind(const QString& f) const { return kinds.value(f.toLower()); }
    QString declaredType(const QString& f) const { return declared.value(f.toLower()); }
    // Characters a text field holds; 0: no limit, or no text field.
    int textLength(const QString& f) const;

    QHash<QString, std::optional<db::FieldType>> kinds;
    QHash<QString, QString> declared;
};

// One old row as a step writes it: the key it is looked up by and the fields it writes.
struct ConvertedRow {
    QVariantList key;
    QVariantList values;  // by RowConverter::fields()
    QList<bool> written;  // whether the row writes each of them
    DerivedValues derived;
    int valuesLeftOut = 0;  // values that could not be read, their fields not written
    int textsCut = 0;       // texts cut to their field's length
    int textsCleaned = 0;   // texts that lost control characters
    QStringList defaulted;  // values the plan does not accept, not written: "field: value"
    // The fields written with their values, in the order of fields().
    db::FieldValues fieldValues(const QStringList& names) const;
};

// Turns the old rows of a plan's table into what the take-over writes, the same for a row
// written on its own and for rows written together.
class RowConverter {
public:
    RowConverter(const TakeOverPlan& plan, const TargetFields& target,
                 const legacy::LegacyTable& old);

    // The rows convert() and label() read from now on: a table with the fields of the one the
    // converter was made with (the next batch of the same read).
    void setRows(const legacy::LegacyTable& old) { m_old = &old; }

    // Every target field a row may write (letter case ignored, the first spelling kept): the
    // mapped fields the target has, then the fixed values'.
    const QStringList& fields() const { return m_fields; }
    // The place of a field in fields(); -1 when no row writes it.
    int indexOf(const QString& field) const { return m_index.value(field.toLower(), -1); }

    // nullopt when the row is left out: it lacks a value the plan requires (then `unplaced`,
    // when given, tells which and the row's key values), or a key value that is Null (a Null
    // text is looked up as "") or not of its field's kind would edit another row. Texts lose
    // the control characters their field drops (valuerules.h); a text longer than its target
    // field is cut to the field's length in whole characters, key and field alike, so that a
    // second run finds the row the first one wrote.
    std::optional<ConvertedRow> convert(int row, QString* unplaced = nullptr) const;
    // The row's name on the progress line; nullopt when none is shown for it.
    std::optional<QString> label(int row, const DerivedValues& derived) const;

private:
    // Where a mapping reads from: a field of the old table (its place; -1 when the table lacks
    // it) or a value the step derives.
    struct Source {
        int column = -1;
        QString derived;
    };
    Source sourceOf(const QString& source) const;
    std::optional<QVariant> valueOf(const Source& source, int row,
                                    const DerivedValues& derived) const;

    const TakeOverPlan& m_plan;
    const TargetFields& m_target;
    // The first required value the row lacks, with the row's key values; empty when none.
    QString missingValue(int row) const;

    const legacy::LegacyTable* m_old;
    QList<Source> m_fieldSource;
    QList<Source> m_keySource;
    Source m_labelSource;
    QStringList m_fields;
    QHash<QString, int> m_index;
    QList<int> m_fieldSlot;  // per plan field: its place in m_fields, -1 when not written
    QList<int> m_fixedSlot;  // per fixed value
    QList<int> m_keySlot;    // per key field
    QList<std::optional<db::FieldType>> m_fieldKind;
    QList<std::optional<db::FieldType>> m_keyKind;
    QList<int> m_fieldLength;  // characters a text field holds; 0: no limit
    QList<int> m_keyLength;
    QList<const AcceptedValue*> m_fieldAccepts;  // per plan field; null: any value
};

}  // namespace rivo::conversion
