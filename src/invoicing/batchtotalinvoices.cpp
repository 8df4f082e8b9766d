/*
 * Builds one total-invoice row per billing target, then writes all rows together and prints them
 * as a single layout. Nothing reaches the printer until each target has its row and the write has
 * succeeded, so one unreadable target stops the whole batch, unlike a run that prints target by
 * target. Amounts come from the ledger, names and addresses from CurrentCustomer and the company
 * settings.
 */
#include "invoicing/batchtotalinvoices.h"

#include "core/context.h"
#include "core/printform/loadprintform.h"
#include "invoicing/invoicecustomer.h"
#include "invoicing/invoiceforms.h"
#include "invoicing/invoicelistpanel.h"
#include "invoicing/targetamounts.h"
#include "invoicing/totalinvoiceblocks.h"
#include "invoicing/totalinvoicedriver.h"
#include "layouts/frame/printcontext.h"
#include "layouts/invoices/rpt合計請求書B810.h"

namespace rivo::invoicing {

std::optional<TotalInvoiceRow> TotalInvoiceRowOf(core::Context& ctx, const BillTarget& target,
                                                 const InvoiceListPanel& p) {
    const std::optional<TargetAmounts> a =
        CalcTargetAmounts(ctx, target.name, target.group, p.txt開始, p.txt終了);
    if (!a) return std::nullopt;
    const core::CompanySettings& company = ctx.settings;
    const QString& era = company.EraDisplaySetting;
    TotalInvoiceRow r;
    LoadInvoiceCustomer(ctx, target.name, target.group);
    if (ctx.CurrentCustomer.Found) {
        const core::CustomerInfo& c = ctx.CurrentCustomer;
        // Only a null honorific leaves the name without the joining space.
        r.顧客名 = c.敬称.isNull() ? c.名称 : c.名称 + QStringLiteral(" ") + c.敬称;
        r.顧客情報 = TotalInvoiceCustomerBlock(c);
    }
    r.自社名 = company.CompanyName;
    r.自社名2 = company.CompanyName2;
    r.自社情報 = TotalInvoiceCompanyBlock(company);
    r.印刷日 = p.dt請求書印刷日 ? TotalInvoiceDate(*p.dt請求書印刷日, era) : QString();
    r.請求期間 = TotalInvoicePeriod(p.txt開始, p.txt終了, era).value_or(QString());
    // With the setting on and an inner tax of 500, the slip shows 500 as the tax equivalent; with
    // an inner tax of 0 it shows the outer tax, whatever the setting.
    const bool equivalent = company.ShowTaxEquivalent && !a->innerTax.isZero();
    r.前回請求額 = a->previous.toVariant();
    r.入金額 = a->payments.toVariant();
    r.消費税相当額表示 = equivalent;
    r.税額 = (equivalent ? a->innerTax : a->outerTax).toVariant();
    // What is still open from the last bill: 100,000 billed and 80,000 paid carries 20,000 over.
    r.繰越額 = (a->previous - a->payments).toVariant();
    r.税抜額 = a->sales.toVariant();
    r.合計金額 = a->due().toVariant();
    return r;
}

void Prn一括合計請求書(layouts::PrintRun run, const InvoiceListPanel& p,
                       const QList<BillTarget>& targets, const BatchProgress& progress) {
    core::Context& ctx = run.ctx;
    QList<TotalInvoiceRow> rows;
    for (const BillTarget& target : targets) {
        // One row is added per finished target, so the row count plus one is the place of the
        // target now starting.
        if (progress) progress(int(rows.size()) + 1, int(targets.size()));
        std::optional<TotalInvoiceRow> row = TotalInvoiceRowOf(ctx, target, p);
        if (!row) {
            TellLinesRefused(ctx);
            return;
        }
        rows.append(*row);
    }
    // An empty box means 1 copy, but a 0 is passed on as 0; CopiesOf would make it 1.
    if (!WriteTotalInvoiceRows(ctx.WorkDb, rows, p.nm印刷部数 ? *p.nm印刷部数 : 1)) {
        TellLinesRefused(ctx);
        return;
    }
    run.print.PrintFormSlot = core::LoadPrintForm(ctx, QStringLiteral("B810"));
    layouts::rpt合計請求書B810 layout(ctx, run.print);
    RunLayout(layout, run.target, false);
}

}  // namespace rivo::invoicing
