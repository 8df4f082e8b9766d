#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

#include "platform/db/recordset.h"
#include "platform/legacy/legacytable.h"

namespace rivo::conversion {

// One field of a take-over: the target field and where its value comes from, a field of the
// old row or a value the step derives (named with a leading "@").
struct FieldMap {
    QString target;
    QString source;
    bool dateOnly = false;  // a date field: stored without its time of day
    bool skipNull = false;  // a Null value leaves the field as it is
};

// Values a step derives from an old row before it is written ("@name" → resolved name).
using DerivedValues = QHash<QString, QVariant>;
// SQL of a field of an old SQLite table's row as the reader gives it; nullopt when the table
// lacks the field.
using OldFieldSql = std::function<std::optional<QString>(const QString& field)>;
// The derived values as SQL over such a row ("@name" → SQL); a name left out is not written.
using DerivedSql = QHash<QString, QString>;

// A value without which an old row has no place in the data file (a ledger row without a
// date or billing target, a master row without a name): such a row is left out and listed.
// The row keeps its place without it where the old field `unlessField` holds the whole number
// `unlessValue` (the invoice-period tax rows, which have no slip number).
struct RequiredValue {
    QString field;  // the old field
    QString unlessField = {};
    qint64 unlessValue = 0;
};

// A value the program accepts in a target field; one it does not is left unwritten (the field
// keeps what it held, or its default on an added row) and listed.
struct AcceptedValue {
    QString target;
    std::function<bool(const QVariant& converted)> accepts;  // never called with Null
};

// All a step says about its table: source and order, key, mapping, fixed values and what an
// added row needs. Every table and field name here is our own fixed text; nothing read from an
// old file ever becomes SQL text.
struct TakeOverPlan {
    QString table;        // the old table and the target table of the same name
    QStringList order;    // read order, ascending
    QList<FieldMap> key;  // target fields the row is matched by; empty: the first row
    QList<FieldMap> fields;
    db::FieldValues fixed;          // written after the fields
    QStringList blankOnAdd;         // an added row gets "" here unless written (groups)
    QStringList requiredOnAdd;      // an added row without a value here is left out
    QStringList uniqueFields;       // a row whose value here another row holds is left out
    QStringList keepLarger;         // counters: the larger of stored and taken-over value stays
    QString matchOrder;             // which of several matching rows is edited (our own SQL)
    QList<RequiredValue> required;  // checked on the old row before anything else
    QList<AcceptedValue> accepted;  // read in C++ only: a plan with any is not converted in SQL
    QString label;                  // the field shown as the row's name; empty: none
    QString labelSuffix;            // shown after the name
    bool labelNullAsEmpty = false;  // a Null name shows as "" (else the label stays)
    bool firstRowOnly = false;
    // Key fields are written as they were looked up (a Null text as ""), so a second run
    // finds the row the first one wrote.
    bool writeKeyAsSearched = false;
    // A row whose number or date key is Null is still taken over: keys compare with IS, so it
    // matches only a stored row whose key is Null too, and a second run rewrites it. Without
    // this such a row is left out.
    bool nullKeyTakenOver = false;
    std::function<void(const legacy::LegacyTable&, int row, DerivedValues&)> derive;
    // `derive` in SQL, for an old SQLite file converted in SQL: the same values for every row,
    // or a call of takeover_fallback() for a form it does not convert as `derive` does (the
    // table is then converted in C++). Without it a plan that derives values is converted in C++.
    std::function<DerivedSql(const OldFieldSql& field)> deriveSql;
};

}  // namespace rivo::conversion
