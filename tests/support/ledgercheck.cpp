#include "support/ledgercheck.h"

#include <QMap>
#include <QStringList>
#include <algorithm>
#include <optional>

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

// The rounding a target's period rows follow: its master row's 税端数, else the settings', else
// 切り捨て (an empty text is never 切り上げ).
core::RoundingMode targetRounding(core::Context& ctx, const Target& target) {
    db::Query q = ctx.DataDb.query(
        QStringLiteral("SELECT \"税端数\" FROM \"顧客マスタ\" WHERE \"名称\" = ? AND "
                       "IFNULL(\"グループ名\", '') = ? ORDER BY rowid LIMIT 1"),
        {target.first, target.second});
    const QString own = q.next() ? q.value(0).toString() : QString();
    for (const QString& text : {own, ctx.settings.TaxRoundingSetting})
        if (!text.isEmpty()) return core::roundingModeFromText(text);
    return core::RoundingMode::Down;
}

// Days from `start` (invalid: from the first line) to `end` (invalid: to the last line).
struct Days {
    QDate start;
    QDate end;
    bool holds(const QDate& d) const {
        return (!start.isValid() || d >= start) && (!end.isValid() || d <= end);
    }
    QString text() const {
        return QStringLiteral("%1..%2").arg(start.toString(Qt::ISODate), end.toString(Qt::ISODate));
    }
};

// The invoice-period tax from the stored rows alone. A kind-15 row covers the days from the day
// after its target's previous kind-15 row to its own date, so each taxable line lies in exactly
// one period (the lines after the last row in none), and two periods overlap only where two
// rows stand on one date. A row holds the tax of its period's lines, each line at the rate in
// force on its own date: the bases summed per rate, each taxed and rounded once by the
// target's rounding.
class InvoiceTaxCheck {
public:
    // `roundings`: the target's own first, then those its rows may keep from before.
    InvoiceTaxCheck(core::Context& ctx, const QList<LedgerRow>& rows,
                    const QList<core::RoundingMode>& roundings)
        : m_ctx(ctx), m_roundings(roundings) {
        for (const LedgerRow& r : rows) {
            if (isInvoiceLine(r)) m_lines << r;
            if (r.kind == 15) m_taxRows << r;
        }
    }

    void run(Findings& findings) {
        QDate previous;
        for (const LedgerRow& row : m_taxRows) {
            checkShape(row, findings);
            const QDate day = row.at.date();
            if (previous.isValid() && day == previous) {
                findings.add(describe(row) +
                             QStringLiteral(" covers the period of the row before it as well"));
                continue;
            }
            const Days period{previous.isValid() ? previous.addDays(1) : QDate(), day};
            const PeriodTax tax = taxOf(period, m_roundings.first());
            bool matches = false;
            for (const core::RoundingMode rounding : m_roundings)
                matches = matches || holds(row, taxOf(period, rounding));
            if (!matches)
                findings.add(describe(row) +
                             QStringLiteral(" 金額 %1 内税額 %2: the lines of %3 give %4 / %5 "
                                            "by the target's rounding")
                                 .arg(text(row.amount), text(row.innerTax), period.text(),
                                      tax.outer.toPlainString(), tax.inner.toPlainString()));
            previous = day;
        }
        // The lines after the last row await theirs: fine only while no tax is due on them.
        const Days open{previous.isValid() ? previous.addDays(1) : QDate(), QDate()};
        if (taxOf(open, m_roundings.first()).isZero()) return;
        for (const LedgerRow& line : m_lines)
            if (open.holds(line.at.date()))
                findings.add(describe(line) + QStringLiteral(" lies in no kind-15 period"));
    }

private:
    void checkShape(const LedgerRow& row, Findings& findings) const {
        const bool hasOuter = row.amount.has_value(), hasInner = row.innerTax.has_value();
        const QString mode = hasOuter && hasInner ? QStringLiteral("混在")
                             : hasOuter           ? QStringLiteral("外税")
                                                  : QStringLiteral("内税");
        // 消費税相当額 only where the row bills no outer tax: a row that bills it is tax.
        const bool nameFits =
            row.product == QStringLiteral("　消費税") ||
            (!hasOuter && hasInner && row.product == QStringLiteral("消費税相当額"));
        if (row.at.time() != core::InvoiceTaxRowTime || row.line != 1 ||
            row.timing != QStringLiteral("請求書") || (!hasOuter && !hasInner) ||
            row.taxMode != mode || !nameFits)
            findings.add(describe(row) + QStringLiteral(" is not shaped as an invoice-period tax "
                                                        "row (%1, %2, %3)")
                                             .arg(row.taxMode, row.timing, row.product));
    }

    // The tax of the lines of some days by a rounding.
    PeriodTax taxOf(const Days& days, core::RoundingMode rounding) const {
        QMap<std::int64_t, PeriodTax> bases;  // per rate in hundredths of a per cent
        for (const LedgerRow& l : m_lines) {
            if (!days.holds(l.at.date())) continue;
            PeriodTax& b = bases[core::GetTaxRate(m_ctx, l.at.date()).hundredthsOfPercent()];
            (l.taxMode == QStringLiteral("外税") ? b.outer : b.inner) += *l.amount;
        }
        constexpr std::int64_t kWhole = core::TaxRate::kOneHundredPercent;
        PeriodTax tax;
        for (auto it = bases.cbegin(); it != bases.cend(); ++it) {
            tax.outer += core::RoundAmount(it->outer, it.key(), kWhole, rounding);
            tax.inner += core::RoundAmount(it->inner, it.key(), kWhole + it.key(), rounding);
        }
        return tax;
    }

    static bool holds(const LedgerRow& row, const PeriodTax& tax) {
        const auto field = [](Money m) { return m.isZero() ? std::nullopt : std::optional(m); };
        return !tax.isZero() && row.amount == field(tax.outer) && row.innerTax == field(tax.inner);
    }

    core::Context& m_ctx;
    QList<core::RoundingMode> m_roundings;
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

::testing::AssertionResult invoiceTaxRowsMatchPeriods(
    core::Context& ctx, const QList<core::RoundingMode>& earlierRoundings) {
    Findings findings;
    const auto targets = rowsByTarget(ctx);
    for (auto it = targets.cbegin(); it != targets.cend(); ++it)
        InvoiceTaxCheck(ctx, it.value(),
                        QList<core::RoundingMode>{targetRounding(ctx, it.key())} + earlierRoundings)
            .run(findings);
    return findings.result("invoice-period tax rows out of line");
}

::testing::AssertionResult invoiceTaxRowsMatchPeriods(core::Context& ctx) {
    return invoiceTaxRowsMatchPeriods(ctx, {});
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

::testing::AssertionResult ledgerConsistent(core::Context& ctx,
                                            const QList<core::RoundingMode>& earlierRoundings) {
    QStringList failures;
    for (const ::testing::AssertionResult& r :
         {balancesWalked(ctx), invoiceTaxRowsMatchPeriods(ctx, earlierRoundings),
          headersMatchRows(ctx)})
        if (!r) failures << QString::fromStdString(r.message());
    if (failures.isEmpty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << failures.join(u'\n').toStdString();
}

::testing::AssertionResult ledgerConsistent(core::Context& ctx) {
    return ledgerConsistent(ctx, {});
}

}  // namespace rivo::test
