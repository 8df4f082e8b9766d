/*
 * Checks the helpers that the printed forms share by calling them directly on small records,
 * headers and controls built in the test. The results are texts, fonts, offsets, switches and
 * split numbers. An empty text, which blanks a field, differs from no value at all, which leaves
 * the field as it is. Where a test makes several calls on one control or part, the later checks
 * build on the state that the earlier calls left.
 */
#include <gtest/gtest.h>

#include "core/companysettings.h"
#include "core/printform/printformrecord.h"
#include "layouts/frame/blockfonts.h"
#include "layouts/frame/headerblocks.h"
#include "layouts/frame/invoicedecimals.h"
#include "layouts/frame/layoutsetup.h"
#include "layouts/frame/multicopy.h"
#include "layouts/frame/printheaders.h"
#include "layouts/frame/splitlinedecimals.h"
#include "platform/report/report.h"

using namespace rivo;
using namespace rivo::layouts;

namespace {

// Each line of the block ends with its own CR LF, so a missing value takes its whole line away.
// The two blanks before FAX belong to the fax and stay when there is no phone.
TEST(CompanyBlock, lines_appear_only_for_values_and_phone_and_fax_share_one) {
    struct Case {
        const char* name;
        QString postal, address, phone, fax, bank1, bank2;
        QString expected;
    };
    // A bare postal code gets its dash: 5300001 prints as 〒530-0001. Full-width blanks set the
    // second bank under the first.
    const Case cases[] = {
        {"address and phone", "", "大阪市北区1", "06-1", "", "", "", "大阪市北区1\r\nTEL 06-1\r\n"},
        {"fax only", "", "", "", "06-2", "", "", "  FAX 06-2\r\n"},
        {"phone and fax", "5300001", "", "06-1", "06-2", "", "",
         "〒530-0001\r\nTEL 06-1  FAX 06-2\r\n"},
        {"banks with the standard indent", "", "", "", "", "A銀行", "B銀行",
         "取引銀行 A銀行\r\n　　　　 B銀行\r\n"},
        {"a postal code with a dash stays", "530-0001", "", "", "", "", "", "〒530-0001\r\n"},
        {"nothing", "", "", "", "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::CompanySettings s;
        s.CompanyPostalCode = c.postal;
        s.CompanyAddress = c.address;
        s.CompanyPhone = c.phone;
        s.CompanyFax = c.fax;
        s.CompanyBank1 = c.bank1;
        s.CompanyBank2 = c.bank2;
        EXPECT_EQ(CompanyInfoText(s), c.expected);
    }
    core::CompanySettings s;
    s.CompanyPhone = "06-1";
    s.CompanyBank1 = "A銀行";
    EXPECT_EQ(CompanyInfoText(s, {}, false), "TEL 06-1\r\n") << "receipt blocks print no banks";
}

// Here the breaks stand in front of an address or phone line, while in the company block they end
// a line. So the text has no break at its end, and a second address alone begins with one.
TEST(CustomerBlock, slip_form_lines_and_the_phone_switch) {
    struct Case {
        const char* name;
        QString postal, address1, address2, phone, fax;
        bool phoneSwitch;
        QString expected;
    };
    const Case cases[] = {
        {"everything", "150-0001", "渋谷区", "ビル", "03-1", "03-2", true,
         "〒150-0001\r\n渋谷区\r\nビル\r\nTEL 03-1  FAX 03-2"},
        {"switch off ends after the addresses", "150-0001", "渋谷区", "", "03-1", "03-2", false,
         "〒150-0001\r\n渋谷区"},
        {"second address alone starts with a break", "", "", "ビル", "", "", true, "\r\nビル"},
        {"fax without phone", "", "渋谷区", "", "", "03-2", true, "渋谷区\r\n  FAX 03-2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SlipPrintHeader h;
        h.PostalCode = c.postal;
        h.Address1 = c.address1;
        h.Address2 = c.address2;
        h.Phone = c.phone;
        h.Fax = c.fax;
        EXPECT_EQ(SlipCustomerInfoText(h, c.phoneSwitch), c.expected);
    }
}

// The three calls work on one field in turn. An empty face keeps the current one, size 0 takes the
// default of 16, and a stored 9 wins over that default. The last check relies on the 9 left by the
// second call.
TEST(BlockFonts, face_size_default_and_bold) {
    report::Control field(report::Control::Kind::Field, "f", {});
    field.font = {"ＭＳ Ｐ明朝", 12, false};
    ApplyBlockFont(field, "", 0, 16, true);
    EXPECT_EQ(field.font, (report::FontStyle{"ＭＳ Ｐ明朝", 16, true}));
    ApplyBlockFont(field, "ＭＳ ゴシック", 9, 16, false);
    EXPECT_EQ(field.font, (report::FontStyle{"ＭＳ ゴシック", 9, false}));
    ApplyBlockFont(field, "", 0, std::nullopt);
    EXPECT_EQ(field.font.size, 9) << "without a default a stored 0 keeps the size";
}

TEST(LayoutSetup, titles_offsets_and_margins) {
    core::PrintFormRecord r;
    r.タイトル2 = "御請求書";
    r.T1 = 10;
    r.T3 = -30;
    r.TM2 = 100;
    r.LM = -200;
    r.TM = 15;
    // Title 1 is not stored, so the caller's default stands; an offset that was not set counts as
    // 0.
    EXPECT_EQ(TitleText(r, 1, "納品書"), "納品書");
    EXPECT_EQ(TitleText(r, 2, "請求書"), "御請求書");
    EXPECT_EQ(
        (QList<int>{TitleOffset(r, 1), TitleOffset(r, 3), PartOffset(r, 2), PartOffset(r, 4)}),
        (QList<int>{10, -30, 100, 0}));
    report::Report layout;
    // LM and TM shift the left and top margins given here, 1060 - 200 = 860 and 340.5 + 15 =
    // 355.5; right and bottom are taken as they are.
    ApplyMargins(layout, r, 1060, 340.5, 50, 5);
    EXPECT_EQ(layout.pageSetup.leftMargin, 860);
    EXPECT_EQ(layout.pageSetup.topMargin, 355.5);
    EXPECT_EQ(layout.pageSetup.rightMargin, 50);
    EXPECT_EQ(layout.pageSetup.bottomMargin, 5);
}

// Copies count from 1, and a number outside the form's range gives no value, so test the result
// before reading a switch. A switch belongs to one copy and one column: 単価印刷2 leaves the amount of
// copy 2 on.
TEST(MultiCopy, switches_of_a_copy) {
    core::PrintFormRecord r = core::PrintFormRecord::nullDefaults();
    r.単価印刷2 = false;
    r.金額印刷3 = false;
    EXPECT_FALSE(SwitchesOfCopy(r, 0, 3));
    EXPECT_FALSE(SwitchesOfCopy(r, 3, 2)) << "a two-copy form has no third copy";
    EXPECT_FALSE(SwitchesOfCopy(r, 4, 3));
    EXPECT_FALSE(SwitchesOfCopy(r, 2, 3)->unitPrice);
    EXPECT_TRUE(SwitchesOfCopy(r, 2, 3)->amount);
    EXPECT_FALSE(SwitchesOfCopy(r, 3, 3)->amount);
}

// A slip part's footer: pad, masks on pages before the last, hidden totals per copy.
TEST(MultiCopy, footer_steps) {
    report::Report part;
    // These references are still used after more sections and controls are added, so the report
    // must not move what it holds.
    report::Section& header = part.addSection(report::SectionKind::GroupHeader, "GroupHeader1", 0);
    report::Control& current = header.add(report::Control::Kind::Field, "txtカレントページ", {});
    report::Control& total = header.add(report::Control::Kind::Field, "txtトータルページ", {});
    report::Section& footer =
        part.addSection(report::SectionKind::GroupFooter, "GroupFooter1", 495);
    for (const QString& name : kTotalFields)
        footer.add(report::Control::Kind::Field, name, {0, 180, 100, 100}).text = "1,000";

    // The pad is 14 * 285 + 100 = 4,090. It is added to the base height of 210, not to the 495 the
    // section started with, and it becomes the top of the totals.
    PadPartFooter(part, 210, (14 - 0) * 285 + 100);
    EXPECT_EQ(footer.height, 210 + 4090);
    for (const QString& name : kTotalFields) EXPECT_EQ(part.control(name).top(), 4090);

    // The last page is told by the two page fields, so fill them before masking: "1" of "1" keeps
    // the totals, "1" of "2" masks them.
    current.text = "1";
    total.text = "1";
    MaskPageTotals(part, {"******", "******", "******", "******"});
    EXPECT_EQ(part.control("txt合計").text, "1,000") << "the last page keeps its totals";
    total.text = "2";
    MaskPageTotals(part, {"　", "", "", ""});
    EXPECT_EQ((QStringList{part.control("txt税抜計").text, part.control("txt合計").text,
                           part.control("txt税計").text, part.control("txt入金計").text}),
              (QStringList{"　", "", "", ""}));

    // No value, or both switches on, hides nothing; with the second switch off the totals are
    // hidden together.
    HideCopyTotals(part, std::nullopt);
    HideCopyTotals(part, CopySwitches{true, true});
    EXPECT_TRUE(part.control("txt合計").visible);
    HideCopyTotals(part, CopySwitches{true, false});
    for (const QString& name : kTotalFields) EXPECT_FALSE(part.control(name).visible);
}

// A caller that reuses a header must set the surviving fields itself, or the last customer's print
// name and dates stay in it.
TEST(PrintHeaders, clearing_an_invoice_header_keeps_counts_dates_and_receipt_fields) {
    InvoicePrintHeader h;
    h.CustomerName = "山田";
    h.PostalCode = "1500001";
    h.PaymentDiscount = Money::fromYen(500);
    h.BalanceTotal = Money::fromYen(10000);
    h.PeriodFrom = "2026/11/01";
    h.LineCount = 12;
    h.PrintName = "ヤマダ";
    h.IssueDate = QDate(2026, 12, 1);
    h.ReceiptNo = 77;
    ClearInvoicePrintHeader(h);
    EXPECT_EQ(h.CustomerName.toString(), "");
    EXPECT_EQ(h.PostalCode, "");
    EXPECT_TRUE(h.PaymentDiscount.isZero());
    EXPECT_TRUE(h.BalanceTotal.isZero());
    EXPECT_EQ(h.PeriodFrom, "");
    EXPECT_EQ(h.LineCount, 12);
    EXPECT_EQ(h.PrintName.toString(), "ヤマダ");
    EXPECT_EQ(h.IssueDate, QDate(2026, 12, 1));
    EXPECT_EQ(h.ReceiptNo.toInt(), 77);
}

// The era changes between two of the cases: 2019/04/30 is still H 31, and the next day is R 01. An
// empty input gives an empty text, an unreadable one no value.
TEST(SlipDate, empty_unreadable_western_and_era) {
    EXPECT_EQ(SlipDateText("", "西暦"), QString());
    EXPECT_EQ(SlipDateText("2019/05/01", "和暦"), QString("R 01/05/01"));
    EXPECT_EQ(SlipDateText("平成 31年04月30日", "和暦"), QString("H 31/04/30"));
    EXPECT_EQ(SlipDateText("2019-04-30", "西暦"), QString("2019/04/30"));
    EXPECT_FALSE(SlipDateText("そのうち", "西暦")) << "an unreadable date leaves the field";
}

}  // namespace

namespace {

// The decimals are a text without sign: 2.05 gives "05", 0.125 is cut to "12", and a whole number
// gives two blanks. With the setting off they are Null, yet the whole part still drops its
// fraction. -0.5 stays -0.5 as whole part, because an integer 0 would lose the sign.
TEST(SplitLineDecimals, whole_parts_and_decimal_texts_by_the_setting) {
    struct Case {
        const char* setting;
        std::optional<Money> qty;
        QVariant whole, decimals;
    };
    const auto m = [](const char* text) { return Money::parse(QString::fromUtf8(text)); };
    const Case cases[] = {
        {"数量+単価", m("2"), qint64(2), "  "},         {"数量+単価", m("150.5"), qint64(150), "5"},
        {"数量", m("-1.25"), qint64(-1), "25"},         {"数量", m("2.05"), qint64(2), "05"},
        {"数量", m("0.125"), qint64(0), "12"},          {"数量", m("-0.5"), -0.5, "5"},
        {"しない", m("1.5"), qint64(1), QVariant()},    {"単価", m("1.5"), qint64(1), QVariant()},
        {"数量", std::nullopt, QVariant(), QVariant()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.setting) + " " +
                     (c.qty ? c.qty->toPlainString() : "").toStdString());
        const SplitValue v = SplitLineDecimals(c.qty, QuantityHasDecimals(c.setting));
        EXPECT_EQ(v.whole, c.whole);
        EXPECT_EQ(v.decimals, c.decimals);
    }
    EXPECT_TRUE(PriceHasDecimals("数量+単価"));
    EXPECT_TRUE(PriceHasDecimals("単価"));
    EXPECT_FALSE(PriceHasDecimals("数量"));
    EXPECT_FALSE(QuantityHasDecimals(""));
}

// A whole part stored for a value between -1 and 0 prints "-0"; other rows keep the format.
TEST(SplitLineDecimals, negative_values_above_minus_one_print_their_sign) {
    report::Report r;
    report::Control& qty = r.addSection(report::SectionKind::Detail, "Detail", 300)
                               .add(report::Control::Kind::Field, "txt数量", {0, 0, 900, 270});
    const QString format = "#,###";
    for (const auto& [stored, printed] : {std::pair<QVariant, QString>{-0.5, "-0"},
                                          {qint64(-1), "-1"},
                                          {qint64(1234), "1,234"},
                                          {qint64(0), ""},
                                          {QVariant(), ""}}) {
        // The value goes in first, since ShowWholePart gets only the control and a format. One
        // control serves all the rows, so those after -0.5 also show that "-0" does not stick.
        qty.setValue(stored);
        ShowWholePart(qty, format);
        EXPECT_EQ(qty.printedText(), printed) << stored.toString().toStdString();
    }
}

}  // namespace

namespace {

// The invoice forms' two decimal forms, traced against the printed texts of each case.
TEST(InvoiceDecimals, short_and_two_digit_forms) {
    struct Case {
        std::optional<Money> value;
        const char* setting;
        QVariant whole;
        QVariant shortText, twoDigitText;
    };
    const auto m = [](const char* v) { return Money::parse(QString::fromUtf8(v)); };
    // The short form ignores the setting: 1.5 gives "5" even with しない. The two-digit form gives
    // "50", and Null when the setting leaves quantities out or the value is 0.
    const Case cases[] = {
        {m("1.5"), "数量", 1, "5", "50"},
        {m("1.25"), "数量+単価", 1, "25", "25"},
        {m("2.05"), "数量", 2, "05", "05"},
        {m("3"), "数量", 3, "  ", "00"},
        {m("0"), "数量", 0, "  ", QVariant()},
        {m("-1.25"), "数量", -1, "25", "25"},
        {m("-0.5"), "数量", -0.5, "5", "50"},
        {m("1.5"), "しない", 1, "5", QVariant()},
        {m("1.5"), "単価", 1, "5", QVariant()},
        {std::nullopt, "数量", QVariant(), QVariant(), QVariant()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value ? c.value->toPlainString().toStdString() + " " + c.setting : "empty");
        const QString setting = QString::fromUtf8(c.setting);
        const SplitValue shortForm =
            SplitInvoiceLine(c.value, c.value, InvoiceDecimalForm::Short, setting).quantity;
        const SplitValue twoDigit =
            SplitInvoiceLine(c.value, std::nullopt, InvoiceDecimalForm::TwoDigit, setting).quantity;
        // Compared as text, so that the number types need not match. Null and an empty text look
        // alike that way, hence the separate isNull check.
        EXPECT_EQ(shortForm.whole.toString(), c.whole.toString());
        EXPECT_EQ(twoDigit.whole.toString(), c.whole.toString());
        EXPECT_EQ(shortForm.decimals.toString(), c.shortText.toString());
        EXPECT_EQ(twoDigit.decimals.isNull(), c.twoDigitText.isNull());
        EXPECT_EQ(twoDigit.decimals.toString(), c.twoDigitText.toString());
    }
    // The price column follows its own choice.
    const auto price = SplitInvoiceLine(std::nullopt, m("1.5"), InvoiceDecimalForm::TwoDigit,
                                        QStringLiteral("単価"));
    EXPECT_EQ(price.price.decimals.toString(), "50");
}

// The division rounds up: 29 lines at 14 a page need 3 pages, since two hold 28.
TEST(InvoiceDecimals, page_count_is_at_least_one) {
    const std::tuple<int, int, int> cases[] = {{0, 10, 1},  {10, 10, 1}, {11, 10, 2},
                                               {14, 14, 1}, {15, 14, 2}, {29, 14, 3}};
    for (const auto& [lines, perPage, pages] : cases)
        EXPECT_EQ(InvoicePageCount(lines, perPage), pages) << lines << " / " << perPage;
}

}  // namespace
