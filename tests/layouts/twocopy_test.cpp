/*
 * Prints sales slips that carry two copies on one sheet and checks where each copy stands and what
 * it shows. The helpers split a page's items into upper and lower copy by the height of the second
 * slip number, so most checks run once per copy. A slip with more lines than a form holds becomes
 * several documents of one page each, with totals on the last and D620's receipt stub on the
 * first. Slip values and settings are fixture state and have to be set before printOn or pageOn is
 * called.
 */
#include <gtest/gtest.h>

#include "core/counters.h"
#include "d610fixture.h"
#include "layouts/slips/rptD620.h"
#include "layouts/slips/rptD630.h"
#include "layouts/slips/rptD640.h"
#include "layouts/slips/rptD650.h"
#include "layouts/slips/rpt売上伝票.h"
#include "platform/report/pagepainter.h"
#include "platform/report/textfit.h"

using namespace rivo;
using report::DrawItem;
using report::Page;
using test::SlipLine;

namespace {

QList<SlipLine> lines(int n) { return test::numberedLines(n); }

// What a test needs to print one form: its code, the lines one page holds and a factory for its
// layout. Test tables keep pointers to the constants below, which live as long as the program.
struct Form {
    const char* code;
    int perPage;
    test::D610Fixture::LayoutFactory layout;
};

template <class Layout>
Form formOf(const char* code, int perPage) {
    return {code, perPage, [](core::Context& ctx, layouts::PrintContext& print) {
                return std::make_unique<Layout>(ctx, print);
            }};
}

const Form kD620 = formOf<layouts::rptD620>("D620", 6);
const Form kD630 = formOf<layouts::rptD630>("D630", 6);
const Form kD650 = formOf<layouts::rptD650>("D650", 14);

// The slip number stands at the top of its copy's part.
double partTop(const Page& page, int copy) {
    return page.itemsOf("txt伝票番号").value(copy - 1).box.top();
}

// The items of `source` within copy n (the upper copy ends where the lower one starts).
QList<DrawItem> inPart(const Page& page, const QString& source, int copy) {
    QList<DrawItem> found;
    const double lower = partTop(page, 2);
    for (const DrawItem& item : page.itemsOf(source))
        if ((item.box.top() >= lower) == (copy == 2)) found.append(item);
    return found;
}

// Text of the first match in that copy, or empty if there is none, so an absent item and an empty
// one look the same here. Tests that need the difference check inPart().
QString textIn(const Page& page, const QString& source, int copy) {
    return inPart(page, source, copy).value(0).text;
}

class TwoCopy : public ::testing::Test, public test::D610Fixture {
protected:
    // The list holds one document per slip page, so the second page of a slip is pages[1].page(0),
    // not page(1) of the first document.
    QList<report::Document> printOn(const Form& form, const QList<SlipLine>& l) {
        return printSlipOn(form.code, form.perPage, form.layout, l);
    }
    // A page that was not printed comes back as an empty Page, so the texts and positions looked
    // up on it fail their checks without an index out of range.
    Page pageOn(const Form& form, const QList<SlipLine>& l, int page = 0) {
        const QList<report::Document> pages = printOn(form, l);
        return page < pages.size() && !pages[page].isEmpty() ? pages[page].page(0) : Page{};
    }
};

// The totals row keeps its place on the printed sheet however few lines a page has, and the
// part's footer height moves the lower copy by exactly the part's growth.
TEST_F(TwoCopy, footer_pad_keeps_the_totals_row_and_the_parts_height) {
    struct Case {
        const Form* form;
        int lines;
        double totalsBelowPartTop;
        double lowerPartTop;  // top margin + lower frame + growth of the upper part
    };
    const Case cases[] = {
        // 2,355 + 2 × 286 + pad 1,160; part 2,355 + 572 + 229 + 1,160 = 4,316 in a 2,700 frame
        {&kD620, 2, 4087, 380 + 4080 + 1616},
        {&kD620, 6, 2355 + 6 * 286, 380 + 4080 + 1600},
        // 6,800 below the top for any count: pad −10 with six lines, 2,865 with one
        {&kD630, 6, 6800, 400 + 6380 + 2150},
        {&kD630, 1, 6800, 400 + 6380 + 2150},
        // 6,850: pad 100 with fourteen lines, 3,805 with one
        {&kD650, 14, 6850, 400 + 6320 + 2200},
        {&kD650, 1, 6850, 400 + 6320 + 2200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.form->code) + " " + std::to_string(c.lines));
        const Page page = pageOn(*c.form, lines(c.lines));
        EXPECT_EQ(partTop(page, 2), c.lowerPartTop);
        for (int copy = 1; copy <= 2; ++copy) {
            const DrawItem total = inPart(page, "txt合計", copy).value(0);
            // The total is the slip's own value and not a sum of the lines: it reads the same for
            // one line as for fourteen.
            EXPECT_EQ(total.text, "13,200");
            EXPECT_EQ(total.box.top() - partTop(page, copy), c.totalsBelowPartTop);
            EXPECT_EQ(inPart(page, "txt商品名", copy).size(), c.lines);
        }
    }
}

// Each remarks line prints under its own copy and the whole sheet stays on the paper.
TEST_F(TwoCopy, remarks_stand_under_their_own_copy) {
    struct Case {
        const Form* form;
        double partHeight;
    };
    for (const Case c : {Case{&kD620, 4300}, Case{&kD630, 7010}, Case{&kD650, 7060}}) {
        SCOPED_TRACE(c.form->code);
        // Each form is filled to its last line here, so the remarks are tested against a full
        // part.
        const Page page = pageOn(*c.form, lines(c.form->perPage));
        for (int copy = 1; copy <= 2; ++copy) {
            // Remarks have a name of their own per copy, so they are found by name and not by
            // position.
            const DrawItem remarks = page.itemsOf(QString("txt備考%1").arg(copy)).value(0);
            EXPECT_EQ(remarks.text, "午前中配達");
            EXPECT_GE(remarks.box.top(), partTop(page, copy) + c.partHeight);
            if (copy == 1) {
                EXPECT_LT(remarks.box.bottom(), partTop(page, 2));
            }
            // A4 is 16838 twips high; the remarks have to end at least 5 twips above the edge.
            EXPECT_LE(remarks.box.bottom(), 16838 - 5);
        }
    }
    // The lower copy's remarks keep their design distance (111) below the printed part.
    const Page d630 = pageOn(kD630, lines(6));
    EXPECT_EQ(d630.itemsOf("txt備考2")[0].box.top(), partTop(d630, 2) + 7010 + 111);
    // The upper part's growth of 2150 pushes its remarks down just as it does the lower copy: they
    // stand at 7581, ahead of the lower copy at 8930.
    EXPECT_EQ(d630.itemsOf("txt備考1")[0].box.top(), 400 + 5031 + 2150);
}

TEST_F(TwoCopy, totals_print_on_the_last_page_only) {
    struct Case {
        const Form* form;
        int lines;
        QStringList masks;  // 税抜計, 税計, 合計, 入金計 on the first page
        int linesOnLast;
    };
    // The forms hide unfinished totals in two ways: D620 and D630 show a full-width space in the
    // first field and nothing in the others, D650 puts asterisks in all four. The last page takes
    // what the first cannot hold: 8 − 6 = 2 lines, 20 − 14 = 6.
    const Case cases[] = {
        {&kD620, 8, {"　", "", "", ""}, 2},
        {&kD630, 8, {"　", "", "", ""}, 2},
        {&kD650, 20, {"******", "******", "******", "******"}, 6},
    };
    // Gives the payment field a text of its own, so that its absence on the first page means
    // something.
    print.slip.Payment = "5,000";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form->code);
        const QList<report::Document> pages = printOn(*c.form, lines(c.lines));
        ASSERT_EQ(pages.size(), 2);
        const Page first = pages[0].page(0);
        const Page last = pages[1].page(0);
        for (int copy = 1; copy <= 2; ++copy) {
            const QStringList totals{"txt税抜計", "txt税計", "txt合計", "txt入金計"};
            for (int i = 0; i < 4; ++i) EXPECT_EQ(textIn(first, totals[i], copy), c.masks[i]);
            EXPECT_EQ(textIn(first, "txtカレントページ", copy), "1");
            EXPECT_EQ(textIn(first, "txtトータルページ", copy), "2");
            EXPECT_EQ(textIn(last, "txtカレントページ", copy), "2");
            EXPECT_EQ(textIn(last, "txt合計", copy), "13,200");
            EXPECT_EQ(textIn(last, "txt入金計", copy), "5,000");
            EXPECT_EQ(inPart(last, "txt商品名", copy).size(), c.linesOnLast);
        }
    }
}

TEST_F(TwoCopy, per_copy_switches_titles_and_offsets) {
    // The digit in a switch name is the copy it applies to, so each copy gets a different setting
    // and the other one serves as its check.
    setFormOf(
        "D630",
        {{"単価印刷1", 0}, {"金額印刷2", 0}, {"タイトル2", "納品書"}, {"T2", -50}, {"TM2", 100}});
    const Page page = pageOn(kD630, lines(2));
    EXPECT_TRUE(inPart(page, "txt単価", 1).isEmpty());
    EXPECT_TRUE(inPart(page, "txt単価小数部", 1).isEmpty());
    EXPECT_EQ(inPart(page, "txt金額", 1).size(), 2);
    // Either switch is enough to drop the total: copy 1 hides only the unit price and copy 2 only
    // the amount, yet neither prints 合計.
    EXPECT_TRUE(inPart(page, "txt合計", 1).isEmpty());
    EXPECT_EQ(inPart(page, "txt単価", 2).size(), 2);
    EXPECT_TRUE(inPart(page, "txt金額", 2).isEmpty());
    EXPECT_TRUE(inPart(page, "txt合計", 2).isEmpty());
    EXPECT_EQ(page.textOf("txt売伝タイトル1"), "売上伝票(控)");
    EXPECT_EQ(page.textOf("txt売伝タイトル2"), "納品書");
    // TM2 moves the whole lower part by 100, from 8930 to 9030. T2 moves only the title within it,
    // 50 up to 8980.
    EXPECT_EQ(partTop(page, 2), 400 + 6480 + 2150);
    EXPECT_EQ(page.itemsOf("txt売伝タイトル2")[0].box.top(), 400 + 6430 + 2150);
}

TEST_F(TwoCopy, customer_name_print_name_and_wide_numbers) {
    print.slip.PrintName = "山田商店 本店";
    print.slip.Total = "9,999,999,999";
    t->settings.CompanyName2.clear();
    // Price and amount need 64 bits: 9,999,999,999 is beyond a 32-bit integer. The total is handed
    // over as text that is already grouped.
    const Page d620 = pageOn(kD620, {{"大口", 1, 9999999999LL, 9999999999LL}});
    // The print name replaces the customer name on the slip, and the honorific follows after two
    // spaces.
    EXPECT_EQ(textIn(d620, "txt顧客名", 1), "山田商店 本店  様");
    EXPECT_EQ(d620.textOf("txt領収書顧客名"), "山田商店  様") << "the stub prints no print name";
    EXPECT_EQ(inPart(d620, "txt自社情報", 2)[0].box.top(), partTop(d620, 2) + 780);
    const Page d650 = pageOn(kD650, {{"大口", 1, 9999999999LL, 9999999999LL}});
    EXPECT_EQ(textIn(d650, "txt顧客名", 1), "山田商店  様") << "D650 prints no print name";
    EXPECT_EQ(inPart(d650, "txt自社情報", 1)[0].box.top(), partTop(d650, 1) + 810);
    for (const Page* page : {&d620, &d650}) {
        EXPECT_EQ(textIn(*page, "txt金額", 1), "9,999,999,999");
        EXPECT_EQ(textIn(*page, "txt単価", 2), "9,999,999,999");
        EXPECT_EQ(textIn(*page, "txt合計", 2), "9,999,999,999");
    }
}

// A negative quantity above −1 keeps its sign; decimals print beside the whole part.
TEST_F(TwoCopy, whole_parts_and_decimals) {
    // The decimals come as texts of their own, two blanks meaning none, so the whole part has to
    // carry the sign. −0.5 cut to its whole part is 0, which would lose the minus; it must print
    // as -0 beside 5.
    const QList<SlipLine> l{{"返品", -0.5, 150, -75, "個", "5", "  "},
                            {"通常", 2, 150, 300, "個", "  ", "  "}};
    const Page page = pageOn(kD650, l);
    const QList<DrawItem> qty = inPart(page, "txt数量", 1);
    ASSERT_EQ(qty.size(), 2);
    EXPECT_EQ(qty[0].text, "-0");
    EXPECT_EQ(qty[1].text, "2");
    EXPECT_EQ(inPart(page, "txt数量小数部", 1).value(0).text, "5");
}

TEST_F(TwoCopy, receipt_stub_on_the_first_page) {
    print.slip.ReceiptNo = 42;
    print.slip.ReceiptAmount = "13,200";
    print.slip.Proviso = "お品代として";
    print.slip.ReceiptDate = "26/12/17";
    const QList<report::Document> pages = printOn(kD620, lines(8));
    ASSERT_EQ(pages.size(), 2);
    const Page first = pages[0].page(0);
    EXPECT_EQ(first.textOf("txt領収書番号"), "42");
    EXPECT_EQ(first.textOf("txt領収書金額"), "13,200");
    EXPECT_EQ(first.textOf("txt但書"), "お品代として");
    // The two-digit year of the slip's date is printed with its century.
    EXPECT_EQ(first.textOf("txtYY"), "2026");
    EXPECT_EQ(first.textOf("txt領収書自社名"), "株式会社リボ商会");
    for (const char* stub : {"txt領収書番号", "txt領収書金額", "txt領収書顧客名", "txtYY",
                             "txt領収書自社名", "txt領収書自社情報", "txt但書"})
        EXPECT_TRUE(pages[1].page(0).itemsOf(stub).isEmpty()) << stub;

    // Without a fax the stub's company text ends with the phone, no line break after it.
    t->settings.CompanyFax.clear();
    setFormOf("D620", {{"TM3", -100}});
    const Page moved = pageOn(kD620, lines(1));
    EXPECT_TRUE(moved.textOf("txt領収書自社情報").endsWith("\nTEL 03-1111-2222"));
    // Six lines need no pad, and each missing line makes a part 4 twips taller, as the 16 for four
    // missing lines in the pad test show. Five missing lines add 20 to each of the two parts above
    // the stub, so it moves −100 + 40 = −60.
    EXPECT_EQ(
        moved.itemsOf("txt領収書番号")[0].box.top() - first.itemsOf("txt領収書番号")[0].box.top(),
        -100 + 2 * 20)
        << "TM3 moves the stub up; one line instead of six makes each part 20 twips taller";
}

TEST_F(TwoCopy, receipt_dates_and_empty_receipt_values) {
    struct Case {
        QString setting, shown, year, month, day;
    };
    // An era date loses the space after the era name and keeps 年 in the year box: 平成 15年 becomes
    // 平成15年. A Western date is split at its slashes and 03 becomes 2003. An empty date leaves all
    // three boxes empty.
    const Case cases[] = {
        {"和暦", "平成 15年04月01日", "平成15年", "04", "01"},
        {"和暦", "令和 07年11月30日", "令和07年", "11", "30"},
        {"西暦", "03/04/01", "2003", "04", "01"},
        {"西暦", "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        t->settings.EraDisplaySetting = c.setting;
        print.slip.ReceiptDate = c.shown;
        const Page page = pageOn(kD620, lines(1));
        EXPECT_EQ(page.textOf("txtYY"), c.year);
        EXPECT_EQ(page.textOf("txtMM"), c.month);
        EXPECT_EQ(page.textOf("txtDD"), c.day);
    }
    // Empty number and amount boxes: those two print nothing, the rest of the sheet does.
    print.slip.ReceiptNo = QVariant();
    print.slip.ReceiptAmount = QVariant();
    print.slip.Proviso = "お品代";
    const Page page = pageOn(kD620, lines(1));
    EXPECT_TRUE(page.itemsOf("txt領収書番号").isEmpty());
    EXPECT_TRUE(page.itemsOf("txt領収書金額").isEmpty());
    EXPECT_EQ(page.textOf("txt但書"), "お品代");
    // The lower copy's standard title lacks the (控) that marks the upper one.
    EXPECT_EQ(page.textOf("txt売伝タイトル2"), "売上伝票");
    EXPECT_EQ(page.textOf("txt備考2"), "午前中配達");
}

TEST_F(TwoCopy, laid_out_pages_match_the_golden_dumps) {
    print.slip.ReceiptNo = 42;
    print.slip.ReceiptAmount = "13,200";
    print.slip.Proviso = "お品代として";
    print.slip.ReceiptDate = "26/12/17";
    // Eight lines make two documents, and the first is the one with the receipt stub, which is why
    // the receipt values are set above. A missing document would dump as an empty one and fail the
    // comparison.
    test::expectGolden("d620_first_of_two.txt", printOn(kD620, lines(8)).value(0).dump());
    test::expectGolden("d630_page.txt", printOn(kD630, lines(6)).value(0).dump());
    test::expectGolden("d650_last_of_two.txt", printOn(kD650, lines(20)).value(1).dump());
}

}  // namespace

namespace {

TEST_F(TwoCopy, renders_pdfs_whose_text_reads_back) {
    print.slip.ReceiptAmount = "13,200";
    struct Case {
        const Form* form;
        QStringList expected;
    };
    const Case cases[] = {
        {&kD620, {"売上伝票(控)", "売上伝票", "13,200", "株式会社リボ商会", "午前中配達"}},
        {&kD630, {"売上伝票(控)", "山田商店", "商品6", "36,000", "午前中配達"}},
        {&kD650, {"売上伝票", "TEL 03-5555-6666", "商品6", "午前中配達"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form->code);
        // Six lines fit on one page of all three forms, so the first document is the whole slip.
        const QString text = test::pdfText(printOn(*c.form, lines(6)).value(0), c.form->code);
        for (const QString& e : c.expected) EXPECT_TRUE(text.contains(e)) << e.toStdString();
        EXPECT_EQ(text.count("午前中配達"), 2) << "one remarks line under each copy";
    }
}

}  // namespace

// 9.25 must not read "925": the whole part of quantity and unit price ends a visible gap (at
// least a point and a half of paper) before its decimals on every delivery slip.
TEST_F(TwoCopy, whole_parts_stand_visibly_apart_from_their_decimals) {
    // D610 and D640 join the two-copy forms here. Items are therefore paired by index over the
    // whole page and not split by copy, a split that relies on a second slip number.
    const Form forms[] = {formOf<layouts::rpt売上伝票>("D610", 6), kD620, kD630,
                          formOf<layouts::rptD640>("D640", layouts::rptD640::kLinesPerPage), kD650};
    const SlipLine line{"牛乳", 9, 12345, 114197, "100g", "25", "75"};
    // Measures between the printed texts and not between their boxes, since a text may fill only
    // part of its box. If either side prints nothing the gap is −1, which fails the check below.
    const auto inkGap = [](const DrawItem& left, const DrawItem& right) {
        const QList<QRectF> a = report::PagePainter::printedLines(left);
        const QList<QRectF> b = report::PagePainter::printedLines(right);
        return a.isEmpty() || b.isEmpty() ? -1.0 : b[0].left() - a[0].right();
    };
    for (const Form& form : forms) {
        SCOPED_TRACE(form.code);
        const Page page = pageOn(form, {line});
        for (const auto& [whole, decimals] :
             {std::pair{"txt数量", "txt数量小数部"}, std::pair{"txt単価", "txt単価小数部"}}) {
            SCOPED_TRACE(whole);
            const QList<DrawItem> wholes = page.itemsOf(whole);
            const QList<DrawItem> parts = page.itemsOf(decimals);
            ASSERT_FALSE(wholes.isEmpty());
            ASSERT_EQ(wholes.size(), parts.size());
            // A point is 20 twips, so a point and a half is 30.
            for (int i = 0; i < wholes.size(); ++i) EXPECT_GE(inkGap(wholes[i], parts[i]), 30);
        }
    }
}

// The stub is made out to the customer with the honorific, whole however long the name.
TEST_F(TwoCopy, d620_stub_prints_a_long_payer_whole_with_its_honorific) {
    // Name and honorific are set apart; the stub joins them with two spaces and the joined text
    // has to fit its box.
    print.slip.CustomerName = "医療法人社団北浜中央クリニック";
    print.slip.Honorific = "御中";
    const QList<DrawItem> names = pageOn(kD620, lines(1)).itemsOf("txt領収書顧客名");
    ASSERT_EQ(names.size(), 1);
    EXPECT_EQ(names[0].text, "医療法人社団北浜中央クリニック  御中");
    EXPECT_TRUE(report::TextFit().fitsWhole(names[0])) << names[0].font.size;
}
