#pragma once

#include <QString>
#include <QStringList>

#include "ledgerlist/saleslistprint.h"

namespace rivo::db {
class Database;
}

namespace rivo::ledgerlist {

// The card line a print starts on: the panel's text as a whole number; an empty or non-whole
// text counts as 1, one past the card's last line as that line.
int StartLineOf(const QString& text, int linesPerCard);

// The start lines the print panel offers for a paper: "1" to "30" for "LC-610", "1" to "25"
// for "LC-620" and any other card; none for "A4白紙", whose start line stays empty and off.
QStringList StartLineChoices(const QString& paper);

// Refills "w売上一覧印刷": start line − 1 blank rows (numbered in `行番号` when `numberBlanks`),
// then every row of "w売上一覧" in its order, copied column by column. One transaction.
[[nodiscard]] bool FillLedgerCardTable(db::Database& workDb, int startLine, bool numberBlanks);

// The LC610 card: every card in one job, through the printer dialog.
void PrnLC610(PrintRun run, const SalesListPrint& input, bool preview);
// The LC620 card: every laid-out card as a print job of its own named "PrintLC620", without
// the printer dialog, with a prompt to load the next sheet between two cards. An empty print
// table prints nothing.
void PrnLC620(PrintRun run, const SalesListPrint& input, bool preview);

}  // namespace rivo::ledgerlist
