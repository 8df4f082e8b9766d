#include "ledger/invoicetax.h"

#include <map>

#include "core/context.h"
#include "core/ledgerdefs.h"
#include "core/taxrate.h"
#include "core/totallimit.h"
#include "ledger/carryover.h"
#include "ledger/periodlines.h"
#include "platform/db/query.h"
#include "platform/db/rowreader.h"
#include "platform/types/dbdatetime.h"

namespace rivo::ledger {

namespace {

// The target's invoice-taxed and kind-15 rows, and the lines a period's tax is taken from.
const QString kTargetRows = TargetRowsFrom();
const QString kTaxableLines = TaxableLines();

struct Bases {
    Money outer;
    Money inner;
};

struct PeriodTax {
    Money outer;
    Money inner;
    bool ok = false;
};

// The period's taxable lines summed per day (over exact ten-thousandths, so a base never passes
// a double), then per rate in force on each day; each rate's sums taxed and rounded once.
PeriodTax taxOf(core::Context& ctx, const QVariantList& target, const QString& from,
                const QString& to, core::RoundingMode rounding) {
    db::RowReader q(
        ctx.DataDb,
        QStringLiteral("SELECT substr(\"日付\", 1, 10), \"税区分\", "
                       "SUM(CAST(ROUND(\"金額\" * 10000) AS INTEGER))") +
            kTargetRows + kTaxableLines +
            QStringLiteral(" AND \"日付\" >= ? AND \"日付\" <= ? GROUP BY 1, 2 ORDER BY 1, 2"),
        target + QVariantList{from, to});
    std::map<std::int64_t, Bases> perRate;
    while (q.next()) {
        const QDate day = fromDbDate(q.value(0)).value_or(QDate());
        Bases& bases = perRate[core::GetTaxRate(ctx, day).hundredthsOfPercent()];
        const Money sum = Money::fromRaw(q.value(2).toLongLong());
        (q.value(1).toString() == QStringLiteral("外税") ? bases.outer : bases.inner) += sum;
    }
    PeriodTax tax;
    tax.ok = q.ok();
    for (const auto& [hundredths, bases] : perRate) {
        // A base past the limit would be taxed 0: the step that formed it is refused.
        if (!core::CheckTotals(ctx, {{QStringLiteral("請求期間の課税対象額"), bases.outer},
                                     {QStringLiteral("請求期間の課税対象額"), bases.inner}})) {
            tax.ok = false;
            return tax;
        }
        const core::TaxRate rate = core::TaxRate::fromHundredthsOfPercent(hundredths);
        tax.outer += rate.taxOn(bases.outer, rounding);
        tax.inner += rate.taxIncludedIn(bases.inner, rounding);
    }
    return tax;
}

QVariant moneyOrNull(Money m) { return m.isZero() ? QVariant() : m.toVariant(); }

bool sameValues(const db::Query& row, const QVariantList& values) {
    for (int i = 0; i < values.size(); ++i) {
        const QVariant stored = row.value(i + 1);
        if (stored.isValid() != values[i].isValid()) return false;
        if (stored.isValid() && stored.toString() != values[i].toString()) return false;
    }
    return true;
}

// Whether the period's own row stood before and stands after it is written.
struct RowChange {
    bool stood = false;
    bool stands = false;
};

std::optional<RowChange> writePeriodRow(core::Context& ctx, const QVariantList& target,
                                        const InvoicePeriod& period, core::RoundingMode rounding,
                                        QDateTime& earliest) {
    auto& db = ctx.DataDb;
    const QString from =
        period.start.isValid() ? PeriodStartBound(period.start) : QStringLiteral("");
    const QString to = PeriodEndBound(period.end);
    const QDateTime ownMoment(period.end, core::InvoiceTaxRowTime);
    const QString rowAt = toDbDateTime(ownMoment);
    if (!earliest.isValid() || ownMoment < earliest) earliest = ownMoment;

    db::RowReader rows(db,
                       QStringLiteral("SELECT MIN(CASE WHEN \"日付\" <> ? THEN \"日付\" END), "
                                      "SUM(\"日付\" = ?)") +
                           kTargetRows +
                           QStringLiteral("\"伝票区分\" = 15 AND \"日付\" >= ? AND \"日付\" <= ?"),
                       QVariantList{rowAt, rowAt} + target + QVariantList{from, to});
    if (!rows.next() || !rows.ok()) return std::nullopt;
    const std::optional<QDateTime> firstStray = fromDbDateTime(rows.value(0));
    const int ownRows = rows.value(1).toInt();
    const PeriodTax tax = taxOf(ctx, target, from, to, rounding);
    if (!tax.ok) return std::nullopt;

    const QString ownRow = QStringLiteral(
        " FROM \"顧客元帳\" WHERE \"請求先名\" = ? AND \"請求先グループ名\" = ? AND "
        "\"伝票区分\" = 15 AND \"日付\" = ?");
    const QVariantList ownKey = target + QVariantList{rowAt};
    // Rows left inside the period by earlier computations (a duplicate, another time of day):
    // only the first row at the period's own moment stays.
    if (firstStray || ownRows > 1) {
        if (firstStray && *firstStray < earliest) earliest = *firstStray;
        if (!db.exec(QStringLiteral("DELETE FROM \"顧客元帳\" WHERE \"請求先名\" = ? AND "
                                    "\"請求先グループ名\" = ? AND \"伝票区分\" = 15 AND "
                                    "\"日付\" >= ? AND \"日付\" <= ? AND rowid NOT IN "
                                    "(SELECT rowid") +
                         ownRow + QStringLiteral(" ORDER BY rowid LIMIT 1)"),
                     target + QVariantList{from, to} + ownKey))
            return std::nullopt;
    }

    const RowChange change{ownRows > 0, !tax.outer.isZero() || !tax.inner.isZero()};
    if (!change.stands) {
        if (change.stood && !db.exec(QStringLiteral("DELETE") + ownRow, ownKey))
            return std::nullopt;
        return change;
    }

    const bool hasOuter = !tax.outer.isZero();
    const bool hasInner = !tax.inner.isZero();
    const QString mode = hasOuter && hasInner ? QStringLiteral("混在")
                         : hasOuter           ? QStringLiteral("外税")
                                              : QStringLiteral("内税");
    // A row that bills outer tax is tax, whatever inner tax it also notes.
    const QString name = !hasOuter && ctx.settings.ShowTaxEquivalent
                             ? QStringLiteral("消費税相当額")
                             : QStringLiteral("　消費税");
    const QVariantList values{
        1, name, mode, moneyOrNull(tax.outer), moneyOrNull(tax.inner), QStringLiteral("請求書")};
    if (!change.stood) {
        if (!db.exec(QStringLiteral("INSERT INTO \"顧客元帳\" (\"行番号\", \"商品名\", \"税区分\", "
                                    "\"金額\", \"内税額\", \"税処理\", \"請求先名\", "
                                    "\"請求先グループ名\", \"日付\", \"伝票区分\") "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 15)"),
                     values + ownKey))
            return std::nullopt;
        return change;
    }
    db::Query own =
        db.query(QStringLiteral("SELECT rowid, \"行番号\", \"商品名\", \"税区分\", \"金額\", "
                                "\"内税額\", \"税処理\"") +
                     ownRow + QStringLiteral(" ORDER BY rowid LIMIT 1"),
                 ownKey);
    if (!own.next()) return std::nullopt;
    if (sameValues(own, values)) return change;
    if (!db.exec(QStringLiteral("UPDATE \"顧客元帳\" SET \"行番号\" = ?, \"商品名\" = ?, "
                                "\"税区分\" = ?, \"金額\" = ?, \"内税額\" = ?, \"税処理\" = ? "
                                "WHERE rowid = ?"),
                 values + QVariantList{own.value(0)}))
        return std::nullopt;
    return change;
}

// Whether the target holds any row a period reads; a target taxed per slip holds none, and its
// periods are then left as they are without reading them.
std::optional<bool> holdsPeriodRows(core::Context& ctx, const QVariantList& target) {
    db::RowReader q(ctx.DataDb,
                    QStringLiteral("SELECT EXISTS (SELECT 1") + kTargetRows +
                        QStringLiteral("\"日付\" IS NOT NULL)"),
                    target);
    if (!q.next() || !q.ok()) return std::nullopt;
    return q.value(0).toBool();
}

}  // namespace

bool TaxInvoicePeriod(core::Context& ctx, const BillTo& billTo, InvoicePeriod period,
                      int closingDay, core::RoundingMode rounding, QDateTime* earliestChange,
                      std::optional<qint64> postedSlip) {
    const QVariantList target = TargetKey(billTo);
    const std::optional<bool> holds = holdsPeriodRows(ctx, target);
    if (!holds) return false;
    QDateTime earliest;
    // Without them the period stays empty and nothing is written; the walk is still told the
    // moment the period's row would stand at, as a written period tells it.
    if (!*holds) earliest = QDateTime(period.end, core::InvoiceTaxRowTime);
    while (*holds) {
        const std::optional<RowChange> change =
            writePeriodRow(ctx, target, period, rounding, earliest);
        if (!change) return false;
        // A row that stood and stands keeps the periods after it as they are.
        if (change->stood && change->stands) break;
        const FollowingPeriod next =
            PeriodAfter(ctx, billTo, period, change->stands, closingDay, postedSlip);
        if (!next.ok) return false;
        if (!next.period) break;
        period = *next.period;
    }
    if (earliestChange) *earliestChange = earliest;
    return true;
}

bool Calc消費税(core::Context& ctx, const QString& billName, const QString& billGroup,
                const QDateTime& slipMoment, int closingDay, core::RoundingMode rounding,
                QDateTime* earliestChange) {
    if (!slipMoment.isValid()) return true;
    const BillTo billTo{billName, billGroup};
    const auto period = FindInvoicePeriod(ctx, billTo, slipMoment.date(), closingDay);
    return period && TaxInvoicePeriod(ctx, billTo, *period, closingDay, rounding, earliestChange);
}

}  // namespace rivo::ledger
