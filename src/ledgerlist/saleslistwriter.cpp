#include "ledgerlist/saleslistwriter.h"

#include <QStringList>
#include <cstdio>

#include "core/ledgerdefs.h"
#include "layouts/lists/saleslisttable.h"
#include "platform/db/rowinserter.h"

namespace rivo::ledgerlist {

namespace {

using core::KindNumber;
using core::LedgerRowKind;

// Each list row travels as one JSON atom: its code, the ledger row × 64 plus the flags below,
// as a bare number, or as a text "code text" where a date or a heading goes with it. Atoms
// that are bare numbers need no parsing on SQLite's side, and most rows are such. The running
// totals travel apart, as fixed-width fields of one blob (kRunWidth bytes a list row), which
// SQLite cuts without reading what comes before.
enum Flag : qint64 {
    SlipShown = 1,
    Payment = 2,    // slip number 0 or PaymentSlipNumber: no slip number, named 入金伝票
    Running = 4,    // the row's field of the running totals holds its total, in ten-thousandths
    Dated = 8,      // the date text follows
    Heading = 16,   // the heading text follows; no ledger row
    Reckoned = 32,  // a payment or invoice-period tax row: its amount is not the stored 金額
    FlagSpan = 64
};

constexpr int kRunWidth = 20;  // a sign and 19 digits: every 64-bit number

void appendJsonText(QByteArray& out, QByteArrayView text) {
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            static const char hex[] = "0123456789abcdef";
            out += "\\u00";
            out += hex[(c >> 4) & 0xf];
            out += hex[c & 0xf];
        } else {
            out += c;
        }
    }
}

// A whole number of ten-thousandths as the list stores money: a whole number of yen where it
// is whole, otherwise the real number (Money::toVariant).
QString money(const QString& raw) {
    return QStringLiteral("(CASE WHEN (%1) % 10000 = 0 THEN (%1) / 10000 ELSE (%1) / 10000.0 END)")
        .arg(raw);
}

QString raw(const QString& field) {
    return QStringLiteral("CAST(ROUND(l.\"%1\" * 10000) AS INTEGER)").arg(field);
}

// A quantity or price of 0 is left empty unless the setting shows it.
QString shownNumber(const QString& column, bool zeroShown) {
    return zeroShown
               ? QStringLiteral("l.\"%1\"").arg(column)
               : QStringLiteral("CASE WHEN CAST(l.\"%1\" AS REAL) = 0 THEN NULL ELSE l.\"%1\" END")
                     .arg(column);
}

QString writeSql(const QString& ledger, const ListShape& shape) {
    const QString text = QStringLiteral("v.rest");
    const QString payment =
        QStringLiteral("l.\"伝票区分\" = %1 OR l.\"伝票区分\" = %2 OR l.\"伝票区分\" = %3")
            .arg(KindNumber(LedgerRowKind::SlipPaymentRow), KindNumber(LedgerRowKind::PaymentRow),
                 KindNumber(LedgerRowKind::PaymentDiscountRow));
    // Most rows list their stored 金額; the flag spares them the kind's comparisons.
    const QString amount =
        QStringLiteral(
            "CASE WHEN v.code & %5 = 0 THEN l.\"金額\" WHEN %1 THEN %2 WHEN l.\"伝票区分\" = %3 "
            "THEN CASE l.\"税区分\" WHEN '混在' THEN %4 WHEN '内税' THEN l.\"内税額\" ELSE "
            "l.\"金額\" END ELSE l.\"金額\" END")
            .arg(payment, money(u'-' + raw(QStringLiteral("入金額"))),
                 KindNumber(LedgerRowKind::InvoiceTaxRow),
                 money(raw(QStringLiteral("金額")) + u" + " + raw(QStringLiteral("内税額"))),
                 QString::number(Reckoned));
    const QString balance = shape.runningTotal
                                ? QStringLiteral("CASE WHEN v.code & %1 THEN %2 END")
                                      .arg(QString::number(Running), money(QStringLiteral("v.run")))
                            : shape.balance ? QStringLiteral("IFNULL(l.\"残高\", 0)")
                                            : QStringLiteral("NULL");
    const QStringList values = {
        QStringLiteral("v.pos"),
        QStringLiteral("CASE WHEN v.code & %1 THEN %2 END").arg(QString::number(Dated), text),
        QStringLiteral("CASE WHEN v.code & %1 THEN l.\"伝票番号\" END").arg(SlipShown),
        QStringLiteral("CASE WHEN v.code & %1 = 0 THEN l.\"伝票番号\" END").arg(Payment),
        QStringLiteral("l.\"伝票区分\""),
        QStringLiteral("l.\"行番号\""),
        QStringLiteral("CASE WHEN v.code & %1 THEN %2 ELSE l.\"商品名\" END")
            .arg(QString::number(Heading), text),
        QStringLiteral("l.\"単位\""),
        shownNumber(QStringLiteral("数量"), shape.zeroShown),
        shownNumber(QStringLiteral("単価"), shape.zeroShown),
        amount,
        balance,
        QStringLiteral("CASE WHEN v.code & %1 THEN NULL WHEN v.code & %2 THEN '入金伝票' ELSE "
                       "'売上伝票' END")
            .arg(Heading)
            .arg(Payment),
        QStringLiteral("l.\"入力伝票\"")};
    const QString run =
        shape.runningTotal ? QStringLiteral(
                                 "CASE WHEN CAST(j.atom AS INTEGER) & %1 THEN CAST(CAST(substr(?2, "
                                 "j.key * %2 + 1, %2) AS TEXT) AS INTEGER) END")
                                 .arg(QString::number(Running), QString::number(kRunWidth))
                           : QStringLiteral("NULL");
    // The atoms are read by a subquery of its own (a LIMIT keeps SQLite from folding it into
    // the join), so each atom is taken apart once, not once per column that uses it.
    return QStringLiteral(
               "INSERT INTO \"%1\" (rowid, \"日付\", \"表示伝票番号\", \"伝票番号\", "
               "\"伝票区分\", \"行番号\", \"商品名\", \"単位\", \"数量\", \"単価\", \"金額\", "
               "\"残高\", \"伝票名\", \"入力伝票\") SELECT %2 FROM (SELECT j.key + 1 AS pos, "
               "CAST(j.atom AS INTEGER) AS code, CASE WHEN j.type = 'text' THEN "
               "substr(j.atom, instr(j.atom, ' ') + 1) END AS rest, %6 AS run FROM json_each(?1) j "
               "LIMIT -1) v LEFT JOIN %3 l ON l.rowid = v.code / %4 AND v.code & %5 = 0")
        .arg(layouts::kSalesListTable, values.join(QStringLiteral(", ")), ledger,
             QString::number(FlagSpan), QString::number(Heading), run);
}

}  // namespace

SalesListWriter::SalesListWriter(const ListShape& shape) : m_shape(shape) { m_atoms = "["; }

void SalesListWriter::atom(qint64 code, QByteArrayView text, std::optional<Money> runningTotal) {
    if (m_atoms.size() > 1) m_atoms += ',';
    if (text.isNull()) {
        m_atoms += QByteArray::number(code);
    } else {
        m_atoms += '"';
        m_atoms += QByteArray::number(code);
        m_atoms += ' ';
        appendJsonText(m_atoms, text);
        m_atoms += '"';
    }
    if (!m_shape.runningTotal) return;
    char field[kRunWidth + 1] = {};
    if (runningTotal)
        std::snprintf(field, sizeof field, "%+020lld", static_cast<long long>(runningTotal->raw()));
    m_runs.append(field, kRunWidth);
}

void SalesListWriter::heading(QByteArrayView customer) {
    atom(Heading, QByteArray("●" + customer.toByteArray() + "様分"), std::nullopt);
}

void SalesListWriter::row(qint64 ledgerRow, int kind, bool slipShown, bool payment,
                          QByteArrayView dateText, std::optional<Money> runningTotal) {
    qint64 code = ledgerRow * FlagSpan;
    if (kind == int(LedgerRowKind::SlipPaymentRow) || kind == int(LedgerRowKind::PaymentRow) ||
        kind == int(LedgerRowKind::PaymentDiscountRow) || kind == int(LedgerRowKind::InvoiceTaxRow))
        code |= Reckoned;
    if (slipShown) code |= SlipShown;
    if (payment) code |= Payment;
    if (runningTotal) code |= Running;
    if (!dateText.isNull()) code |= Dated;
    atom(code, dateText, runningTotal);
}

bool SalesListWriter::write(db::Database& work, const QString& ledger) const {
    if (m_atoms.size() == 1) return true;
    // Bound as the UTF-8 it is: the list's whole text passes no conversion.
    db::RowInserter put(work, writeSql(ledger, m_shape));
    return put.bindUtf8(0, QByteArray(m_atoms + ']')) &&
           (!m_shape.runningTotal || put.bind(1, m_runs)) && put.run();
}

}  // namespace rivo::ledgerlist
