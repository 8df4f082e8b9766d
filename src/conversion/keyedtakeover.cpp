/*
 * Takes over one old table into its target table. KeyedTakeOver::run first tries the staged way
 * when the plan suits it, and falls back to takeRowByRow when the plan does not or the staged run
 * asks for it. The row loop converts an old row, looks up its target by key, settles the values,
 * checks what may be refused and then updates or inserts. The transaction's intact() separates a
 * single refused row from a failure that ends the run.
 */
#include "conversion/keyedtakeover.h"

#include "conversion/rowconverter.h"
#include "conversion/stagedtakeover.h"
#include "platform/db/database.h"
#include "platform/db/statement.h"
#include "platform/db/transaction.h"
#include "platform/legacy/legacyfile.h"

namespace rivo::conversion {

namespace {

using db::quoteIdent;

// Each old row on its own: looked up by its key, then updated or added, two statements a row.
// Serves the plans whose rules depend on the rows the same run wrote before, and rows that
// move out of their own key.
bool takeRowByRow(const TakeOverPlan& plan, const TargetFields& target_,
                  const RowConverter& converter, db::Database& target,
                  const legacy::LegacyTable& old, const db::Transaction& step,
                  const RowProgress& progress, const RowWritten& written, const RowLeftOut& leftOut,
                  TakeOverTally& tally) {
    const QString table = quoteIdent(plan.table);
    QString lookup = QStringLiteral("SELECT rowid");
    for (const QString& f : plan.keepLarger) lookup += u", " + quoteIdent(f);
    lookup += u" FROM " + table;
    QStringList conditions;
    // IS is = for the keys that hold a value, and lets a Null key find its own earlier copy.
    for (const FieldMap& k : plan.key) conditions.append(quoteIdent(k.target) + u" IS ?");
    // A plan without key fields gets no condition and finds the table's first row in match order,
    // whatever the old row holds.
    if (!conditions.isEmpty()) lookup += u" WHERE " + conditions.join(u" AND ");
    lookup += u" ORDER BY " +
              (plan.matchOrder.isEmpty() ? QStringLiteral("rowid") : plan.matchOrder) + u" LIMIT 1";

    const int rows = plan.firstRowOnly ? 1 : old.rowCount();
    for (int r = 0; r < rows; ++r) {
        QString unplaced;
        const auto row = converter.convert(r, &unplaced);
        // An empty `unplaced` means the key could not be read; otherwise it names what the row
        // cannot be placed without, and only then is leftOut told.
        if (!row) {
            if (unplaced.isEmpty())
                ++tally.keyUnreadable;
            else
                tally.leaveOut(unplaced);
            if (!unplaced.isEmpty() && leftOut) leftOut(old, r);
            continue;
        }
        const QVariantList& keyValues = row->key;
        db::FieldValues values = row->fieldValues(converter.fields());

        bool found = false;
        qlonglong rowid = -1;
        QVariantList stored;
        {
            // The enclosing block ends this lookup before the same table is written below.
            db::Statement find(target, lookup);
            if (!find.exec(keyValues)) {
                // A failed lookup stops the run only if the transaction is no longer intact;
                // otherwise just this row is passed over.
                if (!step.intact()) return false;
                continue;
            }
            found = find.next();
            if (found) {
                rowid = find.value(0).toLongLong();
                for (int i = 0; i < plan.keepLarger.size(); ++i) stored.append(find.value(i + 1));
            }
        }

        // stored[i] belongs to keepLarger[i], and the list is empty for a new row. With 120 stored
        // and 80 in the old row, 120 is kept; with 80 stored, the old 120 is written. A stored
        // value also wins over a Null.
        for (int i = 0; i < stored.size(); ++i) {
            for (auto& [name, value] : values)
                if (name == plan.keepLarger[i] && stored[i].isValid() &&
                    (!value.isValid() || stored[i].toLongLong() > value.toLongLong()))
                    value = stored[i];
        }
        // Only an added row gets blanks, and only in fields the old row did not supply; a found
        // row keeps what it has there.
        if (!found) {
            for (const QString& f : plan.blankOnAdd) {
                bool written = false;
                for (const auto& [name, value] : values) written |= name == f;
                if (!written && target_.has(f)) values.append({f, QString(QLatin1String(""))});
            }
        }

        // What SQLite has no key to refuse is refused here.
        bool refused = false;
        // An update passes at once, since the found row may already hold the field. For a new row,
        // a field absent from the values and one with a Null both refuse it.
        for (const QString& f : plan.requiredOnAdd) {
            if (found) break;
            bool present = false;
            for (const auto& [name, value] : values) present |= name == f && value.isValid();
            refused |= !present;
        }
        if (refused) ++tally.required;
        for (const QString& f : plan.uniqueFields) {
            for (const auto& [name, value] : values) {
                // Null values are not compared, and once a row is refused no further field is
                // searched, so it is counted under one reason only.
                if (name != f || !value.isValid() || refused) continue;
                // Excluding the row's own rowid lets an update keep its unique value; a new row
                // passes the initial -1.
                db::Statement taken(target, u"SELECT 1 FROM " + table + u" WHERE " + quoteIdent(f) +
                                                u" = ? AND rowid <> ? LIMIT 1");
                if (!taken.exec({value, rowid})) {
                    if (!step.intact()) return false;
                    // If the search itself fails in an intact transaction, the row is treated as a
                    // duplicate and not written unchecked.
                    refused = true;
                } else {
                    refused = taken.next();
                }
                if (refused) ++tally.duplicate;
            }
        }
        if (refused || values.isEmpty()) continue;

        QString sql;
        QVariantList params;
        QStringList names;
        for (const auto& [name, value] : values) {
            names.append(quoteIdent(name));
            params.append(value);
        }
        // The update goes by rowid and not by key, so the key fields themselves may change. Names
        // a and b give "a" = ?, "b" = ? WHERE rowid = ?, which is why the rowid is appended as the
        // last parameter.
        if (found) {
            sql = u"UPDATE " + table + u" SET " + names.join(u" = ?, ") + u" = ? WHERE rowid = ?";
            params.append(rowid);
        } else {
            sql = u"INSERT INTO " + table + u" (" + names.join(u", ") + u") VALUES (" +
                  QStringList(names.size(), QStringLiteral("?")).join(u", ") + u")";
        }
        db::Statement write(target, sql);
        // The conversion's counts are added only once the row is written, so a row the database
        // refuses appears solely as refused.
        if (write.exec(params)) {
            if (written) written(keyValues);
            tally.valuesLeftOut += row->valuesLeftOut;
            tally.textsCut += row->textsCut;
            tally.textsCleaned += row->textsCleaned;
            tally.defaulted += row->defaulted;
        } else if (!step.intact()) {
            return false;
        } else {
            ++tally.refused;
        }

        if (progress)
            if (const auto name = converter.label(r, row->derived)) progress(*name);
    }
    return true;
}

}  // namespace

KeyedTakeOver::KeyedTakeOver(TakeOverPlan plan) : m_plan(std::move(plan)) {}

bool KeyedTakeOver::run(db::Database& target, legacy::LegacyFile& source,
                        const db::Transaction& step, const RowProgress& progress,
                        const RowWritten& written, TakeOverReport* report,
                        const RowLeftOut& leftOut) {
    const TargetFields target_(target, m_plan.table);
    TakeOverTally tally;
    // Adds the tally to the report and answers true, so a successful path can end with it.
    const auto counted = [&] {
        if (report) report->add(m_plan.table, tally);
        return true;
    };
    if (StagedTakeOver::suits(m_plan) && !target_.isEmpty()) {
        StagedTakeOver staged(m_plan, target_);
        // Nothing succeeds without a report entry, and Failed asks the caller to roll back.
        // RowByRow leaves the switch and goes on to the loop below.
        switch (staged.run(target, source, step, progress, written, leftOut, tally)) {
            case StagedTakeOver::Outcome::Written:
                return counted();
            case StagedTakeOver::Outcome::Nothing:
                return true;
            case StagedTakeOver::Outcome::Failed:
                return false;
            case StagedTakeOver::Outcome::RowByRow:
                break;
        }
        // Whatever the staged attempt counted is dropped, because the row loop counts the same old
        // rows from the start.
        tally = {};
    }

    const legacy::TableRead read = source.read(m_plan.table, m_plan.order);
    // This test must come first: a read that ends the run is a failure, while any other
    // unsuccessful read, like an empty table, is a success with nothing written.
    if (read.endsRun()) return false;
    if (!read.ok() || read.table.rowCount() == 0 || target_.isEmpty()) return true;
    const RowConverter converter(m_plan, target_, read.table);
    // The report is reached only if the loop succeeded, so a run that must be rolled back adds no
    // counts.
    return takeRowByRow(m_plan, target_, converter, target, read.table, step, progress, written,
                        leftOut, tally) &&
           counted();
}

}  // namespace rivo::conversion
