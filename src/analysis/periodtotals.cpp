/*
 * Fills a totals table with one row per date, joining the dates to sums keyed by a date prefix.
 * The amounts and their total are gathered first, because a share needs the total before the first
 * row is written. Clearing and inserting then share one transaction, and `ok` and `rows` are set
 * only after its commit.
 */
#include "analysis/periodtotals.h"

#include <QHash>

#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "platform/types/dbdatetime.h"

namespace rivo::analysis {

ReadOutcome PeriodTotals::write(db::Database& work, const QString& table, const QString& keyField,
                                const QList<QDate>& dates, int prefix,
                                const std::optional<SalesSums::Sums>& sums) {
    QHash<QString, std::optional<Money>> byKey;
    if (sums)
        for (const auto& [key, sum] : *sums) byKey.insert(key, sum);
    QList<std::optional<Money>> amounts;
    ReadOutcome out;
    for (const QDate& d : dates) {
        // A date without a sum gives an empty optional, and its row is still written, with only
        // the key filled.
        amounts << byKey.value(toDbDate(d).left(prefix));
        if (amounts.last()) out.total += *amounts.last();
    }

    db::Transaction step(work);
    // From here on a failure returns without a commit, with `ok` false but the total already
    // filled in.
    if (!step.active() || !clear(work, table)) return out;
    const QString insert =
        QStringLiteral(
            "INSERT INTO \"%1\" (\"%2\", \"金額\", \"累計\", \"構成比\") VALUES (?, ?, ?, ?)")
            .arg(table, keyField);
    Money running;
    // Amounts of 100, none and 300 give running totals of 100, null and 400; the shares are taken
    // of 400.
    for (int i = 0; i < dates.size(); ++i) {
        QVariantList row{toDbDate(dates[i]), QVariant(), QVariant(), QVariant()};
        if (const auto& amount = amounts[i]) {
            running += *amount;
            row[1] = amount->toVariant();
            row[2] = running.toVariant();
            // A day or month that comes to 0 shows no share.
            if (!amount->isZero()) row[3] = SalesSums::share(*amount, out.total);
        }
        if (!work.exec(insert, row)) return out;
    }
    if (!step.commit()) return out;
    out.rows = int(dates.size());
    out.ok = true;
    return out;
}

bool PeriodTotals::clear(db::Database& work, const QString& table) {
    return work.exec(QStringLiteral("DELETE FROM \"%1\"").arg(table));
}

}  // namespace rivo::analysis
