/*
 * Exercises the product list from reading to registering and deleting. Reading fills the work
 * table w商品マスタ from the master 商品マスタ in a chosen class and order; the tests then edit the work
 * table by SQL, and registering or deleting carries the result back to the master. Both steps ask
 * first, so a test queues its answer before the call when it needs one other than the default. The
 * failure tests check that a step which cannot finish leaves master and list as they were. The
 * last test stores products through the detail panel's function, without the list.
 */
#include "masters/productlist.h"

#include <gtest/gtest.h>

#include "core/context.h"
#include "masters/masterworktables.h"
#include "masters/productdetail.h"
#include "platform/db/query.h"
#include "support/testcontext.h"
#include "support/unreadablerow.h"

namespace rivo::masters {
namespace {

QString u(const char* s) { return QString::fromUtf8(s); }
using Outcome = ProductStepOutcome;

class ProductList : public ::testing::Test {
protected:
    void SetUp() override {
        // The work table has to exist before a test reads the list into it.
        ASSERT_TRUE(EnsureMasterWorkTables(t->WorkDb));
        // name, class, unit, price, reading
        add(u("牛乳"), u("乳製品"), u("本"), 180, u("ぎゅうにゅう"));
        add(u("バター"), u("乳製品"), u("箱"), 450, u("ばたー"));
        add(u("食パン"), u("パン"), u("斤"), 180, u("しょくぱん"));
        add(u("あんパン"), u("パン"), u("個"), 120, u("あんぱん"));
        // The egg has only a name. Its Nulls show where a missing price or reading sorts and that
        // a product without a class is still listed and counted.
        add(u("卵"), QVariant(), QVariant(), QVariant(), QVariant());
    }
    void add(const QVariant& name, const QVariant& cls, const QVariant& unit, const QVariant& price,
             const QVariant& kana) {
        ASSERT_TRUE(t->DataDb.exec(u("INSERT INTO \"商品マスタ\" (\"名称\", \"商品区分\", "
                                     "\"単位\", \"単価\", \"ふりがな\", \"非課税\", \"クイック\") "
                                     "VALUES (?, ?, ?, ?, ?, 0, 0)"),
                                   {name, cls, unit, price, kana}));
    }
    // Names come in rowid order, so for the work table the result shows the order in which the
    // list was filled. Table and condition go into the statement as text, because a table name
    // cannot be bound; the default condition "1" takes all rows.
    QStringList names(db::Database& db, const char* table, const char* where = "1") {
        QStringList out;
        db::Query q = db.query(
            u("SELECT \"名称\" FROM \"%1\" WHERE %2 ORDER BY rowid").arg(u(table), u(where)));
        while (q.next()) out << (q.isNull("名称") ? u("-") : q.value(0).toString());
        return out;
    }
    QStringList listed() { return names(t->WorkDb, "w商品マスタ"); }
    QStringList master() { return names(t->DataDb, "商品マスタ"); }
    // "class/unit/price/reading/exempt/quick" of the master's products of one name.
    QStringList product(const QString& name) {
        // One entry for each row of that name, so comparing with a list of one also proves that no
        // second row was added.
        QStringList out;
        db::Query q = t->DataDb.query(u("SELECT \"商品区分\", \"単位\", \"単価\", \"ふりがな\", "
                                        "\"非課税\", \"クイック\" FROM \"商品マスタ\" "
                                        "WHERE \"名称\" = ? ORDER BY rowid"),
                                      {name});
        while (q.next()) {
            QStringList f;
            // Null shows as "-" and an empty text as nothing between the slashes, which keeps the
            // two apart in the expected strings.
            for (int i = 0; i < 6; ++i)
                f << (q.value(i).isValid() ? q.value(i).toString() : u("-"));
            out << f.join("/");
        }
        return out;
    }
    void work(const QString& sql, const QVariantList& params = {}) {
        ASSERT_TRUE(t->WorkDb.exec(sql, params)) << t->WorkDb.lastError().toStdString();
    }

    test::TestContext t;
};

TEST_F(ProductList, reads_by_class_in_the_four_orders) {
    struct Case {
        const char* order;
        const char* cls;
        QStringList names;
    };
    // An empty or unknown order falls back to the order by name. The egg leads by reading and by
    // price because SQLite sorts Null first. The class "100%'" must simply match nothing: the
    // quote may not break the statement, nor the percent sign act as a wildcard.
    const Case cases[] = {
        {"", "", {u("あんパン"), u("バター"), u("卵"), u("牛乳"), u("食パン")}},
        {"品名", "パン", {u("あんパン"), u("食パン")}},
        {"ふりがな", "", {u("卵"), u("あんパン"), u("牛乳"), u("食パン"), u("バター")}},
        {"単価", "", {u("卵"), u("あんパン"), u("牛乳"), u("食パン"), u("バター")}},
        {"単価+ふりがな", "", {u("卵"), u("あんパン"), u("牛乳"), u("食パン"), u("バター")}},
        {"単価+ふりがな", "乳製品", {u("牛乳"), u("バター")}},
        {"どれでもない", "", {u("あんパン"), u("バター"), u("卵"), u("牛乳"), u("食パン")}},
        {"品名", "100%'", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.order) + " " + c.cls);
        ASSERT_TRUE(Read商品マスタ(t.ctx(), u(c.cls), u(c.order)));
        EXPECT_EQ(listed(), c.names);
    }
    // Equal prices: 単価 breaks the tie by name, 単価+ふりがな by reading.
    add(u("パン粉"), u("パン"), u("袋"), 180, u("ぱんこ"));
    ASSERT_TRUE(Read商品マスタ(t.ctx(), u(""), u("単価")));
    // Position 0 is the egg without a price and 1 is あんパン at 120, so positions 2 to 4 hold the
    // three products at 180. By name the katakana パン粉 comes before the kanji names; by reading ぱんこ
    // comes last.
    EXPECT_EQ(listed().mid(2, 3), (QStringList{u("パン粉"), u("牛乳"), u("食パン")}));
    ASSERT_TRUE(Read商品マスタ(t.ctx(), u(""), u("単価+ふりがな")));
    EXPECT_EQ(listed().mid(2, 3), (QStringList{u("牛乳"), u("食パン"), u("パン粉")}));
}

TEST_F(ProductList, counts_the_named_rows_and_with_a_class_the_whole_master) {
    struct Case {
        const char* cls;
        const char* text;
    };
    // Without a class the text is the plain count. With one it is listed rows over the whole
    // master: two of the five products are in パン, none in 菓子.
    for (const Case c : {Case{"", "5"}, Case{"パン", "2 / 5"}, Case{"菓子", "0 / 5"}}) {
        SCOPED_TRACE(c.cls);
        ASSERT_TRUE(Read商品マスタ(t.ctx(), u(c.cls), u("")));
        EXPECT_EQ(ProductCountText(t.ctx(), u(c.cls)), u(c.text));
    }
    ASSERT_TRUE(AddNewRec商品情報(t.ctx()));
    EXPECT_EQ(ProductCountText(t.ctx(), u("菓子")), u("0 / 5")) << "an empty row is not counted";

    ASSERT_TRUE(t->DataDb.exec(u("DELETE FROM \"商品マスタ\"")));
    ASSERT_TRUE(Read商品マスタ(t.ctx(), u(""), u("")));
    EXPECT_EQ(ProductCountText(t.ctx(), u("")), u("0"));
}

TEST_F(ProductList, registering_changes_by_name_adds_new_names_and_passes_over_nameless_rows) {
    // Only the two products of class パン are in the list now, so registering has to leave the other
    // classes alone.
    ASSERT_TRUE(Read商品マスタ(t.ctx(), u("パン"), u("")));
    // A renamed row, a new row without a name, and two rows of one name: the later in
    // reading order decides.
    work(
        u("UPDATE \"w商品マスタ\" SET \"名称\" = 'あんパン(大)', \"単価\" = 150 "
          "WHERE \"名称\" = 'あんパン'"));
    // This adds the row without a name that registering must pass over.
    ASSERT_TRUE(AddNewRec商品情報(t.ctx()));
    work(
        u("INSERT INTO \"w商品マスタ\" (\"名称\", \"単価\", \"ふりがな\", \"非課税\", "
          "\"クイック\") VALUES ('食パン', 200, 'しょくぱん2', NULL, 1), "
          "('O''Brien 100%', 1, 'おぶらいえん', 1, NULL)"));
    // No answer is queued and the call still goes through, unlike deleting, where the default is
    // No.
    EXPECT_EQ(Entry商品マスタ(t.ctx(), true), Outcome::Done);

    // Rows are matched by name, so the renamed row does not change あんパン but is added as a new
    // product. 食パン is updated in its old place, and the new names follow at the end.
    EXPECT_EQ(master(), (QStringList{u("牛乳"), u("バター"), u("食パン"), u("あんパン"), u("卵"),
                                     u("あんパン(大)"), u("O'Brien 100%")}));
    EXPECT_EQ(product(u("あんパン")), QStringList{u("パン/個/120/あんぱん/0/0")});
    EXPECT_EQ(product(u("あんパン(大)")), QStringList{u("パン/個/150/あんぱん/0/0")});
    // しょくぱん2 sorts after しょくぱん, so the added row decides and replaces the product whole: its
    // missing class and unit become Null, and its Null exempt flag becomes 0.
    EXPECT_EQ(product(u("食パン")), QStringList{u("-/-/200/しょくぱん2/0/1")})
        << "flags are stored as no, never Null";
    EXPECT_EQ(product(u("O'Brien 100%")), QStringList{u("-/-/1/おぶらいえん/1/0")});
    EXPECT_EQ(product(u("牛乳")), QStringList{u("乳製品/本/180/ぎゅうにゅう/0/0")})
        << "a product of another class keeps its values";
    ASSERT_EQ(t.messages().shown.size(), 2);
    EXPECT_EQ(t.messages().shown[1].text, u("データ  商品マスタ を登録しました。"));

    t.messages().answer(false);
    // The edit reaches the work table only. After the refusal the master must still hold 150, not
    // 999.
    work(u("UPDATE \"w商品マスタ\" SET \"単価\" = 999"));
    EXPECT_EQ(Entry商品マスタ(t.ctx(), true), Outcome::Declined);
    EXPECT_EQ(product(u("あんパン(大)")), QStringList{u("パン/個/150/あんぱん/0/0")});
}

TEST_F(ProductList, marked_rows_are_deleted_from_the_master_at_once) {
    ASSERT_TRUE(Read商品マスタ(t.ctx(), u(""), u("")));
    EXPECT_EQ(LineDelete商品マスタ(t.ctx()), Outcome::Nothing);
    EXPECT_TRUE(t.messages().shown.isEmpty()) << "nothing marked, nothing asked";

    // The check column of the work table carries the marks that deleting goes by.
    work(u("UPDATE \"w商品マスタ\" SET \"チェック\" = 1 WHERE \"名称\" IN ('卵', 'バター')"));
    EXPECT_EQ(LineDelete商品マスタ(t.ctx()), Outcome::Declined) << "No is the default";
    EXPECT_EQ(master().size(), 5);
    EXPECT_EQ(listed().size(), 5);

    t.messages().answer(true);
    EXPECT_EQ(LineDelete商品マスタ(t.ctx()), Outcome::Done);
    // The rows leave both tables. The master shows the rest in the order they were added, the list
    // in its order by name.
    EXPECT_EQ(master(), (QStringList{u("牛乳"), u("食パン"), u("あんパン")}));
    EXPECT_EQ(listed(), (QStringList{u("あんパン"), u("牛乳"), u("食パン")}));
}

TEST_F(ProductList, a_statement_failing_midway_changes_nothing) {
    ASSERT_TRUE(Read商品マスタ(t.ctx(), u(""), u("")));
    work(u("UPDATE \"w商品マスタ\" SET \"単価\" = 1, \"チェック\" = 1"));
    // The reading んん sorts behind the others, so the new product comes after the changed ones and
    // its insert fails once they have been handled.
    work(u("INSERT INTO \"w商品マスタ\" (\"名称\", \"ふりがな\") VALUES ('新商品', 'んん')"));
    // Updates of existing products pass and the insert of a new one aborts.
    ASSERT_TRUE(
        t->DataDb.exec(u("CREATE TRIGGER \"no_new\" BEFORE INSERT ON \"商品マスタ\" "
                         "BEGIN SELECT RAISE(ABORT, 'x'); END")));
    // Only 食パン refuses to be deleted, so the other marked rows would be gone if the deletion were
    // not undone as a whole.
    ASSERT_TRUE(
        t->DataDb.exec(u("CREATE TRIGGER \"no_bread\" BEFORE DELETE ON \"商品マスタ\" "
                         "WHEN OLD.\"名称\" = '食パン' BEGIN SELECT RAISE(ABORT, 'x'); END")));
    t.messages().answer(true);
    EXPECT_EQ(Entry商品マスタ(t.ctx(), true), Outcome::Failed);
    t.messages().answer(true);
    EXPECT_EQ(LineDelete商品マスタ(t.ctx()), Outcome::Failed);

    // 180 + 450 + 180 + 120 is 930, and SUM skips the egg's Null. Had the changed prices stayed,
    // the five products would add up to 5.
    EXPECT_EQ(t->DataDb.scalar(u("SELECT SUM(\"単価\") FROM \"商品マスタ\""))->toInt(), 930);
    EXPECT_EQ(master().size(), 5);
    // Five rows read plus the new one added above.
    EXPECT_EQ(listed().size(), 6) << "the list keeps its rows and marks";
    QStringList texts;
    for (const core::Message& m : t.messages().shown) texts << m.text;
    EXPECT_TRUE(texts.contains(u("登録できませんでした。データは変更されていません。")));
    EXPECT_TRUE(texts.contains(u("削除できませんでした。データは変更されていません。")));
}

// The list's second row cannot be read: neither registering nor deleting takes the rows read
// before it.
TEST_F(ProductList, a_list_that_cannot_be_read_whole_stores_and_deletes_nothing) {
    ASSERT_TRUE(Read商品マスタ(t.ctx(), u(""), u("")));
    // Each row gets a new price and a mark, so storing or deleting even the first row would show
    // in the sum or the count below.
    work(u("UPDATE \"w商品マスタ\" SET \"単価\" = 1, \"チェック\" = 1"));
    test::makeRowUnreadable(t->WorkDb, u("w商品マスタ"), 2);
    t.messages().answer(true);
    EXPECT_EQ(Entry商品マスタ(t.ctx(), true), Outcome::Failed);
    t.messages().answer(true);
    EXPECT_EQ(LineDelete商品マスタ(t.ctx()), Outcome::Failed);
    EXPECT_EQ(t->DataDb.scalar(u("SELECT SUM(\"単価\") FROM \"商品マスタ\""))->toInt(), 930);
    EXPECT_EQ(master().size(), 5);
    QStringList texts;
    for (const core::Message& m : t.messages().shown) texts << m.text;
    // One message from registering and one from deleting.
    EXPECT_EQ(texts.count(u("データを読み込めませんでした。もう一度読み込んでください。")), 2)
        << texts.join('|').toStdString();
}

TEST_F(ProductList, the_detail_panel_stores_new_changed_and_unnamed_products) {
    struct Case {
        const char* name;
        ProductDetail detail;
        QStringList stored;
    };
    // The empty class of the changed milk is stored as an empty text, so its string starts with
    // "/" and not "-/". Its missing price replaces the stored 180 with 0 and does not keep it.
    const Case cases[] = {
        {"a new product",
         {u("チーズ"), u("乳製品"), u("個"), Money::fromYen(300), u("ちーず"), true, false},
         {u("乳製品/個/300/ちーず/1/0")}},
        {"a changed product, empty price stores 0",
         {u("牛乳"), u(""), u("パック"), std::nullopt, u("みるく"), false, true},
         {u("/パック/0/みるく/0/1")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Entry商品詳細(t.ctx(), c.detail));
        EXPECT_EQ(product(c.detail.名称), c.stored);
    }
    ASSERT_TRUE(Entry商品詳細(t.ctx(), ProductDetail{}));
    // The five seeded products plus チーズ make six; the changed milk was updated by name and added
    // no row.
    EXPECT_EQ(master().size(), 6) << "an unnamed product stores nothing";
}

}  // namespace
}  // namespace rivo::masters
