/*
 * Runs the customer list against a test context: a class filter and an order text go in, the rows
 * land in the work table w顧客一覧, and ticks set there choose what the delete and the print fills act
 * on. The master rows live in DataDb, while the list, its ticks and the print tables live in
 * WorkDb. A read has to come before ticking, since it refills the list and drops the ticks. The
 * last test covers delivery patterns, which are stored per customer, group and product apart from
 * the list.
 */
#include "masters/customerlist.h"

#include <gtest/gtest.h>

#include "core/context.h"
#include "masters/customerprints.h"
#include "masters/deliverypattern.h"
#include "masters/masterworktables.h"
#include "platform/db/query.h"
#include "support/ledgerrows.h"
#include "support/testcontext.h"
#include "support/unreadablerow.h"

namespace rivo::masters {
namespace {

// A null pointer gives a null QString, which is how a test makes a customer without a name.
QString u(const char* s) { return QString::fromUtf8(s); }

class CustomerListTest : public ::testing::Test {
protected:
    // Two customers named 山田 differ by group, two have no group, and the postal codes differ in
    // form. The counts and orders expected below depend on these rows and on the sequence of their
    // inserts.
    void SetUp() override {
        ASSERT_TRUE(EnsureMasterWorkTables(t->WorkDb));
        customer("山田", "東", "やまだ", "個人", "1234567", "様");
        customer("青木", "", "あおき", "法人", "123-4567", "");
        customer("山田", "", "やまだ", "個人", "123456", " 殿 ");
        customer("井上", "西", "いのうえ", "個人", "", "様");
    }
    void customer(const char* name, const char* group, const char* kana, const char* cls,
                  const char* postal, const char* honorific) {
        ASSERT_TRUE(t->DataDb.exec(
            u("INSERT INTO \"顧客マスタ\" (\"名称\", \"グループ名\", \"ふりがな\", \"顧客区分\", "
              "\"郵便番号\", \"敬称\", \"住所1\") VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {u(name), u(group), u(kana), u(cls), u(postal), u(honorific),
             QString(u(name) + u("の住所"))}));
    }
    // "name/group" of the list rows in order.
    QStringList listed(const char* table = "w顧客一覧",
                       const char* fields = "\"名称\" || '/' || \"グループ名\"") {
        // Reading by rowid adds no sort of its own, so the result shows the order in which the
        // fill wrote the rows.
        QStringList out;
        db::Query q = t->WorkDb.query(u("SELECT ") + u(fields) + u(" FROM \"") + u(table) +
                                      u("\" ORDER BY rowid"));
        while (q.next()) out << q.value(0).toString();
        return out;
    }
    void tick(const char* name, const char* group) {
        ASSERT_TRUE(t->WorkDb.exec(u("UPDATE \"w顧客一覧\" SET \"チェック\" = 1 WHERE "
                                     "\"名称\" = ? AND \"グループ名\" = ?"),
                                   {u(name), u(group)}));
    }

    test::TestContext t;
};

TEST_F(CustomerListTest, the_eight_orders_and_any_other_text_sort_by_name) {
    struct Case {
        const char* order;
        QStringList rows;
    };
    // Kanji compare by code point here: 井 (4E95) comes before 山 (5C71) and 青 (9752), and 東 (6771)
    // before 西 (897F), with an empty group first. Where the group is not part of the order the two
    // 山田 tie, and they stay in insert order, 東 first, sorting up as well as down.
    const Case cases[] = {
        {"顧客名 昇順", {u("井上/西"), u("山田/東"), u("山田/"), u("青木/")}},
        {"顧客名 降順", {u("青木/"), u("山田/東"), u("山田/"), u("井上/西")}},
        {"グループ名+顧客名 昇順", {u("山田/"), u("青木/"), u("山田/東"), u("井上/西")}},
        {"グループ名+顧客名 降順", {u("井上/西"), u("山田/東"), u("青木/"), u("山田/")}},
        {"ふりがな 昇順", {u("青木/"), u("井上/西"), u("山田/東"), u("山田/")}},
        {"ふりがな 降順", {u("山田/東"), u("山田/"), u("井上/西"), u("青木/")}},
        {"グループ名+ふりがな 昇順", {u("青木/"), u("山田/"), u("山田/東"), u("井上/西")}},
        {"グループ名+ふりがな 降順", {u("井上/西"), u("山田/東"), u("山田/"), u("青木/")}},
        {"", {u("井上/西"), u("山田/東"), u("山田/"), u("青木/")}},
    };
    EXPECT_EQ(CustomerOrders().size(), 8);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        EXPECT_EQ(Read顧客一覧(t.ctx(), {}, u(c.order)), 4);
        EXPECT_EQ(listed(), c.rows);
    }
}

TEST_F(CustomerListTest, the_class_filter_narrows_the_list_but_not_the_total) {
    customer(nullptr, "", "", "個人", "", "");  // a row without name is not counted
    // 個人 matches three named customers and the nameless row, which makes 4. CountCustomers leaves
    // the nameless one out of the five stored rows and so also gives 4, across the classes.
    EXPECT_EQ(Read顧客一覧(t.ctx(), u("個人"), {}), 4);
    EXPECT_EQ(CustomerCountText(Read顧客一覧(t.ctx(), u("法人"), {}), CountCustomers(t.ctx())),
              u("1 / 4"));
    EXPECT_EQ(listed(), QStringList{u("青木/")});
    // A class that matches nothing is a successful read of zero rows, unlike the empty optional of
    // a failed fill.
    EXPECT_EQ(Read顧客一覧(t.ctx(), u("無い区分"), {}), 0);
    EXPECT_EQ(CustomerCountText(12, 40), u("12 / 40"));
}

// A list that could not be filled shows no count, not "0 / N".
TEST_F(CustomerListTest, a_failed_fill_lists_no_count) {
    // The trigger stops inserts into the list alone, so it is the empty optional that blanks the
    // text, not a missing total.
    ASSERT_TRUE(
        t->WorkDb.exec(u("CREATE TRIGGER \"full\" BEFORE INSERT ON \"w顧客一覧\" BEGIN "
                         "SELECT RAISE(ABORT, 'disk full'); END")));
    const std::optional<int> listed = Read顧客一覧(t.ctx(), {}, {});
    EXPECT_FALSE(listed.has_value());
    EXPECT_TRUE(CustomerCountText(listed, CountCustomers(t.ctx())).isEmpty());
}

TEST_F(CustomerListTest, ticks_are_set_together_and_dropped_by_a_read) {
    Read顧客一覧(t.ctx(), {}, {});
    EXPECT_EQ(FirstTickedRow(t.ctx()), -1);
    tick("山田", "");
    // Row numbers count from 0 in list order: 井上, 山田 of 東, 山田 without group, so the ticked one is
    // row 2.
    EXPECT_EQ(FirstTickedRow(t.ctx()), 2);
    ASSERT_TRUE(OnOff顧客リスト(t.ctx(), true));
    EXPECT_EQ(FirstTickedRow(t.ctx()), 0);
    ASSERT_TRUE(OnOff顧客リスト(t.ctx(), false));
    EXPECT_EQ(FirstTickedRow(t.ctx()), -1);
    tick("青木", "");
    Read顧客一覧(t.ctx(), {}, {});
    EXPECT_EQ(FirstTickedRow(t.ctx()), -1);
}

// The billed group 南 belongs to none of the customers, so a match on name and group would refuse
// nobody; the name alone protects both 山田.
TEST_F(CustomerListTest, a_customer_billed_in_the_ledger_is_kept_whatever_its_group) {
    test::insertRow(t.ctx(), {.billName = u("山田"),
                              .billGroup = u("南"),
                              .at = QDateTime(QDate(2026, 5, 1), QTime(10, 0))});
    Read顧客一覧(t.ctx(), {}, {});
    EXPECT_EQ(Delete顧客削除(t.ctx()), CustomerDeleteOutcome::Nothing);
    EXPECT_TRUE(t.messages().shown.isEmpty()) << "nothing ticked asks nothing";

    ASSERT_TRUE(OnOff顧客リスト(t.ctx(), true));
    t.messages().answer(false);
    EXPECT_EQ(Delete顧客削除(t.ctx()), CustomerDeleteOutcome::Declined);
    EXPECT_EQ(CountCustomers(t.ctx()), 4);

    t.messages().shown.clear();
    t.messages().answer(true);
    // Done does not mean that each ticked row went: 井上 and 青木 are deleted, while the two 山田 are
    // refused with one message apiece.
    EXPECT_EQ(Delete顧客削除(t.ctx()), CustomerDeleteOutcome::Done);
    QStringList texts;
    for (const auto& m : t.messages().shown) texts << m.text;
    const QString refused = u("山田は売上一覧で登録済みなので削除できません。");
    EXPECT_EQ(texts.count(refused), 2) << texts.join('|').toStdString();
    Read顧客一覧(t.ctx(), {}, {});
    EXPECT_EQ(listed(), (QStringList{u("山田/東"), u("山田/")}));
}

TEST_F(CustomerListTest, a_failed_delete_keeps_every_ticked_customer) {
    Read顧客一覧(t.ctx(), {}, {});
    ASSERT_TRUE(OnOff顧客リスト(t.ctx(), true));
    // The refusal is bound to 井上, so the other three could be deleted by themselves. The count of
    // 4 below shows that one refused row keeps them too.
    ASSERT_TRUE(t->DataDb.exec(
        u("CREATE TRIGGER refuse BEFORE DELETE ON \"顧客マスタ\" WHEN OLD.\"名称\" = '井上' "
          "BEGIN SELECT RAISE(ABORT, 'locked'); END")));
    t.messages().answer(true);
    EXPECT_EQ(Delete顧客削除(t.ctx()), CustomerDeleteOutcome::Failed);
    EXPECT_EQ(CountCustomers(t.ctx()), 4);
    EXPECT_EQ(t.messages().shown.last().text,
              u("削除できませんでした。データは変更されていません。"));
}

TEST_F(CustomerListTest, ticks_that_cannot_be_read_whole_delete_nothing) {
    Read顧客一覧(t.ctx(), {}, {});
    ASSERT_TRUE(OnOff顧客リスト(t.ctx(), true));
    test::makeRowUnreadable(t->WorkDb, u("w顧客一覧"), 2);
    t.messages().answer(true);
    EXPECT_EQ(Delete顧客削除(t.ctx()), CustomerDeleteOutcome::Failed);
    EXPECT_EQ(CountCustomers(t.ctx()), 4);
    EXPECT_EQ(t.messages().shown.last().text,
              u("データを読み込めませんでした。もう一度読み込んでください。"));
}

TEST_F(CustomerListTest, labels_start_at_the_chosen_cell_with_postal_codes_in_printed_form) {
    Read顧客一覧(t.ctx(), u(""), u("ふりがな 昇順"));
    ASSERT_TRUE(OnOff顧客リスト(t.ctx(), true));
    ASSERT_TRUE(FillLabelPrint(t.ctx(), 2));
    // In SQLite a Null operand makes the whole || result Null, so COALESCE turns the skipped cells
    // into '-' and keeps them apart from an empty postal code.
    const QStringList rows = listed(
        "wタックシール印刷", "COALESCE(\"郵便番号\", '-') || '|' || COALESCE(\"名称\", '-')");
    // Start cell 2 puts two Null rows before the four labels. 1234567 gets its hyphen, 123456
    // stays as typed, ' 殿 ' is trimmed, and a missing honorific leaves the full-width space after
    // the name.
    EXPECT_EQ(rows, (QStringList{u("-|-"), u("-|-"), u("123-4567|青木　"), u("|井上　様"),
                                 u("123-4567|山田　様"), u("123456|山田　殿")}));
    ASSERT_TRUE(FillLabelPrint(t.ctx(), 0));
    EXPECT_EQ(listed("wタックシール印刷", "\"住所1\"").size(), 4) << "refilled, not appended";
}

TEST_F(CustomerListTest, prints_take_the_ticked_rows_and_the_detail_list_the_class) {
    Read顧客一覧(t.ctx(), {}, u("顧客名 降順"));
    tick("山田", "");
    tick("青木", "");
    ASSERT_TRUE(FillCustomerListPrint(t.ctx()));
    EXPECT_EQ(listed("w顧客一覧印刷"), (QStringList{u("青木/"), u("山田/")}));
    ASSERT_TRUE(FillCustomerDetailPrint(t.ctx(), {}));
    EXPECT_EQ(listed("w顧客マスタ"), (QStringList{u("青木/"), u("山田/")}))
        << "only the ticked one of the two 山田";
    // The class narrows the ticked rows and does not replace them: 山田 of 東 and 井上 are 個人 too but
    // stay out because they are not ticked.
    ASSERT_TRUE(FillCustomerDetailPrint(t.ctx(), u("個人")));
    EXPECT_EQ(listed("w顧客マスタ"), QStringList{u("山田/")});
}

TEST_F(CustomerListTest, patterns_are_kept_per_customer_group_and_product) {
    const PatternKey key{u("山田"), u(""), u("牛乳")};
    EXPECT_FALSE(Read配達パターン(t.ctx(), key).has_value());
    // Flags run from Sunday, so {false, true} means Monday; the weekday option is 3, which the
    // second save sets.
    DeliveryPattern p{0, {false, true}, 2};
    ASSERT_TRUE(Entry配達パターン(t.ctx(), key, p));
    p.option = 3;
    ASSERT_TRUE(Entry配達パターン(t.ctx(), key, p));
    ASSERT_TRUE(Entry配達パターン(t.ctx(), {u("山田"), u("東"), u("牛乳")}, DeliveryPattern{}));
    ASSERT_TRUE(Entry配達パターン(t.ctx(), {u("山田"), u(""), u("卵")}, DeliveryPattern{}));
    EXPECT_EQ(PatternProducts(t.ctx(), u("山田"), u("")), (QStringList{u("卵"), u("牛乳")}));
    EXPECT_EQ(Read配達パターン(t.ctx(), key), p) << "the one row of the key was updated";
    EXPECT_EQ(t->DataDb
                  .scalar(u("SELECT \"曜日指定\" || '/' || COALESCE(\"配達パターン\", "
                            "'null') FROM \"注文パターン\" WHERE \"商品名\" = '卵'"))
                  ->toString(),
              u("/null"))
        << "no option: Null pattern, empty weekdays";
    ASSERT_TRUE(t->DataDb.exec(u("UPDATE \"注文パターン\" SET \"標準数量\" = NULL")));
    EXPECT_EQ(Read配達パターン(t.ctx(), key)->quantity, 0);
    ASSERT_TRUE(Delete配達パターン(t.ctx(), key));
    EXPECT_EQ(PatternProducts(t.ctx(), u("山田"), u("")), QStringList{u("卵")});
}

}  // namespace
}  // namespace rivo::masters
