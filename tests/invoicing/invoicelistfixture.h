#pragma once

#include <QDateTime>
#include <QStringList>

#include "invoicefixture.h"
#include "invoicing/invoicelistpanel.h"
#include "invoicing/invoicelisttable.h"
#include "ledgerlist/saleslistprint.h"
#include "platform/report/recordingprinttarget.h"
#include "support/ledgerrows.h"

namespace rivo::test {

// A shop on the invoice layouts' company, fixed at 2005/11/15, with the invoice list's panel on
// the period 2005/10/21 - 2005/11/20 and a recording print target.
class InvoiceListFixture : public InvoiceFixture {
public:
    InvoiceListFixture();

    // A customer billed to `bill` (itself when empty), with its kana reading.
    void customer(const QString& name, const QString& group = QString(), int closingDay = 0,
                  const QString& bill = QString(), const QString& kana = QString());
    // A ledger row, then the balances of its target walked.
    void row(LedgerRow r);
    // w請求一覧 (or another table) as texts of these columns, in rowid order.
    QList<QStringList> rows(const QString& table, const QStringList& columns);
    // Ticks the rows of these names.
    void tick(const QStringList& names);

    invoicing::InvoiceListPanel panel;
    report::RecordingPrintTarget target;
    ledgerlist::PrintRun run{t.ctx(), context, target};
};

QDateTime on(int y, int m, int d, int h = 10, int min = 0, int s = 0);

}  // namespace rivo::test
