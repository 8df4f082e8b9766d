/*
 * Tests the path of a sales slip line: inserting lines into the work table, listing and seeking
 * products of the master, applying the rules of an edited cell, and copying a product into a line
 * from the lookup or from the detail data. The fixture holds one TestContext per test, whose data
 * database has the product master and whose work database has the slip lines and the product list.
 * Line and list tests change and read these tables, while the cell rules work on a SlipLine in
 * memory and take rounding and zero display from the settings.
 */
#include <gtest/gtest.h>

#include "core/context.h"
#include "lookup/common/productchoice.h"
#include "masters/productdetail.h"
#include "masters/productnames.h"
#include "platform/db/query.h"
#include "slip/salesslip.h"
#include "slip/slipcellrules.h"
#include "slip/sliplineops.h"
#include "slip/sliplinetable.h"
#include "slip/slipproductdetail.h"
#include "slip/slipworktables.h"
#include "support/testcontext.h"

namespace rivo::slip {
namespace {

QString u(const char* s) { return QString::fromUtf8(s); }
// Dereferences the parse result unchecked, so pass only text that is a valid number.
Money m(const char* s) { return *Money::parse(QString::fromUtf8(s)); }

// Arguments left out or given as an invalid QVariant are stored as NULL, which several tests use
// for a missing reading, unit or price.
void addProduct(core::Context& ctx, const QVariant& name, const QVariant& kana,
                const QVariant& unit = {}, const QVariant& price = {}, bool quick = false,
                const QVariant& cls = {}, bool exempt = false) {
    ASSERT_TRUE(ctx.DataDb.exec(
        u("INSERT INTO \"商品マスタ\" (\"名称\", \"ふりがな\", \"単位\", \"単価\", \"クイック\", "
          "\"商品区分\", \"非課税\") VALUES (?, ?, ?, ?, ?, ?, ?)"),
        {name, kana, unit, price, quick ? 1 : 0, cls, exempt ? 1 : 0}));
}

class SlipLines : public ::testing::Test {
protected:
    // Creates the tables only. A test that needs the hundred blank lines calls ClearSlipLines
    // itself.
    void SetUp() override { ASSERT_TRUE(EnsureSlipWorkTables(t->WorkDb)); }
    core::Context& ctx() { return t.ctx(); }

    // Names of the work lines in order; "-" for a line without product.
    QStringList names() {
        QStringList out;
        const QList<SlipLine> lines = ReadSlipLines(t->WorkDb).value();
        for (const SlipLine& l : lines) out << (l.商品名.isNull() ? u("-") : l.商品名);
        return out;
    }
    QList<int> numbers() {
        QList<int> out;
        const QList<SlipLine> lines = ReadSlipLines(t->WorkDb).value();
        for (const SlipLine& l : lines) out << l.行番号;
        return out;
    }
    // Updates an existing line and does not add one, so the line number must already be in the
    // table. An empty product is stored as an empty string, not as NULL.
    void name(int lineNo, const char* product) {
        ASSERT_TRUE(
            t->WorkDb.exec(u("UPDATE \"w売伝明細\" SET \"商品名\" = ? WHERE \"行番号\" = ?"),
                           {u(product), lineNo}));
    }

    test::TestContext t;
};

TEST_F(SlipLines, insert_renumbers_and_keeps_one_hundred_lines) {
    ASSERT_TRUE(ClearSlipLines(t->WorkDb));
    const char* five[] = {"A", "B", "C", "D", "E"};
    for (int i = 0; i < 5; ++i) name(i + 1, five[i]);
    ASSERT_EQ(InsertLine(ctx(), 3), InsertOutcome::Inserted);
    const QStringList got = names();
    ASSERT_EQ(got.size(), 100);
    EXPECT_EQ(got.mid(0, 7), (QStringList{"A", "B", "-", "C", "D", "E", "-"}));
    QList<int> expected;
    for (int i = 1; i <= 100; ++i) expected << i;
    EXPECT_EQ(numbers(), expected);
}

TEST_F(SlipLines, deleted_line_leaves_a_gap_that_an_insert_closes) {
    ASSERT_TRUE(ClearSlipLines(t->WorkDb));
    ASSERT_TRUE(t->WorkDb.exec(u("DELETE FROM \"w売伝明細\" WHERE \"行番号\" = 5")));
    ASSERT_EQ(numbers().size(), 99);
    // Deleting does not renumber: index 4, the fifth line, now carries number 6.
    EXPECT_EQ(numbers()[4], 6);
    // With 99 lines there is room for one more, so the insert brings the count back to 100 and the
    // last number is 100 again.
    ASSERT_EQ(InsertLine(ctx(), 2), InsertOutcome::Inserted);
    EXPECT_EQ(numbers().size(), 100);
    EXPECT_EQ(numbers().last(), 100);
}

TEST_F(SlipLines, insert_refuses_when_the_last_line_would_be_dropped) {
    ASSERT_TRUE(ClearSlipLines(t->WorkDb));
    name(1, "A");
    name(100, "LAST");
    EXPECT_EQ(InsertLine(ctx(), 1), InsertOutcome::Full);
    ASSERT_EQ(t.messages().shown.size(), 1);
    EXPECT_EQ(t.messages().shown[0].kind, u("メッセージ"));
    const QStringList got = names();
    EXPECT_EQ(got.first(), u("A"));
    EXPECT_EQ(got.last(), u("LAST"));
    EXPECT_EQ(got.size(), 100);

    // An amount alone on the last line is kept just as well.
    name(100, "");
    ASSERT_TRUE(
        t->WorkDb.exec(u("UPDATE \"w売伝明細\" SET \"商品名\" = NULL, \"金額\" = 5 "
                         "WHERE \"行番号\" = 100")));
    EXPECT_EQ(InsertLine(ctx(), 1), InsertOutcome::Full);
}

TEST_F(SlipLines, product_list_in_reading_order_all_or_quick) {
    addProduct(ctx(), u("さくら"), u("さくら"), u("本"), 300, true);
    addProduct(ctx(), u("あおい"), u("あおい"), u("個"), 100);
    // The NULL reading sorts before any text in SQLite, so 無印 is expected first although it was
    // added last.
    addProduct(ctx(), u("無印"), QVariant(), u("袋"), 50, true);
    auto listed = [&] {
        QStringList out;
        db::Query q =
            t->WorkDb.query(u("SELECT \"名称\", \"単位\", \"単価\" FROM \"w売伝商品\" "
                              "ORDER BY rowid"));
        while (q.next())
            out << q.value(0).toString() + u("/") + q.value(1).toString() + u("/") +
                       q.value(2).toString();
        return out;
    };
    ASSERT_TRUE(masters::Read商品名(ctx(), u("すべて")));
    EXPECT_EQ(listed(), (QStringList{u("無印/袋/50"), u("あおい/個/100"), u("さくら/本/300")}));
    // The second read must replace the rows of the first: あおい is not quick and has to disappear
    // from the work table.
    ASSERT_TRUE(masters::Read商品名(ctx(), u("クイック")));
    EXPECT_EQ(listed(), (QStringList{u("無印/袋/50"), u("さくら/本/300")}));
}

TEST_F(SlipLines, seek_by_name_never_keeps_an_earlier_result) {
    addProduct(ctx(), u("牛乳"), u("ぎゅうにゅう"), u("本"), 180, true, u("乳製品"), true);
    addProduct(ctx(), u("卵"), QVariant(), QVariant(), QVariant());
    // The same record serves every seek as input and output, so a field the next product lacks
    // must be reset, or it would keep the value of the product before.
    core::SeekProductRecord& seek = t->handover.SeekProduct;
    seek.名称 = u("牛乳");
    masters::Seek商品with商品名(ctx());
    EXPECT_EQ(seek.単位, u("本"));
    EXPECT_EQ(seek.単価, Money::fromYen(180));
    EXPECT_TRUE(seek.非課税 && seek.クイック);

    // 卵 has NULL for reading, unit and price, so the 本, 180 and flags of 牛乳 must give way to empty
    // values.
    seek.名称 = u("卵");
    masters::Seek商品with商品名(ctx());
    EXPECT_TRUE(seek.単位.isEmpty());
    EXPECT_TRUE(seek.ふりがな.isNull());
    EXPECT_TRUE(seek.単価.isZero());
    EXPECT_FALSE(seek.非課税 || seek.クイック);

    seek.名称 = u("未登録");
    masters::Seek商品with商品名(ctx());
    EXPECT_EQ(seek.商品区分, u(""));
    // A null QString also equals an empty one, so the comparison above cannot tell them apart; an
    // unregistered name must give an empty string that is not null.
    EXPECT_FALSE(seek.商品区分.isNull());
}

TEST_F(SlipLines, typed_name_fills_the_line_and_keeps_quantity_and_amount) {
    addProduct(ctx(), u("牛乳"), u("ぎゅうにゅう"), u("本"), 180, true, u("乳製品"));
    addProduct(ctx(), u("試供品"), u("しきょうひん"), u("個"), 0);
    SlipLine line;
    // The blanks around the name do not stop the master from being found, yet the line keeps the
    // text as typed.
    line.商品名 = u(" 牛乳 ");
    line.数量 = Money::fromYen(2);
    line.金額 = Money::fromYen(999);
    ASSERT_FALSE(ApplyCellRules(ctx(), line, LineColumn::商品名));  // not refused
    EXPECT_EQ(line.商品名, u(" 牛乳 "));
    EXPECT_EQ(line.商品区分, u("乳製品"));
    EXPECT_EQ(line.単価, Money::fromYen(180));
    EXPECT_EQ(line.ふりがな, u("ぎゅうにゅう"));
    EXPECT_TRUE(line.クイック);
    // 2 x 180 would be 360, but editing the name does not recompute the amount, so the typed 999
    // stays.
    EXPECT_EQ(line.金額, Money::fromYen(999));

    line.商品名 = u("試供品");
    ASSERT_FALSE(ApplyCellRules(ctx(), line, LineColumn::商品名));  // not refused
    EXPECT_FALSE(line.単価.has_value());  // a master price of 0 leaves the cell empty

    // A name the master does not know clears the fields taken from the product before; the
    // quantity is not one of them and stays.
    line.商品名 = u("知らない品");
    ASSERT_FALSE(ApplyCellRules(ctx(), line, LineColumn::商品名));  // not refused
    EXPECT_TRUE(line.単位.isEmpty() && line.ふりがな.isEmpty());
    EXPECT_FALSE(line.単価 || line.非課税 || line.クイック);
    EXPECT_EQ(line.数量, Money::fromYen(2));
}

// One edit of a number cell: quantity, price and amount are the cells before the rules run, column
// is the edited one, and the want fields are the cells afterwards. keepCursor is the expected
// return value, true when the entry is refused.
struct CellCase {
    const char* what;
    LineColumn column;
    const char* quantity;  // nullptr: empty cell
    const char* price;
    const char* amount;
    const char* rounding;
    bool showZero;
    bool keepCursor;
    const char* wantQuantity;
    const char* wantPrice;
    const char* wantAmount;
};

TEST_F(SlipLines, number_cells_limits_amount_rounding_and_zero_display) {
    // 2.5 x 333 is 832.5, which gives 833 rounded half up or up and 832 rounded down; -832.5 down
    // gives -832, toward zero. A value beyond its limit empties its own cell and the amount. In
    // "product beyond" both factors are within their limits but the product 99999899000001 exceeds
    // 9999999999, so only the amount is emptied. A hidden zero quantity or price still counts: 0 x
    // 100 writes amount 0, while a zero typed as the amount itself is emptied.
    const CellCase cases[] = {
        {"qty x price", LineColumn::数量, "3", "1250", nullptr, "切り捨て", false, false, "3",
         "1250", "3750"},
        {"half up", LineColumn::単価, "2.5", "333", nullptr, "四捨五入", false, false, "2.5", "333",
         "833"},
        {"down", LineColumn::単価, "2.5", "333", nullptr, "切り捨て", false, false, "2.5", "333",
         "832"},
        {"up", LineColumn::数量, "2.5", "333", nullptr, "切り上げ", false, false, "2.5", "333",
         "833"},
        {"negative down", LineColumn::数量, "-2.5", "333", nullptr, "切り捨て", false, false,
         "-2.5", "333", "-832"},
        {"qty at limit", LineColumn::数量, "999999.99", "1", nullptr, "切り捨て", false, false,
         "999999.99", "1", "999999"},
        {"qty beyond", LineColumn::数量, "1000000", "1", "5", "切り捨て", false, true, nullptr, "1",
         nullptr},
        {"qty below", LineColumn::数量, "-1000000", "1", "5", "切り捨て", false, true, nullptr, "1",
         nullptr},
        {"price at limit", LineColumn::単価, "1", "99999999.99", nullptr, "切り捨て", false, false,
         "1", "99999999.99", "99999999"},
        {"price beyond", LineColumn::単価, "1", "100000000", nullptr, "切り捨て", false, true, "1",
         nullptr, nullptr},
        {"product beyond", LineColumn::単価, "999999", "99999999", "7", "切り捨て", false, true,
         "999999", "99999999", nullptr},
        {"no price", LineColumn::数量, "4", nullptr, "7", "切り捨て", false, false, "4", nullptr,
         nullptr},
        {"zero qty hidden", LineColumn::数量, "0", "100", nullptr, "切り捨て", false, false,
         nullptr, "100", "0"},
        {"zero qty shown", LineColumn::数量, "0", "100", nullptr, "切り捨て", true, false, "0",
         "100", "0"},
        {"zero price hidden", LineColumn::単価, "3", "0", nullptr, "切り捨て", false, false, "3",
         nullptr, "0"},
        {"amount at limit", LineColumn::金額, "1", "1", "9999999999", "切り捨て", false, false, "1",
         "1", "9999999999"},
        {"amount beyond", LineColumn::金額, "1", "1", "10000000000", "切り捨て", false, true, "1",
         "1", nullptr},
        {"amount below", LineColumn::金額, "1", "1", "-10000000000", "切り捨て", false, true, "1",
         "1", nullptr},
        {"typed amount kept", LineColumn::金額, "3", "100", "250", "切り捨て", false, false, "3",
         "100", "250"},
        {"zero amount hidden", LineColumn::金額, "3", "100", "0", "切り捨て", false, false, "3",
         "100", nullptr},
        {"zero amount shown", LineColumn::金額, "3", "100", "0", "切り捨て", true, false, "3",
         "100", "0"},
    };
    auto opt = [](const char* s) { return s ? std::optional<Money>(m(s)) : std::nullopt; };
    for (const CellCase& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one context, so both settings are written for each case and none
        // inherits them from the case before.
        t->settings.LineRoundingSetting = u(c.rounding);
        t->settings.ShowZeroQtyPrice = c.showZero;
        SlipLine line;
        line.数量 = opt(c.quantity);
        line.単価 = opt(c.price);
        line.金額 = opt(c.amount);
        EXPECT_EQ(ApplyCellRules(ctx(), line, c.column), c.keepCursor);
        EXPECT_EQ(line.数量, opt(c.wantQuantity));
        EXPECT_EQ(line.単価, opt(c.wantPrice));
        EXPECT_EQ(line.金額, opt(c.wantAmount));
    }
}

TEST_F(SlipLines, number_cells_take_numbers_only) {
    // Columns 4 to 6 are the number columns, and 1 and 7 are the neighbours checked as text. Digit
    // grouping as in "1,250" is accepted, while letters, empty text and an invalid QVariant give
    // no number.
    EXPECT_TRUE(isNumberColumn(4) && isNumberColumn(5) && isNumberColumn(6));
    EXPECT_FALSE(isNumberColumn(1) || isNumberColumn(7));
    EXPECT_EQ(cellNumber(u("1,250")), Money::fromYen(1250));
    EXPECT_EQ(cellNumber(u("2.5")), m("2.5"));
    EXPECT_FALSE(cellNumber(u("abc")));
    EXPECT_FALSE(cellNumber(u("")));
    EXPECT_FALSE(cellNumber(QVariant()));
}

TEST_F(SlipLines, lookup_choice_replaces_the_product_and_recomputes_a_quantity_line) {
    t->settings.LineRoundingSetting = u("切り捨て");
    const lookup::ProductChoice choice{u("バター"), u("乳製品"), u("箱"), Money::fromYen(450),
                                       true,        u("ばたー"), true};
    SlipLine line;
    line.商品名 = u("牛乳");
    line.単価 = Money::fromYen(180);
    line.数量 = Money::fromYen(2);
    line.金額 = Money::fromYen(360);
    FillLineFromChoice(t->settings, line, choice);
    EXPECT_EQ(line.商品名, u("バター"));
    EXPECT_EQ(line.単位, u("箱"));
    EXPECT_EQ(line.ふりがな, u("ばたー"));
    EXPECT_TRUE(line.非課税 && line.クイック);
    // The new price meets the kept quantity: 2 x 450 = 900 replaces the old 360.
    EXPECT_EQ(line.金額, Money::fromYen(900));

    // Without a quantity there is nothing to multiply, so the amount already in the line must
    // survive the choice.
    SlipLine noQuantity;
    noQuantity.金額 = Money::fromYen(77);
    FillLineFromChoice(t->settings, noQuantity, choice);
    EXPECT_EQ(noQuantity.金額, Money::fromYen(77));
}

TEST_F(SlipLines, product_detail_registers_by_exact_name_and_copies_into_a_line) {
    addProduct(ctx(), u("牛乳"), u("ぎゅうにゅう"), u("本"), 180, true, u("乳製品"), true);
    masters::ProductDetail d{u("牛乳"),   u("飲料"), u("パック"), std::nullopt,
                             u("みるく"), false,     false};
    // The name matches the stored 牛乳 exactly, so its row is overwritten: the count stays 1, and
    // every field takes the new value, including both flags going from true to false.
    ASSERT_TRUE(masters::Entry商品詳細(ctx(), d));
    db::Query q =
        t->DataDb.query(u("SELECT \"商品区分\", \"単位\", \"単価\", \"ふりがな\", "
                          "\"非課税\", \"クイック\", COUNT(*) FROM \"商品マスタ\""));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), u("飲料"));
    EXPECT_EQ(q.value(1).toString(), u("パック"));
    EXPECT_EQ(q.value(2).toInt(), 0);  // an empty price box registers 0
    EXPECT_EQ(q.value(3).toString(), u("みるく"));
    EXPECT_FALSE(q.value(4).toBool() || q.value(5).toBool());
    EXPECT_EQ(q.value(6).toInt(), 1);

    d.名称 = u("牛乳 ");  // another exact name: a new product
    d.クイック = true;
    ASSERT_TRUE(masters::Entry商品詳細(ctx(), d));
    EXPECT_EQ(t->DataDb.scalar(u("SELECT COUNT(*) FROM \"商品マスタ\""))->toInt(), 2);
    // A detail without a name reports success but adds no product, so the count stays at 2.
    ASSERT_TRUE(masters::Entry商品詳細(ctx(), masters::ProductDetail{}));
    EXPECT_EQ(t->DataDb.scalar(u("SELECT COUNT(*) FROM \"商品マスタ\""))->toInt(), 2);

    SlipLine line;
    line.数量 = Money::fromYen(3);
    line.金額 = Money::fromYen(540);
    d.単価 = Money::fromYen(200);
    CopyProductDetail(d, line);
    EXPECT_EQ(line.商品名, u("牛乳 "));
    EXPECT_EQ(line.単価, Money::fromYen(200));
    EXPECT_TRUE(line.クイック);
    EXPECT_EQ(line.金額, Money::fromYen(540));  // the amount waits for the next edit
    EXPECT_TRUE(line.商品区分 == u("飲料"));

    // A blank line gives a detail whose name is empty but not null, and whose price stays without
    // a value instead of becoming 0.
    const masters::ProductDetail back = ProductDetailOfLine(SlipLine{});
    EXPECT_TRUE(back.名称.isEmpty() && !back.名称.isNull());
    EXPECT_FALSE(back.単価);
}

}  // namespace
}  // namespace rivo::slip
