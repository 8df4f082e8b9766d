#pragma once

#include <QString>
#include <QVariant>

#include "support/testcontext.h"

namespace rivo::test {

// A ledger of March 2005 with every row kind: billing target A in two groups (1,050 with its
// outer tax), B (80: a return, a zero-amount line at 23:59:59 on the 31st and the
// invoice-period tax row at 23:59:50), C whose only line has no amount; rows of the kinds
// never summed and rows just outside the month. Customers a1 (billed to A) and b1 (to B).
struct SalesFixture {
    SalesFixture();
    void row(const QString& billTo, const QString& group, const QString& at, int kind,
             const QVariant& product, const QVariant& category, const QVariant& quantity,
             const QVariant& amount, const QString& customerClass = {});

    TestContext t;
};

}  // namespace rivo::test
