/*
 * Checks how registering a sales slip through Entry売上伝票 also feeds the master tables for
 * customers, products, remarks and code lists, and how the separate remark entry Entry売伝備考
 * behaves. The registration tests build a slip, register it, flip switches in the context's
 * settings between registrations, and read the stored rows back with plain SQL. Because the
 * database carries over from one registration to the next inside a test, the order of the steps
 * matters: later expectations build on rows and counts left by earlier ones. The remark test
 * replaces the message sink with a scripted one, so that the confirmation can be refused and the
 * shown texts compared.
 */
#include "slip/slipautoentry.h"

#include <gtest/gtest.h>

#include "ledgerfixture.h"
#include "platform/db/query.h"
#include "slip/slipregistration.h"
#include "support/ledgercheck.h"
#include "support/scriptedmessagesink.h"
#include "support/testcontext.h"

using namespace rivo;
using namespace rivo::test;
using slip::Entry売上伝票;
using slip::RegisterOutcome;

namespace {

const QDate kDay(2005, 6, 10);

// Returns the columns of the first result row only, or an empty list when nothing matches. Callers
// that index the result directly therefore need a row to exist; a query that could match several
// rows needs a WHERE clause that singles one out.
QVariantList rowOf(core::Context& ctx, const QString& sql, const QVariantList& params = {}) {
    db::Query q = ctx.DataDb.query(sql, params);
    QVariantList values;
    if (q.next())
        for (int i = 0; i < q.fieldCount(); ++i) values << q.value(i);
    return values;
}

}  // namespace

TEST(SlipAutoEntry, customer_is_stored_from_the_customer_block_only_when_switched_on) {
    TestContext t;
    auto& ctx = t.ctx();
    ASSERT_TRUE(
        ctx.DataDb.exec(QStringLiteral("INSERT INTO \"顧客マスタ\" (\"名称\", \"グループ名\", "
                                       "\"印刷名称\", \"住所1\", \"クイック\") "
                                       "VALUES ('山田商店', '', '山田様', '旧住所', 1)")));
    auto s = makeSlip(QStringLiteral("1"), kDay, QStringLiteral("09:00"),
                      QStringLiteral("山田商店"), {{u"A", 10}});
    s.txt住所1 = QStringLiteral("新住所");
    s.txt締日 = QStringLiteral("20");
    s.cmb敬称 = QStringLiteral("御中");
    ASSERT_EQ(Entry売上伝票(ctx, s), RegisterOutcome::Registered);
    EXPECT_EQ(rowOf(ctx, QStringLiteral("SELECT \"住所1\" FROM \"顧客マスタ\""))[0].toString(),
              QStringLiteral("旧住所"));

    // The same slip is registered again with the switch on, so the switch alone accounts for the
    // changed customer row.
    t->settings.AutoEntryCustomer = true;
    ASSERT_EQ(Entry売上伝票(ctx, s), RegisterOutcome::Registered);
    const auto known = rowOf(
        ctx, QStringLiteral("SELECT \"住所1\", \"印刷名称\", \"クイック\", \"締日\", "
                            "\"敬称\", \"請求先名\", \"請求先グループ名\" FROM \"顧客マスタ\""));
    // The address is overwritten, while the print name, which the slip does not set here,
    // survives. The quick flag drops from 1 to 0, the closing day text "20" is stored as the
    // number 20, and the billing name falls back to the customer's own name because the slip gives
    // none.
    EXPECT_EQ(known, (QVariantList{QStringLiteral("新住所"), QStringLiteral("山田様"), 0, 20,
                                   QStringLiteral("御中"), QStringLiteral("山田商店"),
                                   QStringLiteral("")}));

    // This customer is not in the master yet, so registration has to insert a row, here with an
    // explicit billing name and group.
    auto other = makeSlip(QStringLiteral("2"), kDay, QStringLiteral("09:00"),
                          QStringLiteral("鈴木"), {{u"A", 10}});
    other.txt請求先 = QStringLiteral("鈴木本社");
    other.txt請求先グループ名 = QStringLiteral("本社G");
    ASSERT_EQ(Entry売上伝票(ctx, other), RegisterOutcome::Registered);
    const auto added = rowOf(
        ctx, QStringLiteral("SELECT \"グループ名\", \"締日\", \"請求先名\", "
                            "\"請求先グループ名\" FROM \"顧客マスタ\" WHERE \"名称\" = '鈴木'"));
    ASSERT_EQ(added.size(), 4);
    EXPECT_EQ(added[0], QVariant(QStringLiteral("")));
    EXPECT_EQ(added[1], QVariant(0));  // an empty closing-day box is month end, never Null
    EXPECT_EQ(added[2].toString(), QStringLiteral("鈴木本社"));
    EXPECT_EQ(added[3].toString(), QStringLiteral("本社G"));
    EXPECT_TRUE(ledgerConsistent(ctx));
}

TEST(SlipAutoEntry, priced_products_are_stored_by_trimmed_name_last_line_wins) {
    TestContext t;
    auto& ctx = t.ctx();
    ASSERT_TRUE(ctx.DataDb.exec(QStringLiteral(
        "INSERT INTO \"商品マスタ\" (\"名称\", \"単位\", \"単価\", \"非課税\", \"クイック\") "
        "VALUES ('牛乳', '本', 90, 1, 1)")));
    // Milk appears twice, first padded with spaces and then without, to show that both match the
    // one existing row. The fourth item starts blank and is turned into the discount line below.
    // 無価格 gets no unit price, only what makeSlip gives it.
    auto s = makeSlip(
        QStringLiteral("1"), kDay, QStringLiteral("09:00"), QStringLiteral("山田"),
        {{u" 牛乳 ", 100}, {u"新パン", 120}, {u"無価格", 5}, {nullptr, 0}, {u"牛乳", 110}});
    s.lines[0].単価 = yen(100);
    s.lines[1].単価 = yen(120);
    s.lines[1].単位 = QStringLiteral("袋");
    s.lines[1].商品区分 = QStringLiteral("パン類");
    s.lines[4].単価 = yen(110);
    // A discount line of a new name: stored with the line's flags, off ones as False.
    s.lines[3].商品名 = QStringLiteral("値引き");
    s.lines[3].数量 = Money::fromYen(1);
    s.lines[3].単価 = yen(-100);
    s.lines[3].金額 = yen(-100);
    s.lines[3].クイック = true;
    t->settings.AutoEntryProduct = true;
    ASSERT_EQ(Entry売上伝票(ctx, s), RegisterOutcome::Registered);
    // One existing row plus 新パン and 値引き makes 3; 無価格 is left out because it has no unit price.
    EXPECT_EQ(countRows(ctx, QStringLiteral("商品マスタ")), 3);
    EXPECT_EQ(rowOf(ctx, QStringLiteral("SELECT \"単価\", \"非課税\", \"クイック\" FROM "
                                        "\"商品マスタ\" WHERE \"名称\" = '値引き'")),
              (QVariantList{-100, 0, 1}));
    // The price goes from 90 to 110, taken from the last milk line rather than the 100 of the
    // first. The unit 本 is cleared since the milk lines carry none, but the two flags of the
    // existing row stay 1 although the lines do not set them.
    EXPECT_EQ(rowOf(ctx, QStringLiteral("SELECT \"単価\", \"単位\", \"非課税\", \"クイック\" FROM "
                                        "\"商品マスタ\" WHERE \"名称\" = '牛乳'")),
              (QVariantList{110, QVariant(), 1, 1}));
    const auto added =
        rowOf(ctx, QStringLiteral("SELECT \"単価\", \"単位\", \"商品区分\", \"ふりがな\" "
                                  "FROM \"商品マスタ\" WHERE \"名称\" = '新パン'"));
    ASSERT_EQ(added.size(), 4);
    EXPECT_EQ(added[0].toInt(), 120);
    EXPECT_EQ(added[1].toString(), QStringLiteral("袋"));
    EXPECT_EQ(added[2].toString(), QStringLiteral("パン類"));
    // The slip has no reading for the product, so the column stays Null.
    EXPECT_FALSE(added[3].isValid());
    EXPECT_TRUE(ledgerConsistent(ctx));
}

TEST(SlipAutoEntry, remark_counts_up_only_when_known_and_code_lists_fill_the_first_free_slot) {
    TestContext t;
    auto& ctx = t.ctx();
    ASSERT_TRUE(ctx.DataDb.exec(
        QStringLiteral("INSERT INTO \"売伝備考\" (\"sname\", \"Cnt\") VALUES ('毎度あり', 4)")));
    // Each list gets slots 01 to 03, with the first taken and the other two free, a free slot
    // being a row whose sname is Null.
    for (const char* kind : {"グループ名", "商品区分"})
        for (int slot = 1; slot <= 3; ++slot)
            ASSERT_TRUE(ctx.DataDb.exec(
                QStringLiteral("INSERT INTO \"コードマスタ\" (\"kcode\", \"code\", \"sname\") "
                               "VALUES (?, ?, ?)"),
                {QString::fromUtf8(kind), QStringLiteral("%1").arg(slot, 2, 10, QLatin1Char('0')),
                 slot == 1 ? QVariant(QStringLiteral("既存")) : QVariant()}));
    t->settings.AutoEntryGroup = true;
    auto s = makeSlip(QStringLiteral("1"), kDay, QStringLiteral("09:00"), QStringLiteral("山田"),
                      {{u"A", 10}, {u"B", 20}});
    s.txt備考 = QStringLiteral("毎度あり");
    s.cmbグループ名 = QStringLiteral("東地区");
    s.lines[0].商品区分 = QStringLiteral("乳製品");
    ASSERT_EQ(Entry売上伝票(ctx, s), RegisterOutcome::Registered);
    ASSERT_EQ(Entry売上伝票(ctx, s), RegisterOutcome::Registered);
    // Two registrations with a known remark take the count from 4 to 6.
    EXPECT_EQ(rowOf(ctx, QStringLiteral("SELECT \"Cnt\" FROM \"売伝備考\""))[0].toInt(), 6);
    s.txt備考 = QStringLiteral("新しい備考");
    ASSERT_EQ(Entry売上伝票(ctx, s), RegisterOutcome::Registered);
    // An unknown remark is not added by registration, so the single seeded row remains.
    EXPECT_EQ(countRows(ctx, QStringLiteral("売伝備考")), 1);

    // Uses value(0) instead of [0] so that a name without a slot gives an empty string rather than
    // an out-of-range access.
    auto slotOf = [&](const QString& kind, const QString& value) {
        return rowOf(ctx,
                     QStringLiteral("SELECT \"code\" FROM \"コードマスタ\" WHERE \"kcode\" = ? AND "
                                    "\"sname\" = ?"),
                     {kind, value})
            .value(0)
            .toString();
    };
    EXPECT_EQ(slotOf(QStringLiteral("グループ名"), QStringLiteral("東地区")), QStringLiteral("02"));
    // Product classes follow their own switch, which is off.
    EXPECT_EQ(slotOf(QStringLiteral("商品区分"), QStringLiteral("乳製品")), QString());
    t->settings.AutoEntryProductClass = true;
    ASSERT_EQ(Entry売上伝票(ctx, s), RegisterOutcome::Registered);
    EXPECT_EQ(slotOf(QStringLiteral("商品区分"), QStringLiteral("乳製品")), QStringLiteral("02"));
    // Of the four free slots, each list has used one, leaving both 03 slots. Registering the same
    // group name repeatedly must not take another slot, nor may the second line's empty product
    // class.
    EXPECT_EQ(countRows(ctx, QStringLiteral("コードマスタ"), QStringLiteral("\"sname\" IS NULL")),
              2);
    EXPECT_TRUE(ledgerConsistent(ctx));
}

TEST(SlipAutoEntry, remark_button_asks_then_adds_or_counts_the_remark) {
    TestContext t;
    ScriptedMessageSink sink;
    t->messages = &sink;
    auto& ctx = t.ctx();
    slip::SalesSlip s;
    // An empty remark is turned down before any question is shown.
    EXPECT_FALSE(slip::Entry売伝備考(ctx, s));
    EXPECT_TRUE(sink.shown.isEmpty());

    s.txt備考 = QStringLiteral("毎度あり");
    sink.answer(false);
    EXPECT_FALSE(slip::Entry売伝備考(ctx, s));
    EXPECT_EQ(countRows(ctx, QStringLiteral("売伝備考")), 0);
    // Unlike slip registration, this call adds an unknown remark. The first accepted call creates
    // the row and the second raises its count to 2.
    EXPECT_TRUE(slip::Entry売伝備考(ctx, s));
    EXPECT_TRUE(slip::Entry売伝備考(ctx, s));
    EXPECT_EQ(rowOf(ctx, QStringLiteral("SELECT \"Cnt\" FROM \"売伝備考\""))[0].toInt(), 2);
    // The refused call shows just the question, and the two accepted calls show a question and a
    // notice each: 1 + 2 + 2 = 5. Indexes 1 and 2 are thus the messages of the first accepted
    // call.
    ASSERT_EQ(sink.shown.size(), 5);
    EXPECT_EQ(sink.shown[1].text, QStringLiteral(" 売上伝票の備考 を登録します。よろしいですか"));
    EXPECT_EQ(sink.shown[2].text, QStringLiteral("データ  売上伝票の備考  を登録しました。"));
}
