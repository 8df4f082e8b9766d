/*
 * Lays out the DA4 slip from a work table of 100 grid rows and checks the pages: rows per page,
 * positions in twips, header texts, colours and the PDF text. printNote runs the steps in their
 * order: refill the table, load the form's settings, build a layout and run it. Settings stored
 * with setFormOf therefore have to be in place before printNote is called.
 */
#include <gtest/gtest.h>

#include "core/printform/loadprintform.h"
#include "d610fixture.h"
#include "layouts/slips/rpt納品書A401.h"

using namespace rivo;
using report::DrawItem;
using report::Page;

namespace {

// The slip screen's grid: 100 rows, `named` of them with a product (row numbers given).
class DA4 : public ::testing::Test, public test::D610Fixture {
protected:
    DA4() {
        // EXPECT_TRUE, because gtest's ASSERT macros return from the function and cannot be used
        // in a constructor.
        EXPECT_TRUE(t->WorkDb.exec(
            "CREATE TABLE IF NOT EXISTS w売伝明細 (行番号 INTEGER, 商品名 TEXT, 商品区分 TEXT, "
            "単位 TEXT, 数量 NUMERIC, 単価 NUMERIC, 金額 NUMERIC, 非課税 INTEGER, ふりがな TEXT, "
            "クイック INTEGER)"));
        print.slip.CompanyName = "株式会社リボ商会";
        print.slip.CompanyName2 = "配送センター";
        print.slip.PostalCode = "1500001";
    }

    // Rows not in `named` are still inserted, with only their 行番号, so the layout has blank rows to
    // skip. The amount identifies its row: row 7 gets 2,100.
    void fillGrid(const QList<int>& named) {
        ASSERT_TRUE(t->WorkDb.exec("DELETE FROM w売伝明細"));
        for (int row = 1; row <= 100; ++row) {
            if (named.contains(row))
                ASSERT_TRUE(
                    t->WorkDb.exec("INSERT INTO w売伝明細 (行番号, 商品名, 数量, 単位, 単価, 金額) "
                                   "VALUES (?, ?, ?, '個', ?, ?)",
                                   {row, QString("商品%1").arg(row), 1.5, 200, 300 * row}));
            else
                ASSERT_TRUE(t->WorkDb.exec("INSERT INTO w売伝明細 (行番号) VALUES (?)", {row}));
        }
        // Counts the named rows, not the last row number: {1, 2, 3, 4, 5, 7} gives 6.
        print.slip.LineCount = int(named.size());
    }

    report::Document printNote(const QList<int>& named) {
        fillGrid(named);
        print.PrintFormSlot = core::LoadPrintForm(t.ctx(), "DA4");
        layouts::rpt納品書A401 layout(t.ctx(), print);
        layout.restart();
        return layout.layOut();
    }

    static QList<int> firstRows(int n) {
        QList<int> rows;
        for (int i = 1; i <= n; ++i) rows.append(i);
        return rows;
    }
};

TEST_F(DA4, every_page_holds_31_ruled_rows_named_lines_first) {
    struct Case {
        int lines;
        int pages;
        int namesOnLast;
    };
    // 31 lines fill one page exactly and must not start a second; 100 lines fill three pages (93)
    // and leave 7 for the fourth.
    for (const Case c : {Case{1, 1, 1}, Case{31, 1, 31}, Case{32, 2, 1}, Case{100, 4, 7}}) {
        SCOPED_TRACE(c.lines);
        const report::Document doc = printNote(firstRows(c.lines));
        ASSERT_EQ(doc.pageCount(), c.pages);
        for (int p = 0; p < c.pages; ++p) {
            const Page& page = doc.page(p);
            EXPECT_EQ(page.itemsOf("Line2").size(), 31) << "page " << p + 1;
            EXPECT_EQ(page.textOf("Cp"), QString::number(p + 1));
            EXPECT_EQ(page.textOf("Tcp"), QString::number(c.pages));
            const bool last = p == c.pages - 1;
            EXPECT_EQ(page.textOf("txt合計"), last ? "13,200" : "");
            EXPECT_EQ(page.textOf("txtNo"), "1234567");
        }
        const Page& last = doc.page(c.pages - 1);
        const QList<DrawItem> names = last.itemsOf("txt商品名");
        ASSERT_EQ(names.size(), c.namesOnLast);
        EXPECT_EQ(names.last().text, QString("商品%1").arg(c.lines));
        // The last line prints its values, not a blank row.
        EXPECT_EQ(last.itemsOf("txt金額").last().text,
                  QLocale(QLocale::English).toString(300 * c.lines));
        EXPECT_EQ(last.itemsOf("txt単位").size(), c.namesOnLast);
        // Rows stand at 275 twips below the 4,275 of the header.
        EXPECT_EQ(names.first().box.top(), 1440 + 4275);
        // Row 31 starts 30 * 275 = 8,250 below the first and its rule lies 270 further down. This
        // holds on a last page with a single name too, since blank rows are ruled.
        EXPECT_EQ(last.itemsOf("Line2").last().box.top(), 1440 + 4275 + 30 * 275 + 270);
    }
}

// A named row after a blank grid row prints and counts; no named row prints nothing.
TEST_F(DA4, blank_rows_are_skipped_and_no_line_prints_nothing) {
    const report::Document doc = printNote({1, 2, 3, 4, 5, 7});
    ASSERT_EQ(doc.pageCount(), 1);
    const QList<DrawItem> names = doc.page(0).itemsOf("txt商品名");
    ASSERT_EQ(names.size(), 6);
    EXPECT_EQ(names[5].text, "商品7");
    // Grid row 6 is blank, so product 7 moves up to stand directly below product 5.
    EXPECT_EQ(names[5].box.top(), names[4].box.top() + 275);
    EXPECT_EQ(printNote({}).pageCount(), 0);
}

TEST_F(DA4, header_blocks_names_and_formats) {
    t->settings.DecimalUseSetting = "数量+単価";
    t->settings.CompanyName2.clear();
    print.slip.CompanyName2.clear();
    print.slip.Fax = "03-5555-7777";
    // The steps of printNote are done by hand here, because printNote would refill the table and
    // undo the UPDATE.
    fillGrid({1});
    ASSERT_TRUE(t->WorkDb.exec("UPDATE w売伝明細 SET 商品名 = ? WHERE 行番号 = 1",
                               {"北海道産特選ジャガイモメークインＬサイズ業務用箱"}));
    print.PrintFormSlot = core::LoadPrintForm(t.ctx(), "DA4");
    layouts::rpt納品書A401 layout(t.ctx(), print);
    // Taken by value, since the document is a temporary that ends with this statement.
    const Page page = layout.layOut().page(0);
    EXPECT_EQ(page.textOf("txt数量"), "1.50");
    EXPECT_EQ(page.textOf("txt単価"), "200.00");
    const DrawItem name = page.itemsOf("txt商品名")[0];
    EXPECT_EQ(name.font.size, 9);
    // Twenty full-width characters of two bytes each make the 40 bytes; the last four characters
    // are dropped.
    EXPECT_EQ(name.text, "北海道産特選ジャガイモメークインＬサイズ") << "its first 40 bytes";
    EXPECT_EQ(page.textOf("txt顧客情報"),
              "〒150-0001\n渋谷区神宮前1-2-3\nリボビル5F\n TEL 03-5555-6666 FAX 03-5555-7777\n");
    EXPECT_EQ(page.itemsOf("txt自社情報")[0].box.top(), 1440 + 2055);
    EXPECT_EQ(page.textOf("txt敬称"), "様");
    EXPECT_EQ(page.textOf("Lblタイトル"), "売上伝票") << "the form's default title";
}

TEST_F(DA4, renders_a_pdf_whose_text_reads_back) {
    setFormOf("DA4", {{"白紙罫線色", 255}, {"タイトル1", "納品書"}});
    const report::Document doc = printNote(firstRows(100));
    const QString text = test::pdfText(doc, "DA4");
    for (const char* e : {"納品書", "商品100", "税込合計", "13,200", "Page", "株式会社リボ商会"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(e))) << e;
}

TEST_F(DA4, rules_boxes_and_captions_take_the_rule_colour) {
    // The stored 255 comes out as pure red, so red is the low byte of the number.
    setFormOf("DA4", {{"白紙罫線色", 255}, {"タイトル1", "納品書"}, {"自社情報印刷", 0}});
    const report::Document doc = printNote(firstRows(32));
    const Page& page = doc.page(1);
    int ruled = 0;
    for (const DrawItem& item : page.items) {
        if (item.kind != DrawItem::Kind::Text) {
            ++ruled;
            EXPECT_EQ(item.color, QColor(255, 0, 0)) << item.source.toStdString();
        }
    }
    // The 31 rows bring seven items each, 217 of the 238. Page 2 has one product, so its 30 blank
    // rows count in full.
    EXPECT_EQ(ruled, 14 + 1 + 31 * 7 + 1 + 5);
    const QStringList captions{"Lblタイトル", "Label3",  "Label15", "Label16", "Label17",
                               "Label18",     "Label27", "Label31", "Label32"};
    // value(0) gives a default item when a caption is missing, where [0] would read past the end
    // of the list.
    for (const QString& caption : captions)
        EXPECT_EQ(page.itemsOf(caption).value(0).color, QColor(255, 0, 0)) << caption.toStdString();
    EXPECT_EQ(page.itemsOf("Label9")[0].color, QColor(Qt::black));
    EXPECT_EQ(page.itemsOf("txt合計")[0].color, QColor(Qt::black));
    EXPECT_TRUE(page.itemsOf("txt担当").isEmpty()) << "the staff belongs to the company block";
    EXPECT_TRUE(page.itemsOf("txt自社名").isEmpty());
    // The golden file holds page 2 alone: page 1 is removed from a copy, as `doc` is const.
    test::expectGolden(
        "da4_last_of_two.txt", doc.page(1).items.isEmpty() ? "" : [&] {
            report::Document last = doc;
            last.removePage(0);
            return last.dump();
        }());
}

}  // namespace
