#include "ledger/invoicetax.h"

#include "core/billingperiod.h"
#include "core/context.h"
#include "core/ledgerdefs.h"
#include "core/taxrate.h"
#include "platform/db/query.h"
#include "platform/types/dbdatetime.h"

namespace rivo::ledger {

namespace {

// What one pass over the period's "請求書" and kind-15 rows tells (the partial index on
// exactly those rows keeps the pass short for targets taxed per slip): the two taxable bases
// (summed over exact ten-thousandths, so a base never passes a double), the earliest kind-15 row
// that is not the period's own, and how many rows stand at the period's own moment.
struct PeriodScan {
    Money outer;
    Money inner;
    std::optional<QDateTime> firstStray;
    int ownRows = 0;
    bool ok = false;
};

PeriodScan scanPeriod(db::Database& db, const QVariantList& target, const QString& from,
                      const QString& to, const QString& rowAt) {
    static const QString sql = QStringLiteral(
        "SELECT SUM(CASE WHEN \"伝票区分\" = 1 AND \"税区分\" = '外税' THEN \"raw\" END), "
        "SUM(CASE WHEN \"伝票区分\" = 1 AND \"税区分\" = '内税' THEN \"raw\" END), "
        "MIN(CASE WHEN \"伝票区分\" = 15 AND \"日付\" <> ? THEN \"日付\" END), "
        "SUM(\"伝票区分\" = 15 AND \"日付\" = ?) FROM (SELECT \"伝票区分\", \"税区分\", \"日付\", "
        "CASE WHEN \"伝票区分\" = 1 AND \"非課税\" = 0 AND \"税処理\" = '請求書' "
        "THEN CAST(ROUND(\"金額\" * 10000) AS INTEGER) END AS \"raw\" FROM \"顧客元帳\" "
        "WHERE \"請求先名\" = ? AND \"請求先グループ名\" = ? AND \"日付\" >= ? AND \"日付\" <= ? "
        "AND (\"税処理\" = '請求書' OR \"伝票区分\" = 15) AND \"伝票区分\" IN (1, 15))");
    PeriodScan scan;
    db::Query q = db.query(sql, QVariantList{rowAt, rowAt} + target + QVariantList{from, to});
    scan.ok = q.ok() && q.next();
    if (!scan.ok) return scan;
    scan.outer = Money::fromRaw(q.value(0).toLongLong());
    scan.inner = Money::fromRaw(q.value(1).toLongLong());
    scan.firstStray = fromDbDateTime(q.value(2));
    scan.ownRows = q.value(3).toInt();
    return scan;
}

QVariant moneyOrNull(Money m, bool carried) { return carried ? m.toVariant() : QVariant(); }

bool sameValues(const db::Query& row, const QVariantList& values) {
    for (int i = 0; i < values.size(); ++i) {
        const QVariant stored = row.value(i + 1);
        if (stored.isValid() != values[i].isValid()) return false;
        if (stored.isValid() && stored.toString() != values[i].toString()) return false;
    }
    return true;
}

}  // namespace

bool Calc消費税(core::Context& ctx, const QString& billName, const QString& billGroup,
                const QDateTime& slipMoment, int closingDay, core::RoundingMode rounding,
                QDateTime* earliestChange) {
    if (!slipMoment.isValid()) return true;
    const core::BillingPeriod period = core::CalcBillingPeriod(slipMoment.date(), closingDay);
    const QVariantList target{billName, billGroup.isNull() ? QStringLiteral("") : billGroup};
    const QString from = toDbDateTime(period.start, QTime(0, 0, 0));
    const QString to = toDbDateTime(period.end, QTime(23, 59, 59));
    const QDateTime ownMoment(period.end, core::InvoiceTaxRowTime);
    const QString rowAt = toDbDateTime(ownMoment);
    auto& db = ctx.DataDb;

    const PeriodScan scan = scanPeriod(db, target, from, to, rowAt);
    if (!scan.ok) return false;
    QDateTime earliest = ownMoment;
    const QString ownRow = QStringLiteral(
        " FROM \"顧客元帳\" WHERE \"請求先名\" = ? AND \"請求先グループ名\" = ? AND "
        "\"伝票区分\" = 15 AND \"日付\" = ?");
    const QVariantList ownKey = target + QVariantList{rowAt};

    // Rows left inside the period by earlier computations (another closing day, a duplicate):
    // only the first row at the period's own moment stays.
    if (scan.firstStray || scan.ownRows > 1) {
        if (scan.firstStray) earliest = std::min(earliest, *scan.firstStray);
        if (!db.exec(QStringLiteral("DELETE FROM \"顧客元帳\" WHERE \"請求先名\" = ? AND "
                                    "\"請求先グループ名\" = ? AND \"伝票区分\" = 15 AND "
                                    "\"日付\" >= ? AND \"日付\" <= ? AND rowid NOT IN "
                                    "(SELECT rowid") +
                         ownRow + QStringLiteral(" ORDER BY rowid LIMIT 1)"),
                     target + QVariantList{from, to} + ownKey))
            return false;
    }
    if (earliestChange) *earliestChange = earliest;

    const core::TaxRate rate = core::GetTaxRate(ctx, slipMoment.date());
    const Money outerTax = rate.taxOn(scan.outer, rounding);
    const Money innerTax = rate.taxIncludedIn(scan.inner, rounding);
    if (outerTax.isZero() && innerTax.isZero())
        return scan.ownRows == 0 || db.exec(QStringLiteral("DELETE") + ownRow, ownKey);

    const bool hasOuter = !outerTax.isZero();
    const bool hasInner = !innerTax.isZero();
    const QString mode = hasOuter && hasInner ? QStringLiteral("混在")
                         : hasOuter           ? QStringLiteral("外税")
                                              : QStringLiteral("内税");
    const QString name = hasInner && ctx.settings.ShowTaxEquivalent ? QStringLiteral("消費税相当額")
                                                                    : QStringLiteral("　消費税");
    const QVariantList values{1,
                              name,
                              mode,
                              moneyOrNull(outerTax, hasOuter),
                              moneyOrNull(innerTax, hasInner),
                              QStringLiteral("請求書")};
    if (scan.ownRows == 0)
        return db.exec(
            QStringLiteral("INSERT INTO \"顧客元帳\" (\"行番号\", \"商品名\", \"税区分\", "
                           "\"金額\", \"内税額\", \"税処理\", \"請求先名\", "
                           "\"請求先グループ名\", \"日付\", \"伝票区分\") "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 15)"),
            values + ownKey);
    db::Query own =
        db.query(QStringLiteral("SELECT rowid, \"行番号\", \"商品名\", \"税区分\", \"金額\", "
                                "\"内税額\", \"税処理\"") +
                     ownRow + QStringLiteral(" ORDER BY rowid LIMIT 1"),
                 ownKey);
    if (!own.next()) return false;
    if (sameValues(own, values)) return true;
    return db.exec(QStringLiteral("UPDATE \"顧客元帳\" SET \"行番号\" = ?, \"商品名\" = ?, "
                                  "\"税区分\" = ?, \"金額\" = ?, \"内税額\" = ?, \"税処理\" = ? "
                                  "WHERE rowid = ?"),
                   values + QVariantList{own.value(0)});
}

}  // namespace rivo::ledger
