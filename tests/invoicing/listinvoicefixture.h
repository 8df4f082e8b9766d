#pragma once

#include <QList>
#include <QStringList>
#include <QVariant>

#include "invoicefixture.h"
#include "invoicing/saleslistonscreen.h"
#include "ledgerlist/saleslistprint.h"
#include "platform/report/recordingprinttarget.h"

namespace rivo::test {

// One row of the sales list's table as the list query writes it.
struct ListRow {
    QVariant date;
    QVariant slip;
    QVariant product;
    QVariant qty = 1;
    QVariant price = 100;
    QVariant amount = 100;
    QVariant balance = QVariant();
};

// The sales list as its invoices read it: customer 山田商店 in the master, the list's period and
// totals, the panel's choices and a recording print target, on the invoice layouts' company.
class ListInvoiceFixture : public InvoiceFixture {
public:
    ListInvoiceFixture();

    // Refills w売上一覧 with these rows, in this order.
    void list(const QList<ListRow>& rows);
    // n rows of one slip, a day apart.
    void list(int n);
    // Prints through the panel's invoice buttons (0 print, 1 preview).
    bool press(const QString& paper, int index = 1);
    // Prints through the panel's total-invoice buttons.
    void pressTotal(int index = 1);
    // Rows of `table` as texts ("" for Null) of these columns, in rowid order.
    QList<QStringList> rows(const QString& table, const QStringList& columns);

    invoicing::SalesListOnScreen screen;
    report::RecordingPrintTarget target;
    ledgerlist::PrintRun run{t.ctx(), context, target};
    int provisoReloads = 0;
};

}  // namespace rivo::test
