#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace rivo::core {
class Context;
}
namespace rivo::layouts {
struct PrintContext;
}
namespace rivo::report {
class PrintTarget;
}

namespace rivo::ledgerlist {

// What the list and card prints read of the screen's boxes and the print panel, as shown.
struct SalesListPrint {
    QString customer;
    std::optional<QDate> start;
    std::optional<QDate> end;
    // The total boxes' texts (繰越, 売上計, 税計, 入金額, 残高, 売伝数).
    QString carryOver, salesTotal, taxTotal, paymentTotal, balance, slipCount;
    std::optional<QDate> printDate;  // Dt印刷日; the ledger cards only
    QString startLine;               // cmb印刷開始行; the ledger cards only
};

// Where a print goes: the shared print context its layouts read and the target.
struct PrintRun {
    core::Context& ctx;
    layouts::PrintContext& print;
    report::PrintTarget& target;
};

// Copies the screen's texts into ListPrintHeader; the totals are not computed again.
void FillListPrintHeader(PrintRun& run, const SalesListPrint& input);

// The list on plain paper: "w売上一覧" as the screen shows it, previewed or printed through
// the printer dialog.
void Prn売上一覧(PrintRun run, const SalesListPrint& input, bool preview);

}  // namespace rivo::ledgerlist
