#include "support/ledgercheck.h"

#include <QMap>
#include <QStringList>
#include <algorithm>
#include <array>
#include <optional>

#include "core/billingperiod.h"
#include "core/ledgerdefs.h"
#include "core/roundamount.h"
#include "core/taxrate.h"
#include "platform/db/query.h"
#include "support/ledgerrows.h"

namespace rivo::test {

namespace {

using Target = std::pair<QString, QString>;

QMap<Target, QList<LedgerRow>> rowsByTarget(core::Context& ctx) {
    QMap<Target, QList<LedgerRow>> targets;
    for (const LedgerRow& r : ledgerRows(ctx)) targets[{r.billName, r.billGroup}].append(r);
    return targets;
}

QString text(const std::optional<Money>& m) {
    return m ? m->toPlainString() : QStringLiteral("Null");
}

QString describe(const LedgerRow& r) {
    return QStringLiteral("[%1/%2 %3 slip %4 kind %5 line %6]")
        .arg(r.billName, r.billGroup, r.at.toString(Qt::ISODate),
             r.slip ? QString::number(*r.slip) : QStringLiteral("Null"))
        .arg(r.kind)
        .arg(r.line);
}

// Collects the findings of one check into one result.
class Findings {
public:
    void add(const QString& finding) { m_findings << finding; }
    ::testing::AssertionResult result(const char* what) const {
        if (m_findings.isEmpty()) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << what << ":\n  " << m_findings.join(QStringLiteral("\n  ")).toStdString();
    }

private:
    QStringList m_findings;
};

// The balance after a row, from the balance before it; nullopt where the row's amount is
// missing (the walk writes Null there and carries on from the balance before).
std::optional<Money> balanceAfter(const LedgerRow& r, Money before) {
    const auto add = [&](const std::optional<Money>& m) -> std::optional<Money> {
        if (!m) return std::nullopt;
        return before + *m;
    };
    const bool outer = r.taxMode == QStringLiteral("外税");
    switch (r.kind) {
        case 0:
        case 1:
            return add(r.amount);
        case 5:
            return outer ? add(r.amount) : before;
        case 6:
            return before;
        case 7:
            return r.paid ? std::optional<Money>(before - *r.paid) : std::nullopt;
        case 15:
            return outer || r.taxMode == QStringLiteral("混在") ? add(r.amount) : before;
        case 21:
        case 23:
            return r.paid ? before - *r.paid : before;
        default:
            return r.balance;  // a kind no walk knows keeps what it holds
    }
}

void checkBalances(const QList<LedgerRow>& rows, Findings& findings) {
    Money carried;
    for (const LedgerRow& r : rows) {
        const std::optional<Money> expected = balanceAfter(r, carried);
        if (expected != r.balance)
            findings.add(
                describe(r) +
                QStringLiteral(" 残高 %1, the walk gives %2").arg(text(r.balance), text(expected)));
        if (expected) carried = *expected;
    }
}

// The invoice-period tax: which rows count, and what a period's row may hold.
struct PeriodTax {
    Money outer;
    Money inner;
    bool isZero() const { return outer.isZero() && inner.isZero(); }
};

bool isInvoiceLine(const LedgerRow& r) {
    return r.kind == 1 && r.timing == QStringLiteral("請求書") && !r.exempt && !r.exemptNull &&
           r.amount && (r.taxMode == QStringLiteral("外税") || r.taxMode == QStringLiteral("内税"));
}

// Closing day 0 and 31 give the same month-end periods.
constexpr int kClosingDays = 31;
constexpr std::array kModes{core::RoundingMode::Down, core::RoundingMode::HalfUp,
                            core::RoundingMode::Up};

class InvoiceTaxCheck {
public:
    InvoiceTaxCheck(core::Context& ctx, const QList<LedgerRow>& rows) : m_ctx(ctx) {
        for (const LedgerRow& r : rows) {
            if (isInvoiceLine(r)) m_lines << r;
            if (r.kind == 15) m_taxRows << r;
        }
    }

    void run(Findings& findings) {
        QList<QList<core::BillingPeriod>> matched;
        for (const LedgerRow& row : m_taxRows) {
            checkShape(row, findings);
            matched << matchingPeriods(row);
            if (matched.last().isEmpty())
                findings.add(describe(row) +
                             QStringLiteral(" 金額 %1 内税額 %2: no closing day, rate and rounding "
                                            "give it from its period's lines")
                                 .arg(text(row.amount), text(row.innerTax)));
        }
        for (int i = 1; i < m_taxRows.size(); ++i) {
            if (m_taxRows[i].at == m_taxRows[i - 1].at) {
                findings.add(describe(m_taxRows[i]) + QStringLiteral(" stands twice"));
                continue;
            }
            const QDate previous = m_taxRows[i - 1].at.date();
            const bool apart = matched[i].isEmpty() ||
                               std::any_of(matched[i].begin(), matched[i].end(),
                                           [&](const auto& p) { return p.start > previous; });
            if (!apart)
                findings.add(describe(m_taxRows[i]) +
                             QStringLiteral(" taxes a period that holds the row of %1 as well")
                                 .arg(previous.toString(Qt::ISODate)));
        }
        for (const LedgerRow& line : m_lines) {
            if (covered(line, matched)) continue;
            if (!untaxedPeriodHolds(line))
                findings.add(describe(line) + QStringLiteral(" is taxed by no kind-15 row"));
        }
    }

private:
    void checkShape(const LedgerRow& row, Findings& findings) const {
        const bool hasOuter = row.amount.has_value(), hasInner = row.innerTax.has_value();
        const QString mode = hasOuter && hasInner ? QStringLiteral("混在")
                             : hasOuter           ? QStringLiteral("外税")
                                                  : QStringLiteral("内税");
        const bool nameFits = row.product == QStringLiteral("　消費税") ||
                              (hasInner && row.product == QStringLiteral("消費税相当額"));
        if (row.at.time() != core::InvoiceTaxRowTime || row.line != 1 ||
            row.timing != QStringLiteral("請求書") || (!hasOuter && !hasInner) ||
            row.taxMode != mode || !nameFits)
            findings.add(describe(row) + QStringLiteral(" is not shaped as an invoice-period tax "
                                                        "row (%1, %2, %3)")
                                             .arg(row.taxMode, row.timing, row.product));
    }

    PeriodTax basesOf(const core::BillingPeriod& p) const {
        PeriodTax bases;
        for (const LedgerRow& l : m_lines) {
            if (l.at.date() < p.start || l.at.date() > p.end) continue;
            (l.taxMode == QStringLiteral("外税") ? bases.outer : bases.inner) += *l.amount;
        }
        return bases;
    }

    // Every tax the period's lines may give: at either rate in force in it, by each mode.
    QList<PeriodTax> taxesOf(const core::BillingPeriod& p) const {
        const PeriodTax bases = basesOf(p);
        QList<PeriodTax> taxes;
        constexpr std::int64_t kWhole = core::TaxRate::kOneHundredPercent;
        for (const QDate& day : {p.start, p.end}) {
            const std::int64_t bp = core::GetTaxRate(m_ctx, day).hundredthsOfPercent();
            for (core::RoundingMode mode : kModes)
                taxes.append({core::RoundAmount(bases.outer, bp, kWhole, mode),
                              core::RoundAmount(bases.inner, bp, kWhole + bp, mode)});
        }
        return taxes;
    }

    static bool holds(const LedgerRow& row, const PeriodTax& tax) {
        const auto field = [](Money m) { return m.isZero() ? std::nullopt : std::optional(m); };
        return !tax.isZero() && row.amount == field(tax.outer) && row.innerTax == field(tax.inner);
    }

    QList<core::BillingPeriod> matchingPeriods(const LedgerRow& row) const {
        QList<core::BillingPeriod> periods;
        for (int closing = 0; closing < kClosingDays; ++closing) {
            const core::BillingPeriod p = core::CalcBillingPeriod(row.at.date(), closing);
            if (p.end != row.at.date()) continue;
            const QList<PeriodTax> taxes = taxesOf(p);
            if (std::any_of(taxes.begin(), taxes.end(),
                            [&](const PeriodTax& t) { return holds(row, t); }))
                periods << p;
        }
        return periods;
    }

    static bool covered(const LedgerRow& line, const QList<QList<core::BillingPeriod>>& matched) {
        for (const auto& periods : matched)
            for (const core::BillingPeriod& p : periods)
                if (line.at.date() >= p.start && line.at.date() <= p.end) return true;
        return false;
    }

    // A line without a row is fine in a period that has no row and whose tax may be 0.
    bool untaxedPeriodHolds(const LedgerRow& line) const {
        for (int closing = 0; closing < kClosingDays; ++closing) {
            const core::BillingPeriod p = core::CalcBillingPeriod(line.at.date(), closing);
            const bool rowInside = std::any_of(
                m_taxRows.begin(), m_taxRows.end(),
                [&](const auto& r) { return r.at.date() >= p.start && r.at.date() <= p.end; });
            if (rowInside) continue;
            const QList<PeriodTax> taxes = taxesOf(p);
            if (std::any_of(taxes.begin(), taxes.end(),
                            [](const PeriodTax& t) { return t.isZero(); }))
                return true;
        }
        return false;
    }

    core::Context& m_ctx;
    QList<LedgerRow> m_lines;
    QList<LedgerRow> m_taxRows;
};

QList<qint64> numbers(core::Context& ctx, const QString& sql) {
    QList<qint64> found;
    db::Query q = ctx.DataDb.query(sql);
    while (q.next()) found << q.value(0).toLongLong();
    return found;
}

}  // namespace

::testing::AssertionResult balancesWalked(core::Context& ctx, const QString& billName,
                                          const QString& billGroup) {
    Findings findings;
    const auto targets = rowsByTarget(ctx);
    for (auto it = targets.cbegin(); it != targets.cend(); ++it)
        if (billName.isNull() || it.key() == Target{billName, billGroup})
            checkBalances(it.value(), findings);
    return findings.result("balances that no walk gives");
}

::testing::AssertionResult invoiceTaxRowsMatchPeriods(core::Context& ctx) {
    Findings findings;
    const auto targets = rowsByTarget(ctx);
    for (const QList<LedgerRow>& rows : targets) InvoiceTaxCheck(ctx, rows).run(findings);
    return findings.result("invoice-period tax rows out of line");
}

::testing::AssertionResult headersMatchRows(core::Context& ctx) {
    Findings findings;
    for (qint64 n : numbers(
             ctx, QStringLiteral("SELECT \"伝票番号\" FROM \"顧客元帳ヘッダ\" h WHERE NOT EXISTS "
                                 "(SELECT 1 FROM \"顧客元帳\" l WHERE l.\"伝票番号\" = "
                                 "h.\"伝票番号\")")))
        findings.add(QStringLiteral("header of slip %1 has no ledger rows").arg(n));
    const QString slipNumbers =
        QStringLiteral(
            "SELECT DISTINCT \"伝票番号\" FROM \"顧客元帳\" l WHERE \"伝票番号\" IS NOT NULL AND "
            "\"伝票番号\" NOT IN (0, %1) AND (SELECT count(*) FROM \"顧客元帳ヘッダ\" h WHERE "
            "h.\"伝票番号\" = l.\"伝票番号\") ")
            .arg(core::PaymentSlipNumber);
    for (qint64 n : numbers(ctx, slipNumbers + QStringLiteral("= 0")))
        findings.add(QStringLiteral("slip %1 has ledger rows but no header").arg(n));
    for (qint64 n : numbers(ctx, slipNumbers + QStringLiteral("> 1")))
        findings.add(QStringLiteral("slip %1 has more than one header").arg(n));
    return findings.result("headers and rows apart");
}

::testing::AssertionResult ledgerConsistent(core::Context& ctx) {
    QStringList failures;
    for (const ::testing::AssertionResult& r :
         {balancesWalked(ctx), invoiceTaxRowsMatchPeriods(ctx), headersMatchRows(ctx)})
        if (!r) failures << QString::fromStdString(r.message());
    if (failures.isEmpty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << failures.join(u'\n').toStdString();
}

}  // namespace rivo::test
