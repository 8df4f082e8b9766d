/*
 * Follows a customer's order pattern from the database to a calendar row and back. Read配達パターン
 * loads the stored pattern for the row's product into the panel state and into a slot of the
 * context's RowPattern; ApplyRowPattern marks the row from it. MarkRow records what the panel asks
 * for in the slot, and Entry配達パターン later offers the changed slots for saving. The slots are the
 * shared state, so reading or marking has to come before registration.
 */
#include "calendar/rowpatterns.h"

#include <gtest/gtest.h>

#include "calendar/calendardays.h"
#include "core/context.h"
#include "platform/db/query.h"
#include "support/testcontext.h"

namespace rivo::calendar {
namespace {

const PatternCustomer kYamada{QStringLiteral("山田"), QStringLiteral("")};

// Kind, weekdays and quantity are QVariants so that a test can leave a value missing by passing an
// invalid one. A failed insert ends only this helper, since ASSERT_TRUE returns from the function
// it stands in; the calling test runs on.
void storePattern(core::Context& ctx, const QString& product, const QVariant& kind,
                  const QVariant& weekdays, const QVariant& quantity) {
    ASSERT_TRUE(ctx.DataDb.exec(
        QStringLiteral("INSERT INTO \"注文パターン\" (\"顧客名\", \"グループ名\", \"商品名\", "
                       "\"配達パターン\", \"曜日指定\", \"標準数量\") VALUES (?, ?, ?, ?, ?, ?)"),
        {kYamada.name, kYamada.group, product, kind, weekdays, quantity}));
}

// The stored rows as "product:kind:weekdays:quantity", in product order.
QStringList storedPatterns(core::Context& ctx) {
    // A missing value turns into empty text, so a daily pattern without weekdays reads 牛乳:毎日::1.
    QStringList out;
    db::Query q = ctx.DataDb.query(QStringLiteral(
        "SELECT \"商品名\", \"配達パターン\", \"曜日指定\", \"標準数量\" FROM \"注文パターン\" "
        "ORDER BY \"商品名\""));
    while (q.next())
        out << QStringLiteral("%1:%2:%3:%4")
                   .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                        q.value(3).toString());
    return out;
}

CalendarRow productRow(int line, const QString& product) {
    CalendarRow row = EmptyCalendarRow(line);
    row[kPos商品名] = product;
    row[kPos単価] = 100;
    return row;
}

QStringList aprilCaptions() {
    const CalendarDays days(core::BillingPeriod{QDate(2024, 4, 1), QDate(2024, 4, 30)});
    QStringList captions;
    for (int k = 0; k < CalendarDays::kColumns; ++k) captions << days.heading(k);
    return captions;
}

TEST(RowPatterns, a_stored_pattern_sets_the_panel_and_the_slot) {
    test::TestContext t;
    storePattern(t.ctx(), QStringLiteral("牛乳"), QStringLiteral("曜日指定"),
                 QStringLiteral("金水月"), QVariant());
    MarkPanelState panel;
    Read配達パターン(t.ctx(), kYamada, productRow(2, QStringLiteral("牛乳")), panel);
    EXPECT_EQ(panel.option, 3);
    // The flags start at Sunday, so 月, 水 and 金 are indexes 1, 3 and 5, whatever the order of the
    // letters in the stored text.
    EXPECT_EQ(panel.weekdays, (std::array<bool, 7>{false, true, false, true, false, true, false}));
    EXPECT_EQ(panel.quantity, 0);  // no 標準数量 stored
    const core::RowPatternSlot& slot = t->RowPattern[2];
    EXPECT_EQ(slot.配達パターン, QStringLiteral("曜日指定"));
    EXPECT_FALSE(slot.標準数量.has_value());

    // The same panel and the same row number are used again, so anything left from 牛乳 would show.
    // Without a stored pattern no option is chosen and the quantity is 1, unlike the 0 for a
    // stored pattern that lacks one.
    Read配達パターン(t.ctx(), kYamada, productRow(2, QStringLiteral("パン")), panel);
    EXPECT_EQ(panel.option, -1);
    EXPECT_EQ(panel.weekdays, (std::array<bool, 7>{}));
    EXPECT_EQ(panel.quantity, 1);
    EXPECT_EQ(t->RowPattern[2], (core::RowPatternSlot{{}, {}, {}, {}, {}, 1}));
}

// Rows 1 to 5 have a slot of their own; -1, 0 and 6 lie outside and share slot 0, which
// registration does not save.
TEST(RowPatterns, row_numbers_outside_the_grid_use_slot_zero) {
    for (const auto& [line, slot] : {std::pair{-1, 0}, {0, 0}, {3, 3}, {5, 5}, {6, 0}})
        EXPECT_EQ(RowPatternSlotOf(line), slot);
}

TEST(RowPatterns, a_stored_pattern_marks_the_row_a_product_is_put_into) {
    test::TestContext t;
    storePattern(t.ctx(), QStringLiteral("牛乳"), QStringLiteral("土日以外"), QStringLiteral(""),
                 2);
    CalendarRow row = productRow(2, QStringLiteral("牛乳"));
    MarkPanelState panel;
    ASSERT_TRUE(ApplyRowPattern(t.ctx(), kYamada, row, aprilCaptions(), panel));
    EXPECT_EQ(row[kPos数量計].toLongLong(), 44);    // 22 weekdays × 2
    EXPECT_FALSE(row[kFirstDayPos + 5].isValid());  // Saturday the 6th

    // The entry of 4 is there to show that a product without a pattern keeps what was typed by
    // hand, and that the false result comes without a message.
    CalendarRow bread = productRow(3, QStringLiteral("パン"));
    bread[kFirstDayPos] = qint64(4);
    EXPECT_FALSE(ApplyRowPattern(t.ctx(), kYamada, bread, aprilCaptions(), panel));
    EXPECT_EQ(bread[kFirstDayPos].toLongLong(), 4);  // no pattern: the row stays
    EXPECT_TRUE(t.messages().shown.isEmpty());
}

// The kind alone is not enough to mark by: with 曜日指定 and no letters the call fails with the same
// message as direct marking, although a pattern was found.
TEST(RowPatterns, a_stored_weekday_pattern_without_letters_says_so_when_applied) {
    test::TestContext t;
    storePattern(t.ctx(), QStringLiteral("牛乳"), QStringLiteral("曜日指定"), QStringLiteral(""),
                 1);
    CalendarRow row = productRow(1, QStringLiteral("牛乳"));
    MarkPanelState panel;
    EXPECT_FALSE(ApplyRowPattern(t.ctx(), kYamada, row, aprilCaptions(), panel));
    ASSERT_EQ(t.messages().shown.size(), 1);
    EXPECT_EQ(t.messages().shown[0].text, QStringLiteral("曜日が指定されていません"));
}

TEST(RowPatterns, marking_without_an_option_says_so_and_records_a_pattern_without_kind) {
    test::TestContext t;
    CalendarRow row = productRow(4, QStringLiteral("牛乳"));
    // Option -1 means nothing is chosen. The slot is written even though marking fails, and the
    // absent quantity is recorded there as 1.
    MarkPanelState panel{-1, {}, std::nullopt};
    EXPECT_FALSE(MarkRow(t.ctx(), kYamada, row, aprilCaptions(), panel));
    ASSERT_EQ(t.messages().shown.size(), 1);
    EXPECT_EQ(t.messages().shown[0].text, QStringLiteral("マーク方法が指定されていません"));
    EXPECT_EQ(t->RowPattern[4],
              (core::RowPatternSlot{
                  kYamada.name, kYamada.group, QStringLiteral("牛乳"), {}, QString(), 1}));
}

// A slot is offered only if it differs from the stored pattern. Milk goes from quantity 1 to 2 and
// counts as changed, bread has no stored row and counts as added, and eggs were only read, so two
// questions are expected instead of three.
TEST(RowPatterns, registration_offers_each_changed_slot_in_row_order_then_empties_them) {
    test::TestContext t;
    storePattern(t.ctx(), QStringLiteral("牛乳"), QStringLiteral("毎日"), QStringLiteral(""), 1);
    storePattern(t.ctx(), QStringLiteral("卵"), QStringLiteral("毎日"), QStringLiteral(""), 1);
    const QStringList captions = aprilCaptions();
    // Row 2 read and left alone; rows 1 and 3 changed with the panel.
    CalendarRow eggs = productRow(2, QStringLiteral("卵"));
    MarkPanelState panel;
    Read配達パターン(t.ctx(), kYamada, eggs, panel);
    CalendarRow milk = productRow(1, QStringLiteral("牛乳"));
    ASSERT_TRUE(MarkRow(t.ctx(), kYamada, milk, captions, {1, {}, 2}));
    CalendarRow bread = productRow(3, QStringLiteral("パン"));
    // Option 3 marks by weekday; the flags at 1 and 3 become 月水 in the stored row. The list is
    // shorter than seven, and the remaining days are false.
    ASSERT_TRUE(MarkRow(t.ctx(), kYamada, bread, captions, {3, {false, true, false, true}, 1}));

    // The answers are given before the call because the questions come up inside it. Their order
    // has to match the slots: row 1 is asked before row 3.
    t.messages().answer(false);  // milk: keep the stored one
    t.messages().answer(true);   // bread: add it
    Entry配達パターン(t.ctx());
    ASSERT_EQ(t.messages().shown.size(), 2);
    EXPECT_TRUE(t.messages().shown[0].text.startsWith(
        QStringLiteral("牛乳の注文パターンが変更されています。登録して")));
    EXPECT_TRUE(t.messages().shown[1].text.startsWith(
        QStringLiteral("パンの注文パターンが追加されています。登録して")));
    // Bread is new, and milk keeps its old quantity of 1 because the change to 2 was declined.
    EXPECT_EQ(storedPatterns(t.ctx()),
              (QStringList{QStringLiteral("パン:曜日指定:月水:1"), QStringLiteral("卵:毎日::1"),
                           QStringLiteral("牛乳:毎日::1")}));
    // The declined slot is emptied as well, so a refused change is not offered again at the next
    // registration.
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(t->RowPattern[n], core::RowPatternSlot{});
}

// Neither a stored pattern lacking kind and quantity nor a product without a pattern may look like
// a change after a mere read; otherwise the operator would be asked about rows nobody touched.
TEST(RowPatterns, an_untouched_pattern_with_missing_values_asks_nothing) {
    test::TestContext t;
    storePattern(t.ctx(), QStringLiteral("牛乳"), QVariant(), QStringLiteral(""), QVariant());
    MarkPanelState panel;
    Read配達パターン(t.ctx(), kYamada, productRow(1, QStringLiteral("牛乳")), panel);
    Read配達パターン(t.ctx(), kYamada, productRow(2, QStringLiteral("パン")), panel);
    Entry配達パターン(t.ctx());
    EXPECT_TRUE(t.messages().shown.isEmpty());
}

// Row 5 uses the last slot, so this also covers the upper end of the range that is saved. Option 0
// is stored as 毎日, and the quantity 3 comes from the panel.
TEST(RowPatterns, a_pending_change_survives_until_registration_saves_it) {
    test::TestContext t;
    CalendarRow milk = productRow(5, QStringLiteral("牛乳"));
    ASSERT_TRUE(MarkRow(t.ctx(), kYamada, milk, aprilCaptions(), {0, {}, 3}));
    t->RowPattern[0] = t->RowPattern[5];  // slot 0 is never saved
    t.messages().answer(true);
    Entry配達パターン(t.ctx());
    EXPECT_EQ(storedPatterns(t.ctx()), QStringList{QStringLiteral("牛乳:毎日::3")});
    EXPECT_EQ(t->RowPattern[5], core::RowPatternSlot{});
}

}  // namespace
}  // namespace rivo::calendar
