#include "ledgerlist/saleslistrows.h"

#include <QStringList>
#include <QVariant>

#include "core/ledgerdefs.h"
#include "layouts/lists/saleslisttable.h"
#include "platform/db/rowinserter.h"
#include "platform/db/rowreader.h"
#include "platform/text/datetextcache.h"
#include "platform/types/dbdatetime.h"

namespace rivo::ledgerlist {

namespace {

using core::KindNumber;
using core::LedgerRowKind;

// What the pass reads of each ledger row, in this order. The kind-dependent fields are read
// only for the rows of their kinds, so most rows are read from the index alone; the list's own
// columns are copied from the ledger row by the writing statement.
enum Field : int {
    LedgerRow,
    Moment,
    Slip,
    Customer,         // only where headings are written
    Shaped,           // 1 for the payment kinds, 2 for an invoice-period tax row of the mixed mode
    Paid,             // payment kinds only
    InvoiceTaxSales,  // invoice-period tax rows only
    InvoiceTaxInner,  // invoice-period tax rows only
    PricedAmount,     // sales lines with a price, in the running-total orders only
    InnerTaxKind      // in the running-total orders only
};

QString readSql(const QString& dataSchema, const ListedRows& listed, const ListShape& shape) {
    const QString tax = KindNumber(LedgerRowKind::InvoiceTaxRow);
    // Compared one by one: SQLite builds a table for each IN list and looks every row up in it.
    const QString payment =
        QStringLiteral("(\"伝票区分\" = %1 OR \"伝票区分\" = %2 OR \"伝票区分\" = %3)")
            .arg(KindNumber(LedgerRowKind::SlipPaymentRow), KindNumber(LedgerRowKind::PaymentRow),
                 KindNumber(LedgerRowKind::PaymentDiscountRow));
    const QString running =
        shape.runningTotal
            ? QStringLiteral(
                  "CASE WHEN \"伝票区分\" = %1 AND CAST(\"単価\" AS REAL) <> 0 THEN \"金額\" END, "
                  "\"伝票区分\" = %2")
                  .arg(KindNumber(LedgerRowKind::SalesLineRow),
                       KindNumber(LedgerRowKind::InnerTaxRow))
            : QStringLiteral("NULL, NULL");
    return QStringLiteral(
               "SELECT rowid, \"日付\", \"伝票番号\", %1, "
               "CASE WHEN %2 THEN 1 WHEN \"伝票区分\" = %3 AND \"税区分\" = '混在' THEN 2 "
               "ELSE 0 END, CASE WHEN %2 THEN \"入金額\" END, "
               "CASE WHEN \"伝票区分\" = %3 THEN \"金額\" END, "
               "CASE WHEN \"伝票区分\" = %3 THEN \"内税額\" END, %4 "
               "FROM %5.\"顧客元帳\" WHERE %6 ORDER BY %7")
        .arg(shape.headings ? QStringLiteral("\"顧客名\"") : QStringLiteral("NULL"), payment, tax,
             running, dataSchema, listed.condition, listed.order);
}

// What the pass binds for each list row, in this order: its ledger row (Null for a heading) and
// what the ledger row alone does not tell.
enum Bound : int {
    FromLedgerRow,
    DateText,
    SlipShown,
    IsPayment,  // Null for a heading
    HeadingText,
    AmountSet,
    AmountValue,
    BalanceValue,
    BoundCount
};

// Rows are written a batch at a time: a statement per row costs SQLite more than the row
// itself. The last batch takes only as many rows as it was given (the bound LIMIT). A batch's
// rows are written in the order of its VALUES list, the outer side of the LEFT JOIN, so the
// emptied list takes its rowids in list order.
constexpr int kBatchRows = 64;

// The bound value `b` of the row being written.
QString bound(Bound b) { return QStringLiteral("v.column%1").arg(int(b) + 1); }

// A quantity or price of 0 is left empty unless the setting shows it.
QString shownNumber(const QString& column, bool zeroShown) {
    return zeroShown
               ? QStringLiteral("l.\"%1\"").arg(column)
               : QStringLiteral("CASE WHEN CAST(l.\"%1\" AS REAL) = 0 THEN NULL ELSE l.\"%1\" END")
                     .arg(column);
}

QString writeSql(const QString& dataSchema, const ListShape& shape) {
    QString row = QStringLiteral("(?");
    for (int b = 1; b < BoundCount; ++b) row += QStringLiteral(", ?");
    row += u')';
    QStringList rows;
    for (int r = 0; r < kBatchRows; ++r) rows << row;
    const QString balance = shape.runningTotal ? bound(BalanceValue)
                            : shape.balance    ? QStringLiteral("IFNULL(l.\"残高\", 0)")
                                               : QStringLiteral("NULL");
    const QStringList values = {
        bound(DateText),
        u"CASE WHEN " + bound(SlipShown) + u" THEN l.\"伝票番号\" END",
        u"CASE WHEN " + bound(IsPayment) + u" = 0 THEN l.\"伝票番号\" END",
        QStringLiteral("l.\"伝票区分\""),
        QStringLiteral("l.\"行番号\""),
        u"IFNULL(" + bound(HeadingText) + u", l.\"商品名\")",
        QStringLiteral("l.\"単位\""),
        shownNumber(QStringLiteral("数量"), shape.zeroShown),
        shownNumber(QStringLiteral("単価"), shape.zeroShown),
        QStringLiteral("CASE WHEN %1 THEN %2 WHEN l.\"伝票区分\" = %3 AND l.\"税区分\" = '内税' "
                       "THEN l.\"内税額\" ELSE l.\"金額\" END")
            .arg(bound(AmountSet), bound(AmountValue), KindNumber(LedgerRowKind::InvoiceTaxRow)),
        balance,
        u"CASE " + bound(IsPayment) + u" WHEN 1 THEN '入金伝票' WHEN 0 THEN '売上伝票' END",
        QStringLiteral("l.\"入力伝票\"")};
    return QStringLiteral(
               "INSERT INTO \"%1\" (\"日付\", \"表示伝票番号\", \"伝票番号\", \"伝票区分\", "
               "\"行番号\", \"商品名\", \"単位\", \"数量\", \"単価\", \"金額\", \"残高\", "
               "\"伝票名\", \"入力伝票\") "
               "SELECT %2 FROM (VALUES %3) v LEFT JOIN %4.\"顧客元帳\" l ON l.rowid = %5 LIMIT ?")
        .arg(layouts::kSalesListTable, values.join(QStringLiteral(", ")),
             rows.join(QStringLiteral(", ")), dataSchema, bound(FromLedgerRow));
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

std::optional<Money> moneyOf(const db::RowReader& row, Field field) {
    return Money::fromVariant(row.value(field));
}

QVariant moneyValue(std::optional<qint64> raw) {
    return raw ? Money::fromRaw(*raw).toVariant() : QVariant();
}

// Shapes and writes the rows in list order, keeping what a row compares with the rows before it.
class ListWriter {
public:
    ListWriter(db::Database& work, const QString& dataSchema, const ListShape& shape,
               text::DateTextCache& dates)
        : m_put(work, writeSql(dataSchema, shape)), m_shape(shape), m_dates(dates) {}

    [[nodiscard]] bool write(const db::RowReader& row) {
        if (m_shape.headings) {
            const QByteArrayView customer = row.utf8(Customer);
            if (customer != m_customer) {
                m_customer = customer.toByteArray();
                if (!heading(customer)) return false;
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
        const int at = m_filled * BoundCount;
        return m_put.bindInt64(at + FromLedgerRow, row.int64(LedgerRow)) &&
               m_put.bindUtf8(at + DateText,
                              dateShown && !momentNull ? dateText(moment) : QByteArray()) &&
               m_put.bindInt64(at + SlipShown, slipShown) &&
               m_put.bindInt64(at + IsPayment, payment) && m_put.bindNull(at + HeadingText) &&
               amount(at, row) && balance(at + BalanceValue, row) && filled();
    }

    // Writes the rows still waiting in the batch.
    [[nodiscard]] bool finish() { return m_filled == 0 || flush(); }

private:
    [[nodiscard]] bool filled() { return ++m_filled < kBatchRows || flush(); }

    [[nodiscard]] bool flush() {
        const bool written = m_put.bindInt64(kBatchRows * BoundCount, m_filled) && m_put.run();
        m_filled = 0;
        return written;
    }

    // The heading before a delivery customer's rows: its name, nothing else.
    [[nodiscard]] bool heading(QByteArrayView customer) {
        const int at = m_filled * BoundCount;
        for (int b = FromLedgerRow; b < BoundCount; ++b)
            if (b != HeadingText && !m_put.bindNull(at + b)) return false;
        return m_put.bindUtf8(at + HeadingText,
                              QByteArray("●" + customer.toByteArray() + "様分")) &&
               filled();
    }

    QByteArray dateText(QByteArrayView moment) {
        const std::optional<QDate> date = fromDbDate(QString::fromUtf8(moment));
        return date ? m_dates.utf8(*date, m_shape.dateFormat) : QByteArray();
    }

    // Payments negative and the mixed mode's invoice-period tax row its two parts summed, as
    // exact money; every other row's amount the writing statement takes from the ledger row.
    [[nodiscard]] bool amount(int at, const db::RowReader& row) {
        std::optional<qint64> raw;
        const qint64 shaped = row.int64(Shaped);
        if (shaped == 1) {
            const std::optional<Money> paid = moneyOf(row, Paid);
            if (paid) raw = -paid->raw();
        } else if (shaped == 2) {
            const std::optional<Money> sales = moneyOf(row, InvoiceTaxSales);
            const std::optional<Money> inner = moneyOf(row, InvoiceTaxInner);
            if (sales && inner) raw = sales->raw() + inner->raw();
        } else {
            return m_put.bindInt64(at + AmountSet, 0) && m_put.bindNull(at + AmountValue);
        }
        return m_put.bindInt64(at + AmountSet, 1) && m_put.bind(at + AmountValue, moneyValue(raw));
    }

    // The running total moves with each sales line that has a price, and shows on those with
    // an amount and on the inner-tax rows.
    [[nodiscard]] bool balance(int index, const db::RowReader& row) {
        if (!m_shape.runningTotal) return m_put.bindNull(index);
        const std::optional<Money> priced = moneyOf(row, PricedAmount);
        const qint64 raw = priced ? priced->raw() : 0;
        m_run += raw;
        return raw != 0 || row.int64(InnerTaxKind) != 0
                   ? m_put.bind(index, moneyValue(m_shape.carry.raw() + m_run))
                   : m_put.bindNull(index);
    }

    db::RowInserter m_put;
    const ListShape& m_shape;
    int m_filled = 0;  // rows bound into the batch so far
    text::DateTextCache& m_dates;
    QByteArray m_customer;
    bool m_first = true;
    bool m_payment = false;
    bool m_momentNull = false;
    QByteArray m_moment;
    QVariant m_slip;  // of the last sales row; Null before the first
    qint64 m_run = 0;
};

}  // namespace

std::optional<int> WriteListedRows(db::Database& work, const QString& dataSchema,
                                   const ListedRows& listed, const ListShape& shape,
                                   text::DateTextCache& dates) {
    db::RowReader rows(work, readSql(dataSchema, listed, shape), listed.params);
    ListWriter writer(work, dataSchema, shape, dates);
    int written = 0;
    while (rows.next()) {
        if (!writer.write(rows)) return std::nullopt;
        ++written;
    }
    if (!rows.ok() || !writer.finish()) return std::nullopt;
    return written;
}

}  // namespace rivo::ledgerlist
