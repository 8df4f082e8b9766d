/*
 * Computes the consumption tax of one billing target for one billing period and keeps it in 顧客元帳
 * as a row with 伝票区分 15, dated at the period's end. Calc消費税 removes stray tax rows, has sumBases
 * total the taxable lines, and then deletes, updates or inserts that row. Failures collect in ok,
 * so later steps can still run and the result reports the earlier failure.
 */
#include "slip/invoicetax.h"

#include "core/billingperiod.h"
#include "core/context.h"
#include "core/ledgerdefs.h"
#include "platform/db/query.h"
#include "platform/types/dbdatetime.h"
#include "slip/taxclosing.h"

namespace rivo::slip {

namespace {

const QString kOuter = QStringLiteral("外税");
const QString kInner = QStringLiteral("内税");

// ok separates a failed query from a period without taxable lines, since both leave the sums at
// zero.
struct PeriodBases {
    Money outer;
    Money inner;
    bool ok = false;
};

// Sums are taken over exact ten-thousandths, so a period's base never passes a double.
PeriodBases sumBases(core::Context& ctx, const QVariantList& target, const QString& from,
                     const QString& to) {
    // An amount of 1234.5 enters the sum as 12345000, and fromRaw takes the total back in that
    // scale. Rows marked 非課税 are left out, and a NULL mark counts as taxable.
    static const QString sql = QStringLiteral(
        "SELECT \"税区分\", SUM(CAST(ROUND(\"金額\" * 10000) AS INTEGER)) FROM \"顧客元帳\" "
        "WHERE \"請求先名\" = ? AND \"請求先グループ名\" = ? AND \"日付\" >= ? AND \"日付\" <= ? "
        "AND \"伝票区分\" = 1 AND COALESCE(\"非課税\", 0) = 0 AND \"税処理\" = '請求書' "
        "AND \"税区分\" IN ('外税', '内税') AND \"金額\" IS NOT NULL GROUP BY \"税区分\"");
    PeriodBases bases;
    db::Query q = ctx.DataDb.query(sql, target + QVariantList{from, to});
    bases.ok = q.ok();
    while (q.next()) {
        const Money sum = Money::fromRaw(q.value(1).toLongLong());
        if (q.value(0).toString() == kOuter)
            bases.outer = sum;
        else
            bases.inner = sum;
    }
    return bases;
}

// A side without tax is stored as NULL, not as zero.
QVariant moneyOrNull(Money m, bool carried) { return carried ? m.toVariant() : QVariant(); }

}  // namespace

bool Calc消費税(core::Context& ctx, const QString& billName, const QString& billGroup,
                const QDateTime& slipMoment, int closingDay, core::RoundingMode rounding,
                QDateTime* earliestChange) {
    // Without a valid date there is no period to work on; this counts as success and leaves
    // earliestChange untouched.
    if (!slipMoment.isValid()) return true;
    const core::BillingPeriod period = core::CalcBillingPeriod(slipMoment.date(), closingDay);
    // A null group becomes an empty string, because comparing with NULL in SQL would match no row.
    const QVariantList target{billName, billGroup.isNull() ? QStringLiteral("") : billGroup};
    const QString from = toDbDateTime(period.start, QTime(0, 0, 0));
    const QString to = toDbDateTime(period.end, QTime(23, 59, 59));
    const QString rowAt = toDbDateTime(period.end, core::InvoiceTaxRowTime);
    auto& db = ctx.DataDb;
    bool ok = true;

    QDateTime earliest(period.end, core::InvoiceTaxRowTime);
    // Rows left inside the period by earlier computations (another closing day, a duplicate).
    static const QString strayWhere = QStringLiteral(
        " FROM \"顧客元帳\" WHERE \"請求先名\" = ? AND \"請求先グループ名\" = ? AND \"伝票区分\" = "
        "15 "
        "AND \"日付\" >= ? AND \"日付\" <= ? AND rowid NOT IN (SELECT rowid FROM \"顧客元帳\" "
        "WHERE \"請求先名\" = ? AND \"請求先グループ名\" = ? AND \"伝票区分\" = 15 AND "
        "\"日付\" = ? ORDER BY rowid LIMIT 1)");
    // The first four values bound the period, the last three name the row to spare. Of two rows at
    // rowAt, the one with the lower rowid stays and the other goes, as does a row at any other
    // moment in the period.
    const QVariantList strayParams = target + QVariantList{from, to} + target + QVariantList{rowAt};
    const auto firstStray =
        db.scalar(QStringLiteral("SELECT MIN(\"日付\")") + strayWhere, strayParams);
    // With no stray rows MIN still returns one row holding NULL, so the query succeeds and the
    // delete is skipped.
    ok &= firstStray.has_value();
    if (const auto stray = fromDbDateTime(firstStray.value_or(QVariant()))) {
        earliest = std::min(earliest, *stray);
        ok &= db.exec(QStringLiteral("DELETE") + strayWhere, strayParams);
    }
    if (earliestChange) *earliestChange = earliest;

    const PeriodBases bases = sumBases(ctx, target, from, to);
    ok &= bases.ok;
    const core::TaxRate rate = GetZeiPer(ctx, slipMoment.date());
    // At 10 percent, an outer base of 1000 bears 100 of tax, and an inner base of 1100 already
    // contains 100.
    const Money outerTax = rate.taxOn(bases.outer, rounding);
    const Money innerTax = rate.taxIncludedIn(bases.inner, rounding);

    const QString whereRow = QStringLiteral(
        " WHERE \"請求先名\" = ? AND \"請求先グループ名\" = ? AND \"伝票区分\" = 15 AND \"日付\" = "
        "?");
    const QVariantList rowKey = target + QVariantList{rowAt};
    // No tax means no row, so one left from an earlier computation is deleted. The delete stands
    // before ok so that it runs even after a failure above.
    if (outerTax.isZero() && innerTax.isZero())
        return db.exec(QStringLiteral("DELETE FROM \"顧客元帳\"") + whereRow, rowKey) && ok;

    const bool hasOuter = !outerTax.isZero();
    const bool hasInner = !innerTax.isZero();
    const QString mode = hasOuter && hasInner ? QStringLiteral("混在") : hasOuter ? kOuter : kInner;
    const QString name = hasInner && ctx.settings.ShowTaxEquivalent ? QStringLiteral("消費税相当額")
                                                                    : QStringLiteral("　消費税");
    // The order must match the column lists of both the UPDATE and the INSERT, with rowKey
    // following as name, group and date.
    const QVariantList values{1,
                              name,
                              mode,
                              moneyOrNull(outerTax, hasOuter),
                              moneyOrNull(innerTax, hasInner),
                              QStringLiteral("請求書")};
    ok &= db.exec(QStringLiteral("UPDATE \"顧客元帳\" SET \"行番号\" = ?, \"商品名\" = ?, "
                                 "\"税区分\" = ?, \"金額\" = ?, \"内税額\" = ?, \"税処理\" = ?") +
                      whereRow,
                  values + rowKey);
    // An update that touched nothing means the row does not exist yet. The count is consulted only
    // after a successful statement.
    if (ok && db.rowsAffected() == 0) {
        ok &=
            db.exec(QStringLiteral("INSERT INTO \"顧客元帳\" (\"行番号\", \"商品名\", \"税区分\", "
                                   "\"金額\", \"内税額\", \"税処理\", \"請求先名\", "
                                   "\"請求先グループ名\", \"伝票区分\", \"日付\") "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 15, ?)"),
                    values + rowKey);
    }
    return ok;
}

}  // namespace rivo::slip
