#pragma once

#include <QHash>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>

#include "conversion/keyedtakeover.h"
#include "conversion/rowconverter.h"

namespace rivo::conversion {

// A keyed take-over of all rows at once, with the same outcome as writing them one by one: the
// old rows are read and converted a batch at a time into a staging table of the scratch file
// (takeoverfiles.h) with the key that gives the step's order, or, from an old SQLite file, read
// and converted by SQL in one statement in that order; rows of one key are folded into one
// (each field the last value written to it), then one UPDATE edits the first stored row of
// each key found and one INSERT adds the others in the step's order. What it holds in memory is
// bounded by a batch and SQLite's caches, whatever the size of the table; the staged rows
// beyond the cache go to the scratch file.
class StagedTakeOver {
public:
    enum class [[nodiscard]] Outcome{
        Written,   // every row taken over
        Nothing,   // nothing to take over: the table, a field of its order or any row is missing
        Failed,    // a statement failed, the old file was unreadable or its read stopped: the
                   // caller's transaction is to be rolled back
        RowByRow,  // these rows need the one-by-one take-over; nothing was changed
    };

    // Whether the plan's rules hold for all rows at once: none of them may depend on what the
    // same run wrote before (a unique or required field, the row a match order picks, a
    // counter kept larger, the first row only).
    [[nodiscard]] static bool suits(const TakeOverPlan& plan);

    StagedTakeOver(const TakeOverPlan& plan, const TargetFields& target);

    // Reads the plan's table from `source` and takes it over. `tally` counts what was left out
    // or cut; it holds the whole table only when Written.
    Outcome run(db::Database& db, legacy::LegacyFile& source, const db::Transaction& step,
                const RowProgress& progress, const RowWritten& written, const RowLeftOut& leftOut,
                TakeOverTally& tally);

private:
    Outcome stage(db::Database& db, legacy::LegacyFile& source, const db::Transaction& step,
                  bool labels, const RowLeftOut& leftOut, TakeOverTally& tally);
    // The staging of an old SQLite file by one INSERT … SELECT, converted in SQL; nullopt, with
    // nothing staged, where the plan or the file's values ask for the rows to be converted in C++.
    std::optional<Outcome> stageInSql(db::Database& db, legacy::LegacyFile& source,
                                      const db::Transaction& step, bool labels, int batch,
                                      TakeOverTally& tally);
    // Into a table that holds no row, an old SQLite file's rows added by one INSERT … SELECT,
    // converted in SQL and in the step's order; nullopt, with nothing written, where they are
    // to be staged (a key repeats, or the plan or a value asks for C++).
    std::optional<Outcome> writeInSql(db::Database& db, legacy::LegacyFile& source,
                                      const db::Transaction& step, const RowProgress& progress,
                                      bool labels, int batch, TakeOverTally& tally);
    // What both read from the old SQLite file (stagedsql.cpp); null where it cannot be.
    struct SqlSelect;
    std::unique_ptr<SqlSelect> selectInSql(db::Database& db, legacy::LegacyFile& source,
                                           bool labels, bool noteKeys);
    // Runs the statement of a select; nullopt when a value fell back to C++. `rows`: written.
    std::optional<Outcome> runInSql(db::Database& db, legacy::LegacyFile& source,
                                    const db::Transaction& step, SqlSelect& select,
                                    const QString& sql, const QVariantList& params, int batch,
                                    int& rows);
    [[nodiscard]] bool blankOnAdd(const QString& field) const;
    [[nodiscard]] bool createStaging(db::Database& db);
    [[nodiscard]] bool fold(db::Database& db);
    [[nodiscard]] bool update(db::Database& db);
    [[nodiscard]] bool insert(db::Database& db, bool checkKeys);
    [[nodiscard]] bool tellWritten(db::Database& db, const RowWritten& written);
    [[nodiscard]] bool tellShown(db::Database& db, const RowProgress& progress);
    void dropStaging(db::Database& db, const db::Transaction& step);
    QString rows() const;      // the staged rows' table, with its schema
    QString repeated() const;  // the repeated keys' rows
    QString keyColumn(int key) const;
    QString keyColumns() const;
    QString keysEqual(const QString& a, const QString& b) const;
    QString targetKeysEqual(const QString& rows) const;

    const TakeOverPlan& m_plan;
    const TargetFields& m_target;
    QString m_schema;  // the scratch file, or temp where it could not be attached
    QString m_rows;
    QString m_repeated;
    QStringList m_columns;         // target fields the rows write (RowConverter::fields)
    QList<int> m_keyColumns;       // each key field's place in m_columns, where it is staged
    QStringList m_order;           // the staged fields that give the step's order
    bool m_maybeRepeated = false;  // two rows may share a key
    bool m_convertInCpp = false;   // a value of the old SQLite file needs the C++ conversion
    bool m_oldReadFailed = false;  // a read of the old SQLite file's shape was cut short
    QList<QPair<QString, qint64>> m_cacheSizes;  // the connection's own page cache sizes
};

}  // namespace rivo::conversion
