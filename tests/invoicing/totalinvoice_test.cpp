/*
 * Checks the total invoice at two levels. The fixture tests set the screen boxes, call
 * pressTotal() and read the finished slips from w合計請求書印刷, one record per copy. The block tests
 * call the address functions directly on hand-filled customer and company data and need no
 * database. Within a test the screen keeps its values from press to press, so later steps build on
 * earlier ones.
 */
#include <gtest/gtest.h>

#include "core/companysettings.h"
#include "core/customerinfo.h"
#include "invoicing/totalinvoiceblocks.h"
#include "listinvoicefixture.h"

using namespace rivo;

namespace {

class ListTotalInvoice : public ::testing::Test, public test::ListInvoiceFixture {
protected:
    QList<QStringList> slips() {
        // Tests pick values by position, such as 0 for the customer, 1 and 2 for date and period,
        // and last() for the tax label flag, so a new column must not shift these.
        return rows("w合計請求書印刷",
                    {"顧客名", "印刷日", "請求期間", "前回請求額", "入金額", "入金値引き", "繰越額",
                     "税抜額", "税額", "合計金額", "消費税相当額表示"});
    }
};

TEST_F(ListTotalInvoice, copies_write_identical_slips_and_the_preview_never_asks) {
    // No number and 0 both give one slip, 3 gives three, and −1 gives none. In that last case the
    // loop below has no rounds, so first() is never called on an empty list.
    const std::pair<std::optional<qint64>, int> cases[] = {
        {std::nullopt, 1}, {0, 1}, {3, 3}, {-1, 0}};
    for (const auto& [copies, expected] : cases) {
        SCOPED_TRACE(copies ? std::to_string(*copies) : "none");
        screen.nm印刷部数 = copies;
        pressTotal(1);
        const QList<QStringList> written = slips();
        EXPECT_EQ(written.size(), expected);
        for (const QStringList& slip : written) EXPECT_EQ(slip, written.first());
    }
    // One preview per case, the one with −1 copies and no slips included.
    EXPECT_EQ(target.previews.size(), 4);
    // The copies box still holds −1 from the last case, and the print is recorded even so.
    pressTotal(0);
    EXPECT_EQ(target.printed.size(), 1) << "the print button does not ask either";
    EXPECT_TRUE(t.messages().shown.isEmpty());
}

// The payments carry the period's discounts, so carried over, sales and added tax make the
// balance: 10,000 − (3,000 + 500) + 12,000 + 1,200 = 19,700.
TEST_F(ListTotalInvoice, amounts_add_up_to_the_balance) {
    pressTotal();
    // The 500 discount is shown in its own column and is also part of the 3,500 paid, which leaves
    // 10,000 − 3,500 = 6,500 carried over.
    EXPECT_EQ(slips().value(0),
              (QStringList{"山田商店 様", "2026/12/24", "2026/11/21 ～ 2026/12/20", "10000", "3500",
                           "500", "6500", "12000", "1200", "19700", "0"}));
    // The label text alone switches the flag to 1; the fixture's usual label gave the 0 above.
    screen.lbl消費税 = "消費税相当額";
    pressTotal();
    EXPECT_EQ(slips().value(0).last(), "1");
}

TEST_F(ListTotalInvoice, empty_boxes_and_an_empty_customer) {
    pressTotal();  // 山田商店 loaded
    screen.cmb顧客名.clear();
    screen.dt請求書印刷日.reset();
    screen.txt開始.reset();
    screen.txt終了.reset();
    screen.txt入金値引.reset();
    pressTotal();
    const QStringList slip = slips().value(0);
    // What remains is the space that joins name and honorific, both now empty.
    EXPECT_EQ(slip[0], " ") << "no earlier customer's honorific";
    EXPECT_EQ(slip[1], "");
    EXPECT_EQ(slip[2], "");
    EXPECT_EQ(rows("w合計請求書印刷", {"顧客情報"}).value(0).value(0), "TEL ")
        << "no blank first address line";
    // rows() shows Null as "", so the table is asked directly whether date and period are really
    // Null.
    EXPECT_EQ(t->WorkDb
                  .scalar("SELECT COUNT(*) FROM \"w合計請求書印刷\" WHERE \"印刷日\" IS NULL "
                          "AND \"請求期間\" IS NULL")
                  ->toInt(),
              1);
}

TEST_F(ListTotalInvoice, period_and_date_in_both_eras) {
    // The era form puts 請求期間 before the period only when there is a start date; without one the
    // text begins with " ～ ". Without an end date the start stands alone and the mark is dropped.
    // 2026 is year 8 of Reiwa, written 令和08.
    const struct {
        const char* era;
        std::optional<QDate> start, end;
        QString period, date;
    } cases[] = {
        {"西暦", QDate(2026, 11, 21), QDate(2026, 12, 20), "2026/11/21 ～ 2026/12/20",
         "2026/12/24"},
        {"和暦", QDate(2026, 11, 21), QDate(2026, 12, 20),
         "請求期間  令和08年11月21日 ～ 令和08年12月20日", "令和08年12月24日"},
        {"和暦", std::nullopt, QDate(2026, 12, 20), " ～ 令和08年12月20日", "令和08年12月24日"},
        {"西暦", QDate(2026, 11, 21), std::nullopt, "2026/11/21", "2026/12/24"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.period.toStdString());
        t->settings.EraDisplaySetting = c.era;
        screen.txt開始 = c.start;
        screen.txt終了 = c.end;
        pressTotal();
        EXPECT_EQ(slips().value(0).mid(1, 2), (QStringList{c.date, c.period}));
    }
}

TEST(TotalInvoiceBlocks, customer_block) {
    core::CustomerInfo c;
    c.郵便番号 = "1500001";
    c.住所1 = "渋谷区神宮前1-2-3";
    c.住所2 = "リボビル5F";
    c.電話番号 = "03-5555-6666";
    // The fax number is filled in but does not appear in the expected block.
    c.fax = "03-5555-7777";
    EXPECT_EQ(invoicing::TotalInvoiceCustomerBlock(c),
              "〒150-0001\r\n渋谷区神宮前1-2-3\r\nリボビル5F\r\nTEL 03-5555-6666");
    // The same customer is emptied step by step. Lines for the postal code and the address vanish
    // with their values, but "TEL " stays even without a number.
    c.郵便番号.clear();
    c.住所2.clear();
    c.電話番号.clear();
    EXPECT_EQ(invoicing::TotalInvoiceCustomerBlock(c), "渋谷区神宮前1-2-3\r\nTEL ");
    // An empty first address line leaves no blank line in the block.
    c.住所1.clear();
    c.住所2 = "リボビル5F";
    EXPECT_EQ(invoicing::TotalInvoiceCustomerBlock(c), "リボビル5F\r\nTEL ");
}

TEST(TotalInvoiceBlocks, company_block) {
    core::CompanySettings c;
    c.CompanyPostalCode = "1000001";
    c.CompanyAddress = "千代田区1-1";
    c.CompanyPhone = "03-1111-2222";
    c.CompanyBank1 = "一銀行";
    c.CompanyBank3 = "三銀行";
    // The second bank is empty and leaves no gap between the first and the third.
    EXPECT_EQ(invoicing::TotalInvoiceCompanyBlock(c),
              "〒100-0001\r\n千代田区1-1\r\nTEL 03-1111-2222\r\n一銀行\r\n三銀行");
    c.CompanyPhone.clear();
    c.CompanyFax = "03-1111-3333";
    c.CompanyBank3.clear();
    // Without a phone the fax keeps its two leading spaces, and with the third bank gone the line
    // break after the first one remains at the end. The comparison is exact, so both are part of
    // the expected text.
    EXPECT_EQ(invoicing::TotalInvoiceCompanyBlock(c),
              "〒100-0001\r\n千代田区1-1\r\n  FAX 03-1111-3333\r\n一銀行\r\n");
    EXPECT_EQ(invoicing::TotalInvoiceCompanyBlock(core::CompanySettings{}), "");
}

}  // namespace
