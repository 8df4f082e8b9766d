#include "ledgerlist/saleslistquery.h"

#include <QVariantList>

#include "core/context.h"
#include "core/ledgerdefs.h"
#include "ledgerlist/carryover.h"
#include "ledgerlist/saleslisttable.h"
#include "ledgerlist/salesscope.h"
#include "platform/db/query.h"
#include "platform/db/statement.h"
#include "platform/db/transaction.h"
#include "platform/text/datetext.h"
#include "platform/types/dbdatetime.h"

namespace rivo::ledgerlist {

namespace {

using core::LedgerRowKind;

// Positions of the columns in SalesListColumns().
enum Col {
    日付,
    表示伝票番号,
    伝票番号,
    伝票区分,
    行番号,
    担当者,
    商品名,
    単位,
    数量,
    単価,
    金額,
    入金額,
    残高,
    伝票名,
    入力伝票,
    ColumnCount
};

// Positions of the fields in the ledger SELECT below.
enum Field {
    fDate,
    fSlip,
    fKind,
    fLine,
    fCustomer,
    fProduct,
    fUnit,
    fQty,
    fPrice,
    fAmount,
    fPaid,
    fInnerTax,
    fTaxMode,
    fBalance,
    fOrigin
};

const QString kSalesSlipName = QStringLiteral("売上伝票");
const QString kPaymentSlipName = QStringLiteral("入金伝票");

QVariant negated(const QVariant& stored) {
    const std::optional<Money> m = Money::fromVariant(stored);
    return m ? (-*m).toVariant() : QVariant();
}

// The amount the list shows for a row: payments negative; an invoice-period tax row its tax
// as the mode holds it.
QVariant listedAmount(const db::Query& q) {
    const int kind = q.value(fKind).toInt();
    if (kind == int(LedgerRowKind::SlipPaymentRow) || kind == int(LedgerRowKind::PaymentRow) ||
        kind == int(LedgerRowKind::PaymentDiscountRow))
        return negated(q.value(fPaid));
    if (kind == int(LedgerRowKind::InvoiceTaxRow)) {
        const QString mode = q.value(fTaxMode).toString();
        if (mode == QStringLiteral("混在")) {
            const auto outer = Money::fromVariant(q.value(fAmount));
            const auto inner = Money::fromVariant(q.value(fInnerTax));
            return outer && inner ? (*outer + *inner).toVariant() : QVariant();
        }
        if (mode == QStringLiteral("内税")) return q.value(fInnerTax);
    }
    return q.value(fAmount);
}

bool isZero(const QVariant& v) { return v.isValid() && v.toDouble() == 0; }

QString orderBy(bool perPlace, bool ascending) {
    QString order = perPlace ? QStringLiteral("\"顧客名\", ") : QString();
    order += ascending ? QStringLiteral("\"日付\"") : QStringLiteral("\"日付\" DESC");
    return order + QStringLiteral(", \"伝票番号\", \"伝票区分\", \"行番号\", rowid");
}

// Walks the selected ledger rows in list order and shapes each into a list row.
class ListShaper {
public:
    ListShaper(core::Context& ctx, bool separators, bool balances)
        : m_western(text::isWesternEra(ctx.settings.EraDisplaySetting)),
          m_zeroShown(ctx.settings.ShowZeroQtyPrice),
          m_separators(separators),
          m_balances(balances) {}

    void add(const db::Query& q) {
        const QString customer = q.value(fCustomer).toString();
        if (m_separators && customer != m_customer) {
            QVariantList heading(ColumnCount);
            heading[商品名] = QString(QStringLiteral("●") + customer + QStringLiteral("様分"));
            rows.append(heading);
            m_customer = customer;
        }
        QVariantList row(ColumnCount);
        row[行番号] = q.value(fLine);
        const QString moment = q.value(fDate).toString();
        // Rows of one moment share its text; formatting it once per moment keeps busy lists fast.
        if (moment != m_textMoment) {
            m_textMoment = moment;
            m_dateText = displayDate(q.value(fDate));
        }
        const QString dateText = m_dateText;
        if (moment != m_date) {
            row[日付] = dateText;
            m_date = moment;
        }
        const qint64 slip = q.value(fSlip).toLongLong();
        const bool payment = slip == core::PaymentSlipNumber || slip == 0;
        if (!payment) {
            if (slip != m_slip) {
                row[表示伝票番号] = slip;
                m_slip = slip;
            }
            row[伝票番号] = slip;
        }
        row[伝票名] = payment ? kPaymentSlipName : kSalesSlipName;
        // A change between sales and payment rows always shows the date again.
        if (row[伝票名].toString() != m_slipName) {
            row[日付] = dateText;
            m_slipName = row[伝票名].toString();
        }
        row[商品名] = q.value(fProduct);
        row[伝票区分] = q.value(fKind);
        row[単位] = q.value(fUnit);
        row[入力伝票] = q.value(fOrigin);
        row[数量] = shownNumber(q.value(fQty));
        row[単価] = shownNumber(q.value(fPrice));
        row[金額] = listedAmount(q);
        if (m_balances) {
            const QVariant balance = q.value(fBalance);
            row[残高] = balance.isValid() ? balance : QVariant(0);
        }
        rows.append(row);
        ++counted;
    }

    // The per-delivery-place orders show a running total of the sales lines in place of the
    // ledger balance: it starts from the period's carry-over and only priced sales move it.
    void runningTotal(Money carry) {
        for (QVariantList& row : rows) {
            const QVariant kind = row[伝票区分];
            const std::optional<Money> amount = Money::fromVariant(row[金額]);
            if (kind.isValid() && kind.toInt() == int(LedgerRowKind::InnerTaxRow)) {
                row[残高] = carry.toVariant();
            } else if (kind.isValid() && kind.toInt() == int(LedgerRowKind::SalesLineRow) &&
                       row[単価].isValid() && !isZero(row[単価]) && amount && !amount->isZero()) {
                carry += *amount;
                row[残高] = carry.toVariant();
            } else {
                row[残高] = QVariant();
            }
        }
    }

    QList<QVariantList> rows;
    int counted = 0;

private:
    QString displayDate(const QVariant& stored) const {
        const std::optional<QDateTime> at = fromDbDateTime(stored);
        if (!at) return QString();
        return text::formatDate(
            at->date(), m_western ? QStringLiteral("yyyy/mm/dd") : QStringLiteral("gee/mm/dd"));
    }
    QVariant shownNumber(const QVariant& v) const {
        return !m_zeroShown && isZero(v) ? QVariant() : v;
    }

    const bool m_western;
    const bool m_zeroShown;
    const bool m_separators;
    const bool m_balances;
    QString m_customer;
    QString m_date;
    qint64 m_slip = 0;
    QString m_slipName;
    QString m_textMoment;
    QString m_dateText;
};

bool store(db::Database& work, const QList<QVariantList>& rows) {
    QStringList names, marks;
    for (const QString& c : SalesListColumns()) {
        names << QLatin1Char('"') + c + QLatin1Char('"');
        marks << QStringLiteral("?");
    }
    const QString sql = QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                            .arg(kSalesListTable, names.join(QStringLiteral(", ")),
                                 marks.join(QStringLiteral(", ")));
    db::Transaction step(work);
    if (!step.active() || !work.exec(QStringLiteral("DELETE FROM \"%1\"").arg(kSalesListTable)))
        return false;
    db::Statement insert(work, sql);
    if (!insert.ok()) return false;
    for (const QVariantList& row : rows)
        if (!insert.exec(row)) return false;
    return step.commit();
}

}  // namespace

SalesListRead Read売上一覧(core::Context& ctx, const SalesListView& shown) {
    const SalesListView view = Normalised(shown);
    SalesListRead result;
    // Emptied together with the refill, in one transaction.
    if (!EnsureSalesListTables(ctx.WorkDb)) return result;
    const SalesScope scope = DecideScope(ctx, view.customer, view.group);
    const bool perPlace = view.order.contains(QStringLiteral("納品先別"));
    const bool ascending = view.order.contains(QStringLiteral("正順"));

    QString sql = QStringLiteral(
                      "SELECT \"日付\", \"伝票番号\", \"伝票区分\", \"行番号\", \"顧客名\", "
                      "\"商品名\", \"単位\", \"数量\", \"単価\", \"金額\", \"入金額\", "
                      "\"内税額\", \"税区分\", \"残高\", \"入力伝票\" FROM \"顧客元帳\" WHERE ") +
                  ScopeCondition(scope) + QStringLiteral(" AND \"日付\" BETWEEN ? AND ?");
    // An empty period box binds Null and lists nothing.
    QVariantList params{view.customer, view.group,
                        view.start ? QVariant(PeriodStartBound(*view.start)) : QVariant(),
                        view.end ? QVariant(PeriodEndBound(*view.end)) : QVariant()};
    if (!view.product.isEmpty()) {
        sql += QStringLiteral(" AND \"商品名\" = ?");
        params << view.product;
    }
    if (!ctx.settings.ShowTaxEquivalent)
        sql += QStringLiteral(" AND NOT (\"伝票区分\" IN (5, 6) AND \"税区分\" = '内税')");
    sql += QStringLiteral(" ORDER BY ") + orderBy(perPlace, ascending);

    const bool billTo = scope == SalesScope::BillToScope;
    ListShaper shaper(ctx, billTo && perPlace, billTo && !view.customer.isEmpty());
    db::Query q = ctx.DataDb.query(sql, params);
    while (q.next()) shaper.add(q);
    if (!q.ok()) {
        store(ctx.WorkDb, {});  // an unreadable ledger leaves the list empty
        return result;
    }
    if (perPlace)
        shaper.runningTotal(CarryOver(ctx, scope, view.customer, view.group,
                                      view.start.value_or(QDate()), view.end.value_or(QDate())));
    result.ok = store(ctx.WorkDb, shaper.rows);
    result.counted = result.ok ? shaper.counted : 0;
    return result;
}

}  // namespace rivo::ledgerlist
