/*
 * Registers or inserts a slip, reads it back by number into a fresh SalesSlip, and compares the
 * two. Reading fills the slip from its header and ledger rows, loads the customer, and clears the
 * handover number when it succeeds. Numbers that are missing or belong to the calendar leave the
 * slip's fields as they were, and a row that cannot be read turns the whole read into a failure.
 */
#include <gtest/gtest.h>

#include "ledgerfixture.h"
#include "slip/slipreadback.h"
#include "slip/slipregistration.h"
#include "support/ledgercheck.h"
#include "support/testcontext.h"
#include "support/unreadablerow.h"

using namespace rivo;
using namespace rivo::test;
using slip::ReadOutcome;
using slip::SalesSlip;

namespace {
const QDate kDay(2005, 6, 10);

// Carries nothing but the number, so whatever else a test finds in the slip came from the read.
SalesSlip numbered(const QString& number) {
    SalesSlip s;
    s.txt伝票番号 = number;
    return s;
}
}  // namespace

TEST(ReadBack, registered_slip_comes_back_with_header_lines_payment_and_totals) {
    TestContext t;
    auto& ctx = t.ctx();
    // The address is given only in the customer master, so finding it later shows that the read
    // loaded the customer too.
    ASSERT_TRUE(
        ctx.DataDb.exec(QStringLiteral("INSERT INTO \"顧客マスタ\" (\"名称\", \"グループ名\", "
                                       "\"住所1\") VALUES ('山田', '東', '住所')")));
    // The middle line has no product; registration skips it, so B moves up from index 2 to index 1
    // when read back.
    auto s = makeSlip(QStringLiteral("42"), kDay, QStringLiteral("10:15:30"),
                      QStringLiteral("山田"), {{u"A", 1000}, {nullptr, 0}, {u"B", 500}});
    s.cmbグループ名 = QStringLiteral("東");
    // Money keeps four decimals in its raw value, so 25000 is 2.5, and 2.5 at 400 gives the line's
    // 1,000.
    s.lines[0].数量 = Money::fromRaw(25000);
    s.lines[0].単価 = yen(400);
    s.lines[0].単位 = QStringLiteral("本");
    s.lines[2].非課税 = true;
    s.lines[2].数量 = yen(3);  // a whole quantity, stored as a real by its column
    s.txt税計 = QStringLiteral("50");
    s.txt入金 = QStringLiteral("700");
    s.txt請求先 = QStringLiteral("本社");
    s.txt請求先グループ名 = QStringLiteral("G");
    s.txt備考 = QStringLiteral("備考");
    s.txt入金日付 = QDate(2005, 6, 30);
    s.Chk顧客クイック = true;
    ASSERT_EQ(slip::Entry売上伝票(ctx, s), slip::RegisterOutcome::Registered);

    // The number handed over is the one about to be read, and a successful read uses it up.
    ctx.handover.HandoverSlipNo = QStringLiteral("42");
    SalesSlip back = numbered(QStringLiteral("42"));
    ASSERT_EQ(slip::Read売上伝票(ctx, back), ReadOutcome::Read);
    EXPECT_EQ(back.txt日付, kDay);
    EXPECT_EQ(back.txtTime, QStringLiteral("10:15:30"));
    EXPECT_EQ(back.cmb顧客名, QStringLiteral("山田"));
    EXPECT_EQ(back.txt請求先, QStringLiteral("本社"));
    EXPECT_EQ(back.txt請求先グループ名, QStringLiteral("G"));
    EXPECT_EQ(back.txt備考, QStringLiteral("備考"));
    EXPECT_EQ(back.txt入金日付, QDate(2005, 6, 30));
    EXPECT_TRUE(back.Chk顧客クイック);
    EXPECT_EQ(back.txt入金, QStringLiteral("700"));
    EXPECT_EQ(back.lines[0].商品名, QStringLiteral("A"));
    EXPECT_EQ(back.lines[0].数量, Money::fromRaw(25000));
    EXPECT_EQ(back.lines[0].単価, yen(400));
    EXPECT_EQ(back.lines[0].単位, QStringLiteral("本"));
    EXPECT_EQ(back.lines[1].商品名, QStringLiteral("B"));
    EXPECT_TRUE(back.lines[1].非課税);
    EXPECT_EQ(back.lines[1].数量, yen(3));
    // Only two lines were stored, so the third stays without a product.
    EXPECT_TRUE(back.lines[2].商品名.isNull());
    // The tax box holds the recomputed tax: only the taxable line at 5 %.
    EXPECT_EQ(back.txt税計, QStringLiteral("50"));
    // 1,000 + 500 + tax 50 = 1,550; the payment of 700 is not taken off the total.
    EXPECT_EQ(back.txt合計, QStringLiteral("1550"));
    EXPECT_TRUE(ctx.CurrentCustomer.Found);
    EXPECT_EQ(ctx.CurrentCustomer.住所1, QStringLiteral("住所"));
    EXPECT_TRUE(ctx.handover.HandoverSlipNo.isEmpty());
    EXPECT_TRUE(ledgerConsistent(ctx));
}

TEST(ReadBack, missing_and_calendar_numbers_fill_nothing_and_defaults_fill_empty_tax_fields) {
    TestContext t;
    auto& ctx = t.ctx();
    // These differ from the values makeSlip uses, so finding them in a slip shows they came from
    // the settings.
    t->settings.TaxModeSetting = QStringLiteral("内税");
    t->settings.TaxTimingSetting = QStringLiteral("請求書");
    t->settings.TaxRoundingSetting = QStringLiteral("四捨五入");
    // Three headers without product lines: 5 belongs to the calendar, 6 has empty tax fields, and
    // 7 will get a payment row only.
    ASSERT_TRUE(
        ctx.DataDb.exec(QStringLiteral("INSERT INTO \"顧客元帳ヘッダ\" (\"伝票番号\", "
                                       "\"入力伝票\", \"名称\") VALUES (5, 'C', 'カレンダー客'), "
                                       "(6, 'U', '客'), (7, 'U', '入金だけ')")));
    ASSERT_TRUE(
        ctx.DataDb.exec(QStringLiteral("UPDATE \"顧客元帳ヘッダ\" SET \"税区分\" = '', "
                                       "\"クイック\" = NULL WHERE \"伝票番号\" = 6")));
    insertRow(ctx, {.billName = QStringLiteral("入金だけ"),
                    .at = QDateTime(kDay, QTime(8, 30)),
                    .slip = 7,
                    .kind = 7,
                    .line = 1,
                    .paid = yen(300)});

    ctx.handover.HandoverSlipNo = QStringLiteral("99");
    // Neither number may fill the slip: the customer stays empty and the remark typed before the
    // read stays.
    for (const char* number : {"99", "5"}) {
        SCOPED_TRACE(number);
        SalesSlip s = numbered(QString::fromLatin1(number));
        s.txt備考 = QStringLiteral("前の備考");
        const auto outcome = slip::Read売上伝票(ctx, s);
        EXPECT_EQ(outcome,
                  QByteArray(number) == "5" ? ReadOutcome::CalendarSlip : ReadOutcome::NotFound);
        EXPECT_TRUE(s.cmb顧客名.isEmpty());
        EXPECT_EQ(s.txt備考, QStringLiteral("前の備考"));
    }
    // Still set although its own number 99 was tried, because that read found nothing.
    EXPECT_EQ(ctx.handover.HandoverSlipNo, QStringLiteral("99"));

    SalesSlip six = numbered(QStringLiteral("6"));
    // The two leftovers are treated differently: a NULL flag clears the check box, while a remark
    // missing from the header leaves the text in the box.
    six.Chk顧客クイック = true;
    six.txt備考 = QStringLiteral("前の備考");
    ASSERT_EQ(slip::Read売上伝票(ctx, six), ReadOutcome::Read);
    EXPECT_EQ(six.cmb税区分, QStringLiteral("内税"));
    EXPECT_EQ(six.cmb税処理, QStringLiteral("請求書"));
    EXPECT_EQ(six.cmb税端数, QStringLiteral("四捨五入"));
    EXPECT_FALSE(six.Chk顧客クイック);
    EXPECT_EQ(six.txt備考, QStringLiteral("前の備考"));

    SalesSlip seven = numbered(QStringLiteral("7"));
    ASSERT_EQ(slip::Read売上伝票(ctx, seven), ReadOutcome::Read);
    // The header was inserted without a date, so date and time come from the payment row at 8:30,
    // written out with seconds.
    EXPECT_EQ(seven.txt日付, kDay);
    EXPECT_EQ(seven.txtTime, QStringLiteral("08:30:00"));
    EXPECT_EQ(seven.txt入金, QStringLiteral("300"));
    EXPECT_TRUE(seven.lines[0].商品名.isNull());
}

// A stored row that cannot be read makes the read a failure: the screen does not take the lines
// read so far as the stored slip, so no registration replaces it by part of it.
TEST(ReadBack, a_slip_whose_rows_cannot_be_read_whole_is_not_read_back) {
    TestContext t;
    auto& ctx = t.ctx();
    auto s = makeSlip(QStringLiteral("42"), kDay, QStringLiteral("10:15:30"),
                      QStringLiteral("山田"), {{u"A", 1000}, {u"B", 500}});
    ASSERT_EQ(slip::Entry売上伝票(ctx, s), slip::RegisterOutcome::Registered);
    // Checked while the rows are still readable; one of them is damaged next.
    EXPECT_TRUE(ledgerConsistent(ctx));
    const auto second = ctx.DataDb.scalar(
        QStringLiteral("SELECT rowid FROM \"顧客元帳\" WHERE \"伝票番号\" = 42 AND "
                       "\"商品名\" = 'B'"));
    ASSERT_TRUE(second);
    // Damages the second line only, so line A could still be read and a partial result would be
    // possible.
    makeRowUnreadable(ctx.DataDb, QStringLiteral("顧客元帳"), second->toLongLong());

    SalesSlip back = numbered(QStringLiteral("42"));
    EXPECT_EQ(slip::Read売上伝票(ctx, back), ReadOutcome::Failed);
    // Without this number registration refuses to replace stored slip 42, so a failed read cannot
    // lead to an overwrite.
    EXPECT_FALSE(back.readBackNumber);
}
