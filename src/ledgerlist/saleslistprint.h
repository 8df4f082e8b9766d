#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "layouts/frame/printcontext.h"

namespace rivo::ledgerlist {

using layouts::PrintRun;

// What the list and card prints read of the screen's boxes and the print panel, as shown.
struct SalesListPrint {
    QString customer;
    std::optional<QDate> start;
    std::optional<QDate> end;
    // The total boxes' texts (繰越, 売上計, 税計, 入金額, 入金値引, 残高, 売伝数).
    QString carryOver, salesTotal, taxTotal, paymentTotal, paymentDiscount, balance, slipCount;
    std::optional<QDate> printDate;  // Dt印刷日; the ledger cards only
    QString startLine;               // cmb印刷開始行; the ledger cards only
};

// Copies the screen's texts into ListPrintHeader; the totals are not computed again. The
// payments printed include the payment discount, as on the invoices: the list has no figure
// of its own for it, and carry-over, sales and tax less payments give the balance printed.
void FillListPrintHeader(PrintRun& run, const SalesListPrint& input);

// The list on plain paper: "w売上一覧" as the screen shows it, previewed or printed through
// the printer dialog.
void Prn売上一覧(PrintRun run, const SalesListPrint& input, bool preview);

}  // namespace rivo::ledgerlist
