#pragma once

#include <QList>
#include <QStringList>

#include "invoicefixture.h"
#include "platform/report/recordingprinttarget.h"
#include "slipprint/sliponscreen.h"
#include "slipprint/slipprinting.h"

namespace rivo::test {

// The slip screen as the invoice drivers read it: a customer, the slip's totals, its 100 grid
// rows and a recording print target, on the invoice layouts' company settings.
class SlipInvoiceFixture : public InvoiceFixture {
public:
    SlipInvoiceFixture();

    // Names these grid rows "商品<row>" with quantity, price and amount.
    void name(const QList<int>& rows, const QVariant& qty = 1, const QVariant& price = 100);
    // Prints on `paper` through the invoice panel's dispatch.
    void print(const QString& paper, bool withDate = true, bool preview = true);
    // The document of the last print, previewed or printed.
    const report::Document& lastDocument() const;
    // Rows of w請求明細印刷 (or, for "A4", w請求明細) as 行番号 or 商品名, 日付, 伝票番号.
    QList<QStringList> printedLines(bool a4 = false);

    slipprint::SlipOnScreen screen;
    report::RecordingPrintTarget target;
    slipprint::SlipPrinting printing{t.ctx(), context, target};
    int provisoReloads = 0;

private:
    bool m_lastPreview = true;
};

}  // namespace rivo::test
