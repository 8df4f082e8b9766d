#pragma once

#include <QString>
#include <QTime>

namespace rivo::core {

// The kinds of customer-ledger rows (`伝票区分`) and what they do to the running balance.
enum class LedgerRowKind : int {
    OpeningBalanceRow = 0,
    SalesLineRow = 1,
    OuterTaxRow = 5,
    InnerTaxRow = 6,
    SlipPaymentRow = 7,
    InvoiceTaxRow = 15,
    PaymentRow = 21,
    PaymentDiscountRow = 23,
};

// A kind as it stands in SQL text (a constant of the program, never a value from outside).
inline QString KindNumber(LedgerRowKind k) { return QString::number(int(k)); }

// The kinds that move the balance by their 入金額 (the payments); every other kind moves it by
// its 金額.
constexpr bool IsPaidKind(int kind) {
    return kind == int(LedgerRowKind::SlipPaymentRow) || kind == int(LedgerRowKind::PaymentRow) ||
           kind == int(LedgerRowKind::PaymentDiscountRow);
}

inline constexpr int PaymentSlipNumber = 9999999;
// Payment rows sort after everything else of their date; the invoice-period tax row just
// before them; opening balances before any slip of the day.
inline const QTime PaymentRowTime{23, 59, 59};
inline const QTime InvoiceTaxRowTime{23, 59, 50};
inline const QTime OpeningBalanceRowTime{0, 0, 1};

// Order in which balances run and lists show rows.
inline const QString LedgerOrder =
    QStringLiteral("\"日付\", \"伝票番号\", \"伝票区分\", \"行番号\"");
// The exact reverse of LedgerOrder: its first row before a moment is the row whose balance
// the walk from that moment starts from, also when two slips share a date and time.
inline const QString LatestRowOrder =
    QStringLiteral("\"日付\" DESC, \"伝票番号\" DESC, \"伝票区分\" DESC, \"行番号\" DESC");

}  // namespace rivo::core
