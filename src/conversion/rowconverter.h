#pragma once

#include <QHash>
#include <QString>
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
    bool isEmpty() const { return kinds.isEmpty(); }
    bool has(const QString& f) const { return kinds.contains(f.toLower()); }
    std::optional<db::FieldType> kind(const QString& f) const { return kinds.value(f.toLower()); }
    QString declaredType(const QString& f) const { return declared.value(f.toLower()); }

    QHash<QString, std::optional<db::FieldType>> kinds;
    QHash<QString, QString> declared;
};

// One old row as a step writes it: the key it is looked up by and the fields it writes.
struct ConvertedRow {
    QVariantList key;
    db::FieldValues values;  // in the plan's order: fields, then fixed values
    DerivedValues derived;
};

// Turns the old rows of a plan's table into what the take-over writes, the same for a row
// written on its own and for rows written together.
class RowConverter {
public:
    RowConverter(const TakeOverPlan& plan, const TargetFields& target);

    // nullopt when the row is left out: a key value that is Null (a Null text is looked up as
    // "") or not of its field's kind would edit another row.
    std::optional<ConvertedRow> convert(const legacy::LegacyTable& old, int row) const;
    // The row's name on the progress line; nullopt when none is shown for it.
    std::optional<QString> label(const legacy::LegacyTable& old, int row,
                                 const DerivedValues& derived) const;

private:
    const TakeOverPlan& m_plan;
    const TargetFields& m_target;
};

}  // namespace rivo::conversion
