#include "ledgerlist/saleslistwriter.h"

#include <QStringList>

#include "core/ledgerdefs.h"
#include "layouts/lists/saleslisttable.h"
#include "platform/db/rowinserter.h"

namespace rivo::ledgerlist {

namespace {

using core::KindNumber;
using core::LedgerRowKind;

// Each list row travels as one JSON atom: its code, the ledger row × 32 plus the flags below,
// as a bare number, or as a text "code number text" when a number or a text follows (the
// number first, the text last, each only where its flag says so). Atoms that are bare numbers
// need no parsing on SQLite's side, and most rows are such.
enum Flag : qint64 {
    SlipShown = 1,
    Payment = 2,    // slip number 0 or PaymentSlipNumber: no slip number, named 入金伝票
    Running = 4,    // the running total follows, in ten-thousandths
    Dated = 8,      // the date text follows
    Heading = 16,   // the heading text follows; no ledger row
    Reckoned = 32,  // a payment or invoice-period tax row: its amount is not the stored 金額
    FlagSpan = 64
};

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
    // The text after the code, past the number where one comes first.
    const QString text =
        QStringLiteral(
            "CASE WHEN v.code & %1 THEN substr(v.rest, instr(v.rest, ' ') + 1) ELSE "
            "v.rest END")
            .arg(Running);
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
    const QString balance =
        shape.runningTotal
            ? QStringLiteral("CASE WHEN v.code & %1 THEN %2 END")
                  .arg(QString::number(Running), money(QStringLiteral("CAST(v.rest AS INTEGER)")))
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
    // The atoms are read by a subquery of its own (a LIMIT keeps SQLite from folding it into
    // the join), so each atom is taken apart once, not once per column that uses it.
    return QStringLiteral(
               "INSERT INTO \"%1\" (rowid, \"日付\", \"表示伝票番号\", \"伝票番号\", "
               "\"伝票区分\", \"行番号\", \"商品名\", \"単位\", \"数量\", \"単価\", \"金額\", "
               "\"残高\", \"伝票名\", \"入力伝票\") SELECT %2 FROM (SELECT j.key + 1 AS pos, "
               "CAST(j.atom AS INTEGER) AS code, CASE WHEN j.type = 'text' THEN "
               "substr(j.atom, instr(j.atom, ' ') + 1) END AS rest FROM json_each(?) j "
               "LIMIT -1) v LEFT JOIN %3 l ON l.rowid = v.code / %4 AND v.code & %5 = 0")
        .arg(layouts::kSalesListTable, values.join(QStringLiteral(", ")), ledger,
             QString::number(FlagSpan), QString::number(Heading));
}

}  // namespace

SalesListWriter::SalesListWriter(const ListShape& shape) : m_shape(shape) { m_atoms = "["; }

void SalesListWriter::atom(qint64 code, std::optional<qint64> number, QByteArrayView text) {
    if (m_atoms.size() > 1) m_atoms += ',';
    if (!number && text.isNull()) {
        m_atoms += QByteArray::number(code);
        return;
    }
    m_atoms += '"';
    m_atoms += QByteArray::number(code);
    if (number) {
        m_atoms += ' ';
        m_atoms += QByteArray::number(*number);
    }
    if (!text.isNull()) {
        m_atoms += ' ';
        appendJsonText(m_atoms, text);
    }
    m_atoms += '"';
}

void SalesListWriter::heading(QByteArrayView customer) {
    atom(Heading, std::nullopt, QByteArray("●" + customer.toByteArray() + "様分"));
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
    atom(code, runningTotal ? std::optional(runningTotal->raw()) : std::nullopt, dateText);
}

bool SalesListWriter::write(db::Database& work, const QString& ledger) const {
    if (m_atoms.size() == 1) return true;
    // Bound as the UTF-8 it is: the list's whole text passes no conversion.
    db::RowInserter put(work, writeSql(ledger, m_shape));
    return put.bindUtf8(0, QByteArray(m_atoms + ']')) && put.run();
}

}  // namespace rivo::ledgerlist
