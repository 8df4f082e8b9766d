/*
 * The fixture fills the settings and the slip header with sample data, then prints a slip one page
 * at a time: it puts that page's lines into the work table, sets the counters in print and lets
 * the layout run. The form is loaded once at the start of each print, so a settings row has to be
 * stored before that. The free functions work on the finished page and sort its items into copies
 * by height, using the slip number as the marker.
 */
#include "d610fixture.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "core/printform/loadprintform.h"
#include "formsetup.h"
#include "layouts/slips/rpt売上伝票.h"
#include "platform/report/pdfwriter.h"

namespace rivo::test {

namespace {
// The slip number prints once in each copy, whatever the switches hide, which makes it a usable
// marker for the copy's top.
const QString kSlipNo = QStringLiteral("txt伝票番号");
// The slip number stands 30 twips below the top of its part.
constexpr double kSlipNoTop = 30;
}  // namespace

D610Fixture::D610Fixture() {
    FillSampleCompany(t->settings);

    layouts::SlipPrintHeader& h = print.slip;
    h.SlipNo = QStringLiteral("1234567");
    h.SlipDate = QStringLiteral("2026/12/17");
    h.PostalCode = QStringLiteral("150-0001");
    h.Address1 = QStringLiteral("渋谷区神宮前1-2-3");
    h.Address2 = QStringLiteral("リボビル5F");
    h.Phone = QStringLiteral("03-5555-6666");
    h.Fax = QString();
    h.CustomerName = QStringLiteral("山田商店");
    h.Honorific = QStringLiteral("様");
    h.Staff = QStringLiteral("佐藤");
    // These amounts are fixed texts and are not worked out from the lines a test passes in.
    h.Subtotal = QStringLiteral("12,000");
    h.Tax = QStringLiteral("1,200");
    h.Payment = QStringLiteral("0");
    h.Total = QStringLiteral("13,200");
    h.Remarks = QStringLiteral("午前中配達");
}

void D610Fixture::setForm(const db::FieldValues& values) {
    setFormOf(QStringLiteral("D610"), values);
}

void D610Fixture::setFormOf(const QString& code, const db::FieldValues& values) {
    StoreForm(t.ctx(), code, values);
}

QList<report::Document> D610Fixture::printSlip(const QList<SlipLine>& lines) {
    return printSlipOn(
        QStringLiteral("D610"), layouts::rpt売上伝票明細::kLinesPerPage,
        [](core::Context& ctx, layouts::PrintContext& print) {
            return std::make_unique<layouts::rpt売上伝票>(ctx, print);
        },
        lines);
}

QList<report::Document> D610Fixture::printSlipOn(const QString& code, int perPage,
                                                 const LayoutFactory& makeLayout,
                                                 const QList<SlipLine>& lines) {
    QList<report::Document> pages;
    // Rounds up: 8 lines at 6 a page give 13 / 6 = 2, and 44 at 43 a page give 86 / 43 = 2. An
    // empty slip gives 0 pages and an empty result.
    print.slip.TotalPages = int((lines.size() + perPage - 1) / perPage);
    print.PrintFormSlot = core::LoadPrintForm(t.ctx(), code);
    // One layout object serves all the pages, which is why it is restarted for each.
    const std::unique_ptr<report::Report> layout = makeLayout(t.ctx(), print);
    for (int page = 0; page * perPage < lines.size(); ++page) {
        // The table may hold only the current page's lines. Rows left from the page before would
        // print again.
        EXPECT_TRUE(t->WorkDb.exec(QStringLiteral("DELETE FROM \"w売伝明細印刷\"")));
        const QList<SlipLine> onPage = lines.mid(page * perPage, perPage);
        // The line numbers run on across pages, so the second page of an eight-line slip starts at
        // 7.
        int row = page * perPage;
        for (const SlipLine& l : onPage)
            EXPECT_TRUE(t->WorkDb.exec(
                QStringLiteral("INSERT INTO \"w売伝明細印刷\" (\"行番号\", \"商品名\", "
                               "\"数量\", \"数量小数部\", \"単位\", \"単価\", "
                               "\"単価小数部\", \"金額\") VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                {++row, l.name, l.qty, l.qtyDecimals, l.unit, l.price, l.priceDecimals, l.amount}));
        print.slip.CurrentPage = page + 1;
        print.PageLineCount = int(onPage.size());
        // The copies are counted from 0 for every page, and this has to happen before the layout
        // runs.
        print.CopyIndex = 0;
        layout->restart();
        pages.append(layout->layOut());
    }
    return pages;
}

report::Page D610Fixture::printPage(const QList<SlipLine>& lines) {
    const QList<report::Document> pages = printSlip(lines);
    // Only the first page is returned. Further pages of a longer slip are dropped, and a slip
    // without lines gives an empty page.
    return pages.isEmpty() || pages[0].isEmpty() ? report::Page{} : pages[0].page(0);
}

QList<SlipLine> numberedLines(int n) {
    QList<SlipLine> out;
    for (int i = 1; i <= n; ++i)
        out.append({QStringLiteral("商品%1").arg(i), i, 1000 * i, 1000 * i * i});
    return out;
}

QString pdfText(const report::Document& pages, const QString& name) {
    QTemporaryDir dir;
    const QString keep = qEnvironmentVariable("RIVO_KEEP_PDF");
    const QString path = (keep.isEmpty() ? dir.path() : keep) + "/" + name + ".pdf";
    // A failed write gives an empty text, so a caller's search for expected words fails.
    if (!report::writePdf(pages, path)) return {};
    QProcess p;
    p.start("pdftotext", {"-layout", path, "-"});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

double copyTop(const report::Page& page, int copy) {
    const QList<report::DrawItem> numbers = page.itemsOf(kSlipNo);
    // The items are taken to come in copy order from top to bottom. A copy that is not on the page
    // gives −1.
    return copy >= 1 && copy <= numbers.size() ? numbers[copy - 1].box.top() - kSlipNoTop : -1;
}

int copyOf(const report::Page& page, const report::DrawItem& item) {
    int copy = 0;
    // The last copy that starts at or above the item wins. With tops at 420, 6,004 and 11,600, an
    // item at 6,100 is in copy 2, and one at 300 is in none and gives 0. The second condition
    // skips missing copies, whose −1 would otherwise match everything.
    for (int n = 1; n <= 3; ++n)
        if (item.box.top() >= copyTop(page, n) && copyTop(page, n) >= 0) copy = n;
    return copy;
}

QList<report::DrawItem> inCopy(const report::Page& page, const QString& source, int copy) {
    QList<report::DrawItem> found;
    for (const report::DrawItem& item : page.itemsOf(source))
        if (copyOf(page, item) == copy) found.append(item);
    return found;
}

QString textIn(const report::Page& page, const QString& source, int copy) {
    const QList<report::DrawItem> items = inCopy(page, source, copy);
    // With several lines in the copy this is the text of the first one that printed.
    return items.isEmpty() ? QString() : items.first().text;
}

}  // namespace rivo::test
