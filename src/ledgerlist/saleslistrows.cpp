#include "ledgerlist/saleslistrows.h"

#include <QVariant>
#include <algorithm>
#include <iterator>
#include <limits>
#include <vector>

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

// What the pass reads of each ledger row, in this order: as few fields as the sums and the
// shaping need, since each field read costs a call into SQLite. Money as whole ten-thousandths,
// so the sums and the running total stay exact.
enum Field : int {
    LedgerRow,
    Moment,
    Slip,
    Code,      // see the bits below
    Amount,    // `入金額` for the payment kinds, `金額` for the others; kNullAmount for Null
    Inner,     // invoice-period tax rows only
    Customer,  // only where headings are written
};

// The code of a row: its kind × 16, plus these, plus the tax mode (PeriodSums::TaxMode) of the
// tax rows; the mode of the other kinds matters nowhere and is not read.
enum CodeBit : qint64 { OddSlip = 8, PricedLine = 4, ModeBits = 3, KindShift = 4 };

// Money is saturated well inside 64 bits, so this stands for Null.
constexpr qint64 kNullAmount = -std::numeric_limits<qint64>::max();

QString readSql(const QString& ledger, const ListedRows& listed, const ListShape& shape) {
    // Compared one by one: SQLite builds a table for each IN list and looks every row up in it.
    const QString paid =
        QStringLiteral("\"伝票区分\" = %1 OR \"伝票区分\" = %2 OR \"伝票区分\" = %3")
            .arg(KindNumber(LedgerRowKind::SlipPaymentRow), KindNumber(LedgerRowKind::PaymentRow),
                 KindNumber(LedgerRowKind::PaymentDiscountRow));
    const QString sales = KindNumber(LedgerRowKind::SalesLineRow);
    return QStringLiteral(
               "SELECT rowid, \"日付\", \"伝票番号\", \"伝票区分\" * 16 + "
               "(typeof(\"伝票番号\") <> 'integer') * 8 + %1 + CASE WHEN \"伝票区分\" = %8 THEN "
               "0 ELSE CASE \"税区分\" WHEN '外税' THEN 1 WHEN '内税' THEN 2 WHEN '混在' THEN 3 "
               "ELSE 0 END END, IFNULL(CAST(ROUND(CASE WHEN %2 THEN \"入金額\" ELSE \"金額\" END "
               "* 10000) AS INTEGER), %9), CASE WHEN \"伝票区分\" = %3 THEN "
               "CAST(ROUND(\"内税額\" * 10000) AS INTEGER) END%4 FROM %5 WHERE %6 ORDER BY %7, "
               "rowid")
        .arg(shape.runningTotal
                 ? QStringLiteral("(\"伝票区分\" = %1 AND CAST(\"単価\" AS REAL) <> 0) * 4")
                       .arg(sales)
                 : QStringLiteral("0"),
             paid, KindNumber(LedgerRowKind::InvoiceTaxRow),
             shape.headings ? QStringLiteral(", \"顧客名\"") : QString(), ledger, listed.condition,
             core::LedgerOrder, sales, QString::number(kNullAmount));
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
    if (row.storage(field) == db::RowReader::Storage::Null) return std::nullopt;
    return Money::fromRaw(row.int64(field));
}

// A slip number as stored: read as a whole number where the code says it is one.
QVariant slipAt(const db::RowReader& row, qint64 code) {
    return code & OddSlip ? row.value(Slip) : QVariant(row.int64(Slip));
}

// One listed ledger row as the shaping needs it, held until the list's order is made.
struct HeldRow {
    qint64 ledgerRow = 0;
    QByteArray moment;  // null where 日付 is Null
    QVariant slip;      // as stored
    qint64 slipNumber = 0;
    QByteArray customer;  // the delivery customer, where headings are written; null for Null
    qint64 priced = 0;    // what the running total adds, in ten-thousandths
    int kind = 0;
};

// The rows as read (by date ascending, as the index holds them) put in the list's order: the
// dates turned round where descending (rows of one moment keep their order), and by delivery
// customer first in the per-delivery-place orders. Done here rather than by SQLite, whose sort
// would carry every field of every row.
void putInListOrder(std::vector<HeldRow>& rows, const ListShape& shape) {
    if (!shape.ascending) {
        std::vector<HeldRow> turned;
        turned.reserve(rows.size());
        for (auto end = rows.end(); end != rows.begin();) {
            auto first = end - 1;
            while (first != rows.begin() && (first - 1)->moment == first->moment &&
                   (first - 1)->moment.isNull() == first->moment.isNull())
                --first;
            std::move(first, end, std::back_inserter(turned));
            end = first;
        }
        rows.swap(turned);
    }
    if (shape.byPlace)
        // SQLite's order of texts: Null first, then byte by byte.
        std::stable_sort(rows.begin(), rows.end(), [](const HeldRow& a, const HeldRow& b) {
            if (a.customer.isNull() || b.customer.isNull())
                return a.customer.isNull() && !b.customer.isNull();
            return a.customer < b.customer;
        });
}

// Decides what each row shows against the rows before it, in list order.
class RowShaper {
public:
    RowShaper(const ListShape& shape, text::DateTextCache& dates, SalesListWriter& writer)
        : m_shape(shape), m_dates(dates), m_writer(writer) {}

    void add(const HeldRow& row) {
        if (m_shape.headings && QByteArrayView(row.customer) != QByteArrayView(m_customer)) {
            m_customer = row.customer;
            m_writer.heading(row.customer);
        }
        // Slip numbers 0 (opening balances) and PaymentSlipNumber name no sales slip.
        const qint64 slipNumber = row.slipNumber;
        const bool payment = slipNumber == 0 || slipNumber == core::PaymentSlipNumber;
        const bool momentMoved = row.moment.isNull() != m_moment.isNull() || row.moment != m_moment;
        const bool dateShown = m_first || payment != m_payment || momentMoved;
        m_first = false;
        m_payment = payment;
        if (momentMoved) m_moment = row.moment;
        bool slipShown = false;
        if (!payment) {
            slipShown = !isSame(row.slip, m_slip);
            m_slip = row.slip;
        }
        m_writer.row(row.ledgerRow, row.kind, slipShown, payment,
                     dateShown && !row.moment.isNull() ? dateText(row.moment) : QByteArray(),
                     runningTotal(row));
    }

private:
    QByteArray dateText(const QByteArray& moment) {
        const std::optional<QDate> date = fromDbDate(QString::fromUtf8(moment));
        return date ? m_dates.utf8(*date, m_shape.dateFormat) : QByteArray();
    }

    // The running total moves with each sales line that has a price, and shows on those with
    // an amount and on the inner-tax rows.
    std::optional<Money> runningTotal(const HeldRow& row) {
        if (!m_shape.runningTotal) return std::nullopt;
        m_run += row.priced;
        if (row.priced == 0 && row.kind != int(LedgerRowKind::InnerTaxRow)) return std::nullopt;
        return Money::fromRaw(m_shape.carry.raw() + m_run);
    }

    const ListShape& m_shape;
    text::DateTextCache& m_dates;
    SalesListWriter& m_writer;
    QByteArray m_customer;
    bool m_first = true;
    bool m_payment = false;
    QByteArray m_moment;
    QVariant m_slip;  // of the last sales row; Null before the first
    qint64 m_run = 0;
};

// `text` as a shared copy of `last` where it is the same, so rows of one slip or customer
// share one text.
QByteArray sharedText(const db::RowReader& row, Field field, QByteArray& last) {
    const QByteArrayView text = row.utf8(field);
    if (text.isNull()) return QByteArray();
    if (last.isNull() || text != QByteArrayView(last)) {
        last = text.toByteArray();
        if (last.isNull()) last = QByteArray("");
    }
    return last;
}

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
    return rows;
}

std::optional<ListedPass> ReadListedRows(db::Database& db, const QString& ledger,
                                         const ListedRows& listed, const ListShape& shape,
                                         text::DateTextCache& dates, SalesListWriter* writer) {
    db::RowReader rows(db, readSql(ledger, listed, shape), listed.params);
    ListedPass pass;
    std::vector<HeldRow> held;
    QByteArray lastMoment, lastCustomer;
    while (rows.next()) {
        const qint64 code = rows.int64(Code);
        const int kind = int(code >> KindShift);
        const auto mode = PeriodSums::TaxMode(code & ModeBits);
        const QVariant slip = slipAt(rows, code);
        // As SQLite reads a stored text as a number.
        const qint64 slipNumber =
            slip.typeId() == QMetaType::LongLong ? slip.toLongLong() : rows.int64(Slip);
        const qint64 amountRaw = rows.int64(Amount);
        const std::optional<Money> amount =
            amountRaw == kNullAmount ? std::nullopt : std::optional(Money::fromRaw(amountRaw));
        pass.sums.add(
            {kind, mode, slip.isValid() ? std::optional(slipNumber) : std::nullopt, amount,
             kind == int(LedgerRowKind::InvoiceTaxRow) ? moneyAt(rows, Inner) : std::nullopt});
        // Without the tax equivalent the slips' inner-tax rows are not listed.
        if (!shape.innerTaxRows && mode == PeriodSums::TaxMode::Inner &&
            (kind == int(LedgerRowKind::OuterTaxRow) || kind == int(LedgerRowKind::InnerTaxRow)))
            continue;
        ++pass.counted;
        if (!writer) continue;
        HeldRow row;
        row.ledgerRow = rows.int64(LedgerRow);
        row.moment = sharedText(rows, Moment, lastMoment);
        row.slip = slip;
        row.slipNumber = slipNumber;
        if (shape.headings) row.customer = sharedText(rows, Customer, lastCustomer);
        if (code & PricedLine && amount) row.priced = amount->raw();
        row.kind = kind;
        held.push_back(std::move(row));
    }
    if (!rows.ok()) return std::nullopt;
    if (writer) {
        putInListOrder(held, shape);
        RowShaper shaper(shape, dates, *writer);
        for (const HeldRow& row : held) shaper.add(row);
    }
    return pass;
}

}  // namespace rivo::ledgerlist
