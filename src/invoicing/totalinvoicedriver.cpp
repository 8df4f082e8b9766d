/*
 * Prints the sales list's total invoice. The screen's boxes, the loaded customer and the company
 * settings become one row of texts and amounts, which is written to a work table once per copy;
 * then the B810 settings are loaded and the layout runs. The row writer also takes a list, for
 * printing several invoices in one run. The customer must be loaded into the context beforehand,
 * as it is read from there and not looked up by the name on the screen.
 */
#include "invoicing/totalinvoicedriver.h"

#include "core/context.h"
#include "core/printform/loadprintform.h"
#include "invoicing/invoicecustomer.h"
#include "invoicing/invoiceforms.h"
#include "invoicing/saleslistonscreen.h"
#include "invoicing/totalinvoiceblocks.h"
#include "layouts/frame/printcontext.h"
#include "layouts/invoices/rpt合計請求書B810.h"
#include "platform/db/database.h"
#include "platform/db/statement.h"
#include "platform/db/transaction.h"

namespace rivo::invoicing {

namespace {

TotalInvoiceRow rowOf(const core::Context& ctx, const SalesListOnScreen& s) {
    const core::CompanySettings& company = ctx.settings;
    const core::CustomerInfo customer = PrintedCustomer(ctx);
    const QString& era = company.EraDisplaySetting;
    const Money carried = s.txt繰越.value_or(Money());
    // The discount is counted as part of the payment and also shown by itself. With 10000 carried
    // over, 6000 paid and 500 discount, 入金額 is 6500, 入金値引き 500 and 繰越額 3500.
    const Money paid = s.txt入金額.value_or(Money()) + s.txt入金値引.value_or(Money());
    TotalInvoiceRow r;
    r.顧客名 = s.cmb顧客名 + QStringLiteral(" ") + customer.敬称;
    r.顧客情報 = TotalInvoiceCustomerBlock(customer);
    r.自社名 = company.CompanyName;
    r.自社名2 = company.CompanyName2;
    r.自社情報 = TotalInvoiceCompanyBlock(company);
    // Without a print date, or without any period date, the field keeps its initial value.
    if (s.dt請求書印刷日) r.印刷日 = TotalInvoiceDate(*s.dt請求書印刷日, era);
    if (const auto period = TotalInvoicePeriod(s.txt開始, s.txt終了, era)) r.請求期間 = *period;
    r.前回請求額 = carried.toVariant();
    r.入金額 = paid.toVariant();
    r.入金値引き = s.txt入金値引.value_or(Money()).toVariant();
    // The caption must match exactly; any other text turns the flag off.
    r.消費税相当額表示 = s.lbl消費税 == QStringLiteral("消費税相当額");
    r.税額 = s.txt税計.value_or(Money()).toVariant();
    r.繰越額 = (carried - paid).toVariant();
    r.税抜額 = s.txt売上計.value_or(Money()).toVariant();
    // The total is the screen's balance box as it stands, not a sum of the fields above, so the
    // slip agrees with the list.
    r.合計金額 = s.txt残高.value_or(Money()).toVariant();
    return r;
}

}  // namespace

bool WriteTotalInvoiceRows(db::Database& workDb, const TotalInvoiceRow& row, qint64 copies) {
    return WriteTotalInvoiceRows(workDb, QList<TotalInvoiceRow>{row}, copies);
}

// Copies are made as repeated rows, and those of one invoice stay together: rows A and B with two
// copies give A, A, B, B. An empty list still empties the table and succeeds.
bool WriteTotalInvoiceRows(db::Database& workDb, const QList<TotalInvoiceRow>& rows,
                           qint64 copies) {
    db::Transaction step(workDb);
    if (!step.active() || !workDb.exec(QStringLiteral("DELETE FROM \"w合計請求書印刷\"")))
        return false;
    db::Statement insert(
        workDb, QStringLiteral("INSERT INTO \"w合計請求書印刷\" (\"顧客名\", \"顧客情報\", "
                               "\"自社名\", \"自社名2\", \"自社情報\", \"印刷日\", \"請求期間\", "
                               "\"前回請求額\", \"入金額\", \"入金値引き\", \"消費税相当額表示\", "
                               "\"税額\", \"繰越額\", \"税抜額\", \"合計金額\") "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    if (!insert.ok()) return false;
    for (const TotalInvoiceRow& r : rows) {
        // The values are bound by position, so this order must stay that of the column list above.
        // The flag is stored as 0 or 1.
        const QVariantList values{r.顧客名,
                                  r.顧客情報,
                                  r.自社名,
                                  r.自社名2,
                                  r.自社情報,
                                  r.印刷日,
                                  r.請求期間,
                                  r.前回請求額,
                                  r.入金額,
                                  r.入金値引き,
                                  int(r.消費税相当額表示),
                                  r.税額,
                                  r.繰越額,
                                  r.税抜額,
                                  r.合計金額};
        for (qint64 i = 0; i < copies; ++i)
            if (!insert.exec(values)) return false;
    }
    // A failed insert leaves before this point, so an incomplete set of copies is never committed.
    return step.commit();
}

void SetPrnB810(layouts::PrintRun run, const SalesListOnScreen& s, bool Preview) {
    core::Context& ctx = run.ctx;
    // An empty copies box and a 0 both mean one copy.
    const qint64 copies = s.nm印刷部数 && *s.nm印刷部数 != 0 ? *s.nm印刷部数 : 1;
    // The rows must be in the table before the layout runs; if they were refused, the operator is
    // told and nothing prints.
    if (!WriteTotalInvoiceRows(ctx.WorkDb, rowOf(ctx, s), copies)) {
        TellLinesRefused(ctx);
        return;
    }
    // The form's settings go into the print context before the layout is built on it, replacing
    // those of a form printed earlier.
    run.print.PrintFormSlot = core::LoadPrintForm(ctx, QStringLiteral("B810"));
    layouts::rpt合計請求書B810 layout(ctx, run.print);
    RunLayout(layout, run.target, Preview);
}

}  // namespace rivo::invoicing
