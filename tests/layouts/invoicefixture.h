#pragma once

#include <QList>
#include <QVariant>

#include "layouts/frame/printcontext.h"
#include "platform/db/recordset.h"
#include "platform/report/document.h"
#include "support/golden.h"
#include "support/testcontext.h"

namespace rivo::test {

// One invoice line as the invoice drivers write it into w請求明細印刷.
struct InvoiceLine {
    QString name;
    QVariant date = QVariant();
    QVariant slipNo = QVariant();
    QVariant qty = 1;
    QVariant price = 100;
    QVariant amount = 100;
    QString unit = QStringLiteral("個");
    QVariant balance = QVariant();
};

// A program folder with company settings and a filled invoice header, and stand-ins for the
// invoice drivers: they fill the work tables, load the form's settings row and lay out one
// new layout object per invoice.
class InvoiceFixture {
public:
    InvoiceFixture();

    // Stores the settings row of `code` with these columns (the others Null).
    void setForm(const QString& code, const db::FieldValues& values);
    // Refills w請求明細印刷 with these lines, or with n numbered lines.
    void setLines(const QList<InvoiceLine>& lines);
    void setLines(int n);
    // Loads the form's settings into PrintFormSlot, as the drivers do before they create it.
    void loadForm(const QString& code);

    // A new layout of type L laid out once.
    template <class L>
    report::Document print(const QString& code) {
        loadForm(code);
        L layout(t.ctx(), context);
        return layout.layOut();
    }

    TestContext t;
    layouts::PrintContext context;
};

}  // namespace rivo::test
