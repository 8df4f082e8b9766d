#pragma once

#include <QHash>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "conversion/keyedtakeover.h"
#include "conversion/rowconverter.h"

namespace rivo::conversion {

// A keyed take-over of all rows at once, with the same outcome as writing them one by one: the
// converted rows go into a temporary table, rows of one key are folded into one (each field the
// last value written to it), then one UPDATE edits the first stored row of each key found and
// one INSERT adds the others in the old file's order.
class StagedTakeOver {
public:
    enum class Outcome {
        Written,   // every row taken over
        Failed,    // a statement failed: the caller's transaction is to be rolled back
        RowByRow,  // these rows need the one-by-one take-over; nothing was changed
    };

    // Whether the plan's rules hold for all rows at once: none of them may depend on what the
    // same run wrote before (a unique or required field, the row a match order picks, a
    // counter kept larger, the first row only).
    static bool suits(const TakeOverPlan& plan);

    StagedTakeOver(const TakeOverPlan& plan, const TargetFields& target,
                   const RowConverter& converter);

    // `tally` counts what was left out or cut; it holds the whole table only when Written.
    Outcome run(db::Database& db, const legacy::LegacyTable& old, const db::Transaction& step,
                const RowProgress& progress, const RowWritten& written, TakeOverTally& tally);

private:
    Outcome stage(db::Database& db, const legacy::LegacyTable& old, const db::Transaction& step,
                  bool labels, TakeOverTally& tally);
    bool fold(db::Database& db);
    bool update(db::Database& db, const QString& rows);
    bool insert(db::Database& db, const QString& rows, bool checkKeys);
    bool tellWritten(db::Database& db, const RowWritten& written);
    void dropStaging(db::Database& db, const db::Transaction& step);
    QString keysEqual(const QString& a, const QString& b) const;
    QString targetKeysEqual(const QString& rows) const;

    const TakeOverPlan& m_plan;
    const TargetFields& m_target;
    const RowConverter& m_converter;
    QStringList m_columns;         // target fields the rows write (RowConverter::fields)
    QList<int> m_keyColumns;       // each key field's place in m_columns
    QStringList m_labels;          // the progress line's names, in order
    bool m_maybeRepeated = false;  // two rows may share a key
    QList<QPair<QString, qint64>> m_cacheSizes;  // the connection's own page cache sizes
};

}  // namespace rivo::conversion
