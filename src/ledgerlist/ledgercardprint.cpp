/*
 * Prints the sales list onto ledger cards that may already be partly filled. Both drivers go
 * through prepare, which fills the header, settles the start line, rebuilds the print table with
 * that many lines skipped and loads the form settings; the layout is created only after that
 * succeeds. LC610 then goes out as a single job, while LC620 is sent card by card with a pause for
 * the operator.
 */
#include "ledgerlist/ledgercardprint.h"

#include "core/context.h"
#include "core/messages/showmsg.h"
#include "core/printform/loadprintform.h"
#include "layouts/frame/layoutsetup.h"
#include "layouts/frame/printcontext.h"
#include "layouts/lists/rpt顧客LC610.h"
#include "layouts/lists/rpt顧客LC620.h"
#include "layouts/lists/saleslisttable.h"
#include "platform/db/database.h"
#include "platform/db/transaction.h"

namespace rivo::ledgerlist {

namespace {

const QString kNextSheet = QStringLiteral("次ページを印刷します。用紙の準備を確認をしてください。");

// One quoted list serves both the INSERT and the SELECT, so each value lands in the column of the
// same name whatever the order of the columns in either table.
QString columnList() {
    QStringList quoted;
    for (const QString& c : layouts::SalesListColumns())
        quoted << QLatin1Char('"') + c + QLatin1Char('"');
    return quoted.join(QStringLiteral(", "));
}

// Steps 1 to 6 of both drivers: header, print table and form settings.
bool prepare(PrintRun& run, const SalesListPrint& input, int linesPerCard, bool numberBlanks,
             const QString& formCode) {
    FillListPrintHeader(run, input);
    layouts::ListPrintHeader& h = run.print.list;
    h.PrintDate = input.printDate.value_or(QDate());
    // The start line must be settled before the table is filled, because the number of blank rows
    // comes from it.
    h.StartLine = StartLineOf(input.startLine, linesPerCard);
    const bool filled = FillLedgerCardTable(run.ctx.WorkDb, h.StartLine, numberBlanks);
    run.print.PrintFormSlot = core::LoadPrintForm(run.ctx, formCode);
    return filled;
}

}  // namespace

// With 30 lines per card, "7" gives 7, "40" gives 30, and "0", "-2" or "abc" give 1.
int StartLineOf(const QString& text, int linesPerCard) {
    bool whole = false;
    const int line = text.trimmed().toInt(&whole);
    if (!whole || line < 1) return 1;
    return std::min(line, linesPerCard);
}

QStringList StartLineChoices(const QString& paper) {
    if (paper == QStringLiteral("A4白紙")) return {};
    const int lines = paper == QStringLiteral("LC-610") ? layouts::rpt顧客LC610::LinesPerPage
                                                        : layouts::rpt顧客LC620::LinesPerPage;
    QStringList choices;
    for (int line = 1; line <= lines; ++line) choices << QString::number(line);
    return choices;
}

// The old rows go and the new ones come in a single step; the commit is reached only when every
// insert has succeeded.
bool FillLedgerCardTable(db::Database& workDb, int startLine, bool numberBlanks) {
    if (!layouts::EnsureSalesListTables(workDb)) return false;
    db::Transaction step(workDb);
    if (!step.active() ||
        !workDb.exec(QStringLiteral("DELETE FROM \"%1\"").arg(layouts::kSalesListPrintTable)))
        return false;
    for (int line = 1; line < startLine; ++line)
        if (!workDb.exec(QStringLiteral("INSERT INTO \"%1\" (\"行番号\") VALUES (?)")
                             .arg(layouts::kSalesListPrintTable),
                         {numberBlanks ? QVariant(line) : QVariant()}))
            return false;
    // The copy must follow the blank rows, since they hold the places of the lines to be skipped.
    const QString columns = columnList();
    return workDb.exec(
               QStringLiteral("INSERT INTO \"%1\" (%2) SELECT %2 FROM \"%3\" ORDER BY rowid")
                   .arg(layouts::kSalesListPrintTable, columns, layouts::kSalesListTable)) &&
           step.commit();
}

void PrnLC610(PrintRun run, const SalesListPrint& input, bool preview) {
    if (!prepare(run, input, layouts::rpt顧客LC610::LinesPerPage, false, QStringLiteral("LC610U")))
        return;
    layouts::rpt顧客LC610 layout(run.ctx, run.print);
    layout.restart();
    layouts::PrintOrPreview(layout, run.target, preview);
}

void PrnLC620(PrintRun run, const SalesListPrint& input, bool preview) {
    if (!prepare(run, input, layouts::rpt顧客LC620::LinesPerPage, true, QStringLiteral("LC620U")))
        return;
    layouts::rpt顧客LC620 layout(run.ctx, run.print);
    layout.restart();
    if (preview) {
        layout.show(run.target);
        return;
    }
    // The blank rows are counted too, so an empty list with a start line above 1 still goes on to
    // the layout. A failed count prints nothing.
    const auto rows = run.ctx.WorkDb.scalar(
        QStringLiteral("SELECT count(*) FROM \"%1\"").arg(layouts::kSalesListPrintTable));
    if (!rows || rows->toInt() == 0) return;
    // Every laid-out card is sent, separator rows included; the operator loads one sheet per
    // card.
    const int cards = layout.layOut().pageCount();
    for (int card = 0; card < cards; ++card) {
        // A card that fails to print ends the run, and the cards after it are not sent.
        if (!layout.printPage(run.target, card, layout.title)) return;
        // The prompt stands between cards only: three cards give two prompts, none after the last.
        if (card < cards - 1)
            core::ShowMsg(run.ctx, QStringLiteral("その他"), QStringLiteral("メッセージ"),
                          kNextSheet);
    }
}

}  // namespace rivo::ledgerlist
