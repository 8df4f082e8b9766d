#include "ledgerlist/saleslistrows.h"

#include <QVariant>

#include "core/ledgerdefs.h"
#include "ledgerlist/carryover.h"
#include "ledgerlist/saleslistwriter.h"
#include "platform/db/rowreader.h"
#include "platform/text/datetextcache.h"
#include "platform/types/dbdatetime.h"

namespace rivo::ledgerlist {

namespace {

using core::KindNumber;
using core::LedgerRowKind;

// What the pass reads of each ledger row, in this order. Money as whole ten-thousandths, so the
// sums and the running total stay exact.
enum Field : int {
    LedgerRow,
    Moment,
    Slip,
    Kind,
    Customer,  // only where headings are written
    Mode,      // PeriodSums::TaxMode
    Amount,    // `入金額` for the payment kinds, `金額` for the others
    Inner,     // invoice-period tax rows only
    Priced     // 1 for a sales line with a price, in the running-total orders only
};

QString readSql(const QString& ledger, const ListedRows& listed, const ListShape& shape) {
    // Compared one by one: SQLite builds a table for each IN list and looks every row up in it.
    const QString paid =
        QStringLiteral("\"伝票区分\" = %1 OR \"伝票区分\" = %2 OR \"伝票区分\" = %3")
            .arg(KindNumber(LedgerRowKind::SlipPaymentRow), KindNumber(LedgerRowKind::PaymentRow),
                 KindNumber(LedgerRowKind::PaymentDiscountRow));
    return QStringLiteral(
               "SELECT rowid, \"日付\", \"伝票番号\", \"伝票区分\", %1, CASE \"税区分\" WHEN "
               "'外税' THEN 1 WHEN '内税' THEN 2 WHEN '混在' THEN 3 ELSE 0 END, "
               "CAST(ROUND(CASE WHEN %2 THEN \"入金額\" ELSE \"金額\" END * 10000) AS INTEGER), "
               "CASE WHEN \"伝票区分\" = %3 THEN CAST(ROUND(\"内税額\" * 10000) AS INTEGER) END, "
               "%4 FROM %5 WHERE %6 ORDER BY %7")
        .arg(shape.headings ? QStringLiteral("\"顧客名\"") : QStringLiteral("NULL"), paid,
             KindNumber(LedgerRowKind::InvoiceTaxRow),
             shape.runningTotal
                 ? QStringLiteral("\"伝票区分\" = %1 AND CAST(\"単価\" AS REAL) <> 0")
                       .arg(KindNumber(LedgerRowKind::SalesLineRow))
                 : QStringLiteral("0"),
             ledger, listed.condition, listed.order);
}

bool isNumber(const QVariant& v) {
    return v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Double;
}

// Two stored values compared as SQL's IS compares them: Nulls alike, numbers by value, texts by
// their characters.
bool isSame(const QVariant& a, const QVariant& b) {
    if (!a.isValid() || !b.isValid()) return a.isValid() == b.isValid();
    if (a.typeId() == QMetaType::LongLong && b.typeId() == QMetaType::LongLong)
        return a.toLongLong() == b.toLongLong();
    if (isNumber(a) || isNumber(b))
        return isNumber(a) && isNumber(b) && a.toDouble() == b.toDouble();
    return a.typeId() == b.typeId() && a == b;
}

std::optional<Money> moneyAt(const db::RowReader& row, Field field) {
    if (row.isNull(field)) return std::nullopt;
    return Money::fromRaw(row.int64(field));
}

// Decides what each row shows against the rows before it, in list order.
class RowShaper {
public:
    RowShaper(const ListShape& shape, text::DateTextCache& dates, SalesListWriter& writer)
        : m_shape(shape), m_dates(dates), m_writer(writer) {}

    void add(const db::RowReader& row) {
        if (m_shape.headings) {
            const QByteArrayView customer = row.utf8(Customer);
            if (customer != m_customer) {
                m_customer = customer.toByteArray();
                m_writer.heading(customer);
            }
        }
        // Slip numbers 0 (opening balances) and PaymentSlipNumber name no sales slip.
        const qint64 slipNumber = row.int64(Slip);
        const bool payment = slipNumber == 0 || slipNumber == core::PaymentSlipNumber;
        const QByteArrayView moment = row.utf8(Moment);
        const bool momentNull = row.isNull(Moment);
        const bool momentMoved = momentNull != m_momentNull || moment != m_moment;
        const bool dateShown = m_first || payment != m_payment || momentMoved;
        m_first = false;
        m_payment = payment;
        if (momentMoved) {
            m_momentNull = momentNull;
            m_moment = moment.toByteArray();
        }
        bool slipShown = false;
        if (!payment) {
            const QVariant slip = row.value(Slip);
            slipShown = !isSame(slip, m_slip);
            m_slip = slip;
        }
        m_writer.row(row.int64(LedgerRow), slipShown, payment,
                     dateShown && !momentNull ? dateText(moment) : QByteArray(), runningTotal(row));
    }

private:
    QByteArray dateText(QByteArrayView moment) {
        const std::optional<QDate> date = fromDbDate(QString::fromUtf8(moment));
        return date ? m_dates.utf8(*date, m_shape.dateFormat) : QByteArray();
    }

    // The running total moves with each sales line that has a price, and shows on those with
    // an amount and on the inner-tax rows.
    std::optional<Money> runningTotal(const db::RowReader& row) {
        if (!m_shape.runningTotal) return std::nullopt;
        const qint64 priced = row.int64(Priced) != 0 && !row.isNull(Amount) ? row.int64(Amount) : 0;
        m_run += priced;
        if (priced == 0 && row.int64(Kind) != int(LedgerRowKind::InnerTaxRow)) return std::nullopt;
        return Money::fromRaw(m_shape.carry.raw() + m_run);
    }

    const ListShape& m_shape;
    text::DateTextCache& m_dates;
    SalesListWriter& m_writer;
    QByteArray m_customer;
    bool m_first = true;
    bool m_payment = false;
    bool m_momentNull = false;
    QByteArray m_moment;
    QVariant m_slip;  // of the last sales row; Null before the first
    qint64 m_run = 0;
};

}  // namespace

ListedRows ListedRowsOf(const SalesListView& view, SalesScope scope) {
    ListedRows rows;
    rows.condition = ScopeCondition(scope) + QStringLiteral(" AND \"日付\" BETWEEN ? AND ?");
    rows.params = {view.customer, view.group,
                   view.start ? QVariant(PeriodStartBound(*view.start)) : QVariant(),
                   view.end ? QVariant(PeriodEndBound(*view.end)) : QVariant()};
    if (!view.product.isEmpty()) {
        rows.condition += QStringLiteral(" AND \"商品名\" = ?");
        rows.params << view.product;
    }
    const bool perPlace = view.order.contains(QStringLiteral("納品先別"));
    const bool ascending = view.order.contains(QStringLiteral("正順"));
    rows.order = perPlace ? QStringLiteral("\"顧客名\", ") : QString();
    rows.order += ascending ? QStringLiteral("\"日付\"") : QStringLiteral("\"日付\" DESC");
    rows.order += QStringLiteral(", \"伝票番号\", \"伝票区分\", \"行番号\", rowid");
    return rows;
}

std::optional<ListedPass> ReadListedRows(db::Database& db, const QString& ledger,
                                         const ListedRows& listed, const ListShape& shape,
                                         text::DateTextCache& dates, SalesListWriter* writer) {
    db::RowReader rows(db, readSql(ledger, listed, shape), listed.params);
    std::optional<RowShaper> shaper;
    if (writer) shaper.emplace(shape, dates, *writer);
    ListedPass pass;
    while (rows.next()) {
        const int kind = int(rows.int64(Kind));
        const auto mode = PeriodSums::TaxMode(rows.int64(Mode));
        pass.sums.add({kind, mode,
                       rows.isNull(Slip) ? std::nullopt : std::optional(rows.int64(Slip)),
                       moneyAt(rows, Amount), moneyAt(rows, Inner)});
        // Without the tax equivalent the slips' inner-tax rows are not listed.
        if (!shape.innerTaxRows && mode == PeriodSums::TaxMode::Inner &&
            (kind == int(LedgerRowKind::OuterTaxRow) || kind == int(LedgerRowKind::InnerTaxRow)))
            continue;
        if (shaper) shaper->add(rows);
        ++pass.counted;
    }
    if (!rows.ok()) return std::nullopt;
    return pass;
}

}  // namespace rivo::ledgerlist
