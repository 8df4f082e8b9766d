/*
 * These tests lay out a form that prints one copy on a sheet of up to 43 lines, with its totals at
 * the foot. They borrow the sample data and page-by-page printing of D610Fixture and pass in their
 * own layout and page size. With a single copy, items are read straight from the page by field
 * name, without sorting them into copies.
 */
#include <gtest/gtest.h>

#include "d610fixture.h"
#include "layouts/slips/rptD640.h"

using namespace rivo;
using report::DrawItem;
using report::Page;
using test::SlipLine;

namespace {

QList<SlipLine> lines(int n) {
    QList<SlipLine> out;
    for (int i = 1; i <= n; ++i) out.append({QStringLiteral("商品%1").arg(i), i, 100, 100 * i});
    return out;
}

class D640 : public ::testing::Test, public test::D610Fixture {
protected:
    // Settings for this form have to be stored with setFormOf under \"D640\", since setForm writes
    // the D610 row.
    QList<report::Document> printD640(const QList<SlipLine>& l) {
        return printSlipOn(
            "D640", layouts::rptD640::kLinesPerPage,
            [](core::Context& ctx, layouts::PrintContext& print) {
                return std::make_unique<layouts::rptD640>(ctx, print);
            },
            l);
    }
};

// 16,837.8 (297 mm) − 5 (bottom margin) − 1,245 (footer) + 30: the totals row at the foot
// of the sheet.
constexpr double kTotalsTop = 15617.8;

TEST_F(D640, a_slip_of_44_lines_prints_43_and_1_with_totals_at_the_foot_of_both_sheets) {
    const QList<report::Document> pages = printD640(lines(44));
    ASSERT_EQ(pages.size(), 2);
    ASSERT_EQ(pages[0].pageCount(), 1);
    const Page first = pages[0].page(0);
    const Page last = pages[1].page(0);
    EXPECT_EQ(first.itemsOf("txt商品名").size(), 43);
    // The last line starts at 380 + 2,950 + 42 × 285 = 15,300, a little above the footer.
    EXPECT_EQ(first.itemsOf("txt商品名")[42].box.top(), 380 + 2950 + 42 * 285);
    for (const char* total : {"txt入金計", "txt税抜計", "txt税計", "txt合計"}) {
        SCOPED_TRACE(total);
        // A sheet that is not the last prints asterisks in place of the totals, in the same
        // position.
        EXPECT_EQ(first.textOf(total), "******");
        // The paper height in twips has a fraction, so the position is compared with a tolerance.
        EXPECT_NEAR(first.itemsOf(total)[0].box.top(), kTotalsTop, 0.1);
    }
    EXPECT_NEAR(last.itemsOf("txt合計")[0].box.top(), kTotalsTop, 0.1);
    EXPECT_EQ(last.itemsOf("txt商品名").size(), 1);
    EXPECT_EQ(last.textOf("txt商品名"), "商品44");
    EXPECT_EQ(last.textOf("txt合計"), "13,200");
    EXPECT_EQ(last.textOf("txtカレントページ"), "2");
    EXPECT_EQ(last.textOf("txtトータルページ"), "2");
    EXPECT_EQ(first.textOf("txtタイトル"), "売上伝票");
}

// The sheet moves with TM, its footer too, so a full page keeps its 43 lines on one sheet.
TEST_F(D640, any_top_offset_keeps_43_lines_on_one_sheet) {
    for (int tm : {100, 500, -200}) {
        SCOPED_TRACE(tm);
        setFormOf("D640", {{"TM", tm}, {"T1", 30}});
        const QList<report::Document> pages = printD640(lines(43));
        ASSERT_EQ(pages.size(), 1);
        ASSERT_EQ(pages[0].pageCount(), 1);
        const Page page = pages[0].page(0);
        EXPECT_EQ(page.itemsOf("txt商品名").size(), 43);
        EXPECT_NEAR(page.itemsOf("txt合計")[0].box.top(), kTotalsTop + tm, 0.1);
        EXPECT_EQ(page.itemsOf("txtタイトル")[0].box.top(), 380 + tm + 250);
        // The footer begins 30 twips above the totals row, at 15,587.8 + tm, and the 43rd line has
        // to end before it.
        EXPECT_LT(page.itemsOf("txt商品名")[42].box.bottom(), kTotalsTop + tm - 30);
    }
}

TEST_F(D640, switches_hide_unit_prices_amounts_and_totals) {
    setFormOf("D640", {{"単価印刷1", 0}});
    Page page = printD640(lines(2)).value(0).page(0);
    EXPECT_TRUE(page.itemsOf("txt単価").isEmpty());
    EXPECT_EQ(page.itemsOf("txt金額").size(), 2);
    EXPECT_TRUE(page.itemsOf("txt合計").isEmpty());
    // This row replaces the first one, so 単価印刷1 is Null again and the unit prices return. Hiding
    // either column takes the totals away.
    setFormOf("D640", {{"金額印刷1", 0}});
    page = printD640(lines(2)).value(0).page(0);
    EXPECT_EQ(page.itemsOf("txt単価").size(), 2);
    EXPECT_TRUE(page.itemsOf("txt金額").isEmpty());
    EXPECT_TRUE(page.itemsOf("txt税計").isEmpty());
}

TEST_F(D640, wide_numbers_print_every_digit) {
    print.slip.Subtotal = "9,999,999,999";
    print.slip.Total = "9,999,999,999";
    // The value is too large for a 32-bit int, so it also checks that the number keeps its width
    // on the way through the work table.
    const Page page = printD640({{"大口", 1, 9999999999LL, 9999999999LL}}).value(0).page(0);
    for (const char* field : {"txt単価", "txt金額", "txt税抜計", "txt合計"})
        EXPECT_EQ(page.textOf(field), "9,999,999,999") << field;
}

TEST_F(D640, renders_a_pdf_whose_text_reads_back) {
    const QString text = test::pdfText(printD640(lines(44)).value(0), "D640");
    for (const char* e : {"売上伝票", "商品43", "******", "山田商店", "2026/12/17"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(e))) << e;
}

TEST_F(D640, laid_out_page_matches_the_golden_dump) {
    t->settings.EraDisplaySetting = "和暦";
    // The first of the two sheets is compared, which fixes a full page of lines, the asterisks and
    // the era date in one dump.
    test::expectGolden("d640_first_of_two.txt", printD640(lines(44)).value(0).dump());
}

}  // namespace
