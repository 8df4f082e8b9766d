#pragma once

#include <QList>
#include <QVariant>
#include <functional>
#include <memory>

#include "layouts/frame/printcontext.h"
#include "platform/db/recordset.h"
#include "platform/report/document.h"
#include "platform/report/report.h"
#include "support/golden.h"
#include "support/testcontext.h"

namespace rivo::test {

// One line of a printed slip page, as the slip driver writes it.
struct SlipLine {
    QString name;
    QVariant qty = 1;
    QVariant price = 100;
    QVariant amount = 100;
    QString unit = QStringLiteral("個");
    QVariant qtyDecimals = QVariant();
    QVariant priceDecimals = QVariant();
};

// A program folder with the company settings, a settings row and a slip header, and a
// stand-in for the slip driver: it splits the lines into pages and runs one layout object
// per page, as the sales-slip screen's drivers do (D610 by default).
class D610Fixture {
public:
    using LayoutFactory =
        std::function<std::unique_ptr<report::Report>(core::Context&, layouts::PrintContext&)>;

    D610Fixture();

    // Stores the D610 settings row with these columns (the others Null).
    void setForm(const db::FieldValues& values);
    void setFormOf(const QString& code, const db::FieldValues& values);
    // Every page of a slip on the form `code`, `perPage` lines a page.
    QList<report::Document> printSlipOn(const QString& code, int perPage,
                                        const LayoutFactory& layout, const QList<SlipLine>& lines);
    // Every page of a slip with these lines, one laid-out document per page.
    QList<report::Document> printSlip(const QList<SlipLine>& lines);
    // The single page of a slip of up to six lines.
    report::Page printPage(const QList<SlipLine>& lines);

    TestContext t;
    layouts::PrintContext print;
};

// Lines 商品1 to 商品n: quantity i, unit price 1,000 × i, amount 1,000 × i².
QList<SlipLine> numberedLines(int n);

// Writes the pages as a PDF and reads its text back with pdftotext -layout. With
// RIVO_KEEP_PDF set the file stays in that folder, for a look at the printed form.
QString pdfText(const report::Document& pages, const QString& name);

// The copy (1 to 3) a laid-out item belongs to, found from the tops of the three copies'
// slip-number fields.
int copyOf(const report::Page& page, const report::DrawItem& item);
// The items of `source` in copy n.
QList<report::DrawItem> inCopy(const report::Page& page, const QString& source, int copy);
// The text of `source` in copy n; "" when it printed nothing there.
QString textIn(const report::Page& page, const QString& source, int copy);
// The top of copy n's part on the page.
double copyTop(const report::Page& page, int copy);

}  // namespace rivo::test
