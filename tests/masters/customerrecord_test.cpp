/*
 * Checks how a customer's details are read and saved: ClearedCustomer makes an empty record,
 * Read顧客詳細 lays the stored values over it, and Entry顧客詳細 writes it back under the key of name and
 * group. A save asks first, then deletes the row of the key and inserts the new one as a unit, so
 * a refused insert leaves the old row. The delivery pattern travels beside the record as an
 * optional, where an empty one means that the tab was not touched. Stored results are checked in
 * the database row, not in the record that was passed in.
 */
#include "masters/customerrecord.h"

#include <gtest/gtest.h>

#include "core/codelists/readcodelist.h"
#include "core/context.h"
#include "masters/masterworktables.h"
#include "platform/db/query.h"
#include "support/testcontext.h"

namespace rivo::masters {
namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

class CustomerRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(EnsureMasterWorkTables(t->WorkDb));
        t->settings.TaxModeSetting = u("内税");
        t->settings.TaxRoundingSetting = u("四捨五入");
        t->settings.TaxTimingSetting = u("請求書");
    }
    // The stored row of a key as "field=value" texts, "field=<null>" for Null.
    QMap<QString, QString> row(const char* name, const char* group = "") {
        QMap<QString, QString> out;
        db::Query q = t->DataDb.query(
            u("SELECT * FROM \"顧客マスタ\" WHERE \"名称\" = ? AND \"グループ名\" = ?"),
            {u(name), u(group)});
        if (!q.next()) return out;
        for (const char* f :
             {"請求先名", "請求先グループ名", "税区分", "税端数", "税処理", "締日", "支払日",
              "支払月", "配達パターン", "曜日指定", "標準数量", "クイック", "ふりがな", "mail"}) {
            // toString gives empty text for Null as well, so Null is tested first to keep the two
            // apart.
            const QVariant v = q.value(u(f));
            out[u(f)] = v.isNull() ? u("<null>") : v.toString();
        }
        return out;
    }
    int count(const char* where = "1") {
        return t->DataDb.scalar(u("SELECT COUNT(*) FROM \"顧客マスタ\" WHERE ") + u(where))
            ->toInt();
    }
    // The default argument stands for a touched tab with default values; pass std::nullopt to save
    // with the tab untouched.
    CustomerSaveOutcome save(const CustomerRecord& r,
                             const std::optional<DeliveryPattern>& p = DeliveryPattern{}) {
        return Entry顧客詳細(t.ctx(), r, p);
    }

    test::TestContext t;
};

TEST_F(CustomerRecordTest, a_new_customer_stores_its_own_billing_target_and_the_company_taxes) {
    // A data file taken over from the previous version still has the old mail column.
    ASSERT_TRUE(t->DataDb.exec(u("ALTER TABLE \"顧客マスタ\" ADD COLUMN \"mail\" TEXT")));
    // The read finds nothing and returns false, and the record keeps what ClearedCustomer put
    // there, such as 内税 from the settings.
    CustomerRecord panel = ClearedCustomer(t.ctx(), u("山田"));
    EXPECT_FALSE(Read顧客詳細(t.ctx(), panel)) << "no such customer: the panel is a new one";
    EXPECT_EQ(panel.税区分, u("内税"));
    EXPECT_TRUE(panel.支払月.isEmpty() && panel.請求先名.isEmpty());
    ASSERT_EQ(save(panel), CustomerSaveOutcome::Stored);
    const auto r = row("山田");
    // Empty billing boxes are stored as the customer's own key. An empty closing or payment day
    // becomes Null, while an empty payment month stays empty text.
    EXPECT_EQ(r[u("請求先名")], u("山田"));
    EXPECT_EQ(r[u("請求先グループ名")], u(""));
    EXPECT_EQ(r[u("税区分")] + r[u("税端数")] + r[u("税処理")], u("内税四捨五入請求書"));
    EXPECT_EQ(r[u("締日")], u("<null>"));
    EXPECT_EQ(r[u("支払日")], u("<null>"));
    EXPECT_EQ(r[u("支払月")], u(""));
    EXPECT_EQ(r[u("mail")], u("<null>"));
    EXPECT_EQ(r[u("クイック")], u("0"));
    ASSERT_EQ(t.messages().shown.size(), 1);
    EXPECT_EQ(t.messages().shown[0].kind, u("確認"));
}

TEST_F(CustomerRecordTest, billing_boxes_are_completed_separately) {
    struct Case {
        const char* group;
        const char* billName;
        const char* billGroup;
        const char* storedName;
        const char* storedGroup;
    };
    // Name and group are filled in independently. With customer 山田 of 東 and just the billing group
    // 西 typed, the stored target is 山田 of 西, a mix of both.
    const Case cases[] = {
        {"", "", "", "山田", ""},           {"東", "", "", "山田", "東"},
        {"東", "田中", "", "田中", "東"},  // a billing name without group takes the customer's
        {"東", "田中", "西", "田中", "西"}, {"東", "", "西", "山田", "西"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.group << "/" << c.billName << "/" << c.billGroup);
        CustomerRecord p = ClearedCustomer(t.ctx(), u("山田"), u(c.group));
        p.請求先名 = u(c.billName);
        p.請求先グループ名 = u(c.billGroup);
        ASSERT_EQ(save(p), CustomerSaveOutcome::Stored);
        const auto r = row("山田", c.group);
        EXPECT_EQ(r[u("請求先名")], u(c.storedName));
        EXPECT_EQ(r[u("請求先グループ名")], u(c.storedGroup));
    }
}

TEST_F(CustomerRecordTest, the_pattern_tab_writes_the_customers_default_pattern) {
    struct Case {
        int option;
        std::array<bool, 7> days;
        std::optional<int> quantity;
        const char* pattern;
        const char* letters;
        const char* stored;
    };
    // Index 0 is Sunday and index 6 Saturday, so flags 1, 3 and 5 become 月水金.
    const std::array<bool, 7> monWedFri{false, true, false, true, false, true, false};
    const std::array<bool, 7> monSat{false, true, false, false, false, false, true};
    // Option 3 stores the weekdays, 0 is 毎日 and -1 means none chosen. Option 3 without a ticked
    // day stores Null letters, and an empty quantity is stored as 0.
    const Case cases[] = {
        {3, monWedFri, 2, "曜日指定", "月水金", "2"},
        {3, monSat, 1, "曜日指定", "月土", "1"},
        {3, {}, 1, "曜日指定", "<null>", "1"},
        {0, monWedFri, 5, "毎日", "<null>", "5"},  // ticks of another option are not stored
        {-1, {}, std::nullopt, "<null>", "<null>", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "option " << c.option << " " << c.pattern << " " << c.letters);
        const DeliveryPattern tab{c.option, c.days, c.quantity};
        ASSERT_EQ(save(ClearedCustomer(t.ctx(), u("山田")), tab), CustomerSaveOutcome::Stored);
        const auto r = row("山田");
        EXPECT_EQ(r[u("配達パターン")], u(c.pattern));
        EXPECT_EQ(r[u("曜日指定")], u(c.letters));
        EXPECT_EQ(r[u("標準数量")], u(c.stored));
    }
    EXPECT_EQ(count(), 1) << "each save replaced the row of the key";
}

TEST_F(CustomerRecordTest, a_save_with_the_pattern_tab_untouched_keeps_the_stored_pattern) {
    ASSERT_EQ(save(ClearedCustomer(t.ctx(), u("山田")), DeliveryPattern{3, {true}, 4}),
              CustomerSaveOutcome::Stored);
    CustomerRecord p = ClearedCustomer(t.ctx(), u("山田"));
    ASSERT_TRUE(Read顧客詳細(t.ctx(), p));
    p.ふりがな = u("やまだ");
    // The save replaces the whole row, so the three pattern columns have to be carried over from
    // the old one, or a new ふりがな would wipe them.
    ASSERT_EQ(save(p, std::nullopt), CustomerSaveOutcome::Stored);
    auto r = row("山田");
    EXPECT_EQ(r[u("配達パターン")] + r[u("曜日指定")] + r[u("標準数量")], u("曜日指定日4"));
    EXPECT_EQ(r[u("ふりがな")], u("やまだ"));

    // A new customer has nothing stored to keep: the reset tab's values.
    ASSERT_EQ(save(ClearedCustomer(t.ctx(), u("田中")), std::nullopt), CustomerSaveOutcome::Stored);
    r = row("田中");
    EXPECT_EQ(r[u("配達パターン")] + r[u("曜日指定")] + r[u("標準数量")], u("<null><null>1"));
}

TEST_F(CustomerRecordTest, a_read_shows_stored_values_and_leaves_nulls_at_their_defaults) {
    ASSERT_TRUE(t->DataDb.exec(
        u("INSERT INTO \"顧客マスタ\" (\"名称\", \"グループ名\", \"顧客区分\", \"税区分\", "
          "\"税端数\", \"締日\", \"支払日\", \"支払月\", \"クイック\", \"ふりがな\") VALUES "
          "('山田', '東', NULL, NULL, '謎', 40, 10, '翌月', 1, 'やまだ'), "
          "('田中', '', '法人', '外税', NULL, 20, NULL, NULL, 0, NULL)")));
    // The record starts with 個人 so that the Null class can be seen to overwrite it, while a Null
    // tax mode leaves the default alone.
    CustomerRecord p = ClearedCustomer(t.ctx(), u("山田"), u("東"), u("個人"));
    ASSERT_TRUE(Read顧客詳細(t.ctx(), p));
    EXPECT_EQ(p.顧客区分, u("")) << "a Null class empties the combo";
    EXPECT_EQ(p.税区分, u("内税")) << "Null tax mode shows the company's";
    EXPECT_EQ(p.税端数, u("謎")) << "a stored text is shown as it stands";
    EXPECT_EQ(p.締日, u("")) << "40 is no closing day";
    EXPECT_EQ(p.支払日 + p.支払月 + p.ふりがな, u("10翌月やまだ"));
    EXPECT_TRUE(p.クイック);

    // Reading another customer over it: only the key and class are kept by the screen's
    // clear, and the panel then takes this customer's values.
    p = ClearedCustomer(t.ctx(), u("田中"), u(""), p.顧客区分);
    // 山田 had payment day 10, so an empty box here shows that nothing of the earlier customer is
    // carried over.
    ASSERT_TRUE(Read顧客詳細(t.ctx(), p));
    EXPECT_EQ(p.支払日, u("")) << "B without a payment day shows none";
    EXPECT_EQ(p.締日 + p.顧客区分 + p.税区分, u("20法人外税"));
}

TEST_F(CustomerRecordTest, the_closing_day_holds_only_days_of_a_month) {
    // The range is 1 to 31. 0 and 32 fall outside and become Null, 0015 is taken as the number 15,
    // and 99999999999 does not fit a 32-bit integer and must not wrap into the range.
    const std::pair<const char*, const char*> cases[] = {
        {"", "<null>"}, {"0", "<null>"},          {"1", "1"}, {"31", "31"}, {"32", "<null>"},
        {"0015", "15"}, {"99999999999", "<null>"}};
    for (const auto& [typed, stored] : cases) {
        SCOPED_TRACE(typed);
        CustomerRecord p = ClearedCustomer(t.ctx(), u("山田"));
        p.締日 = u(typed);
        ASSERT_EQ(save(p), CustomerSaveOutcome::Stored);
        EXPECT_EQ(row("山田")[u("締日")], u(stored));
    }
}

TEST_F(CustomerRecordTest, a_rename_adds_a_row_and_a_refused_row_keeps_the_old_one) {
    CustomerRecord p = ClearedCustomer(t.ctx(), u("山田"));
    p.ふりがな = u("やまだ");
    ASSERT_EQ(save(p), CustomerSaveOutcome::Stored);
    // The name is part of the key, so a changed name addresses another row: the save finds nothing
    // to replace, and 山田 stays beside 山田太郎.
    p.名称 = u("山田太郎");
    ASSERT_EQ(save(p), CustomerSaveOutcome::Stored);
    EXPECT_EQ(count(), 2) << "the old key stays";

    // The database refuses the new row: the delete before it is undone.
    ASSERT_TRUE(t->DataDb.exec(
        u("CREATE TRIGGER refuse BEFORE INSERT ON \"顧客マスタ\" WHEN NEW.\"ふりがな\" = 'x' "
          "BEGIN SELECT RAISE(ABORT, 'too long'); END")));
    // Going back to 山田 makes the save delete an existing row before the trigger refuses the insert
    // with ふりがな x.
    p.名称 = u("山田");
    p.ふりがな = u("x");
    t.messages().shown.clear();
    EXPECT_EQ(save(p), CustomerSaveOutcome::Failed);
    EXPECT_EQ(row("山田")[u("ふりがな")], u("やまだ"));
    ASSERT_EQ(t.messages().shown.size(), 2);
    EXPECT_EQ(t.messages().shown[1].text, u("登録できませんでした。データは変更されていません。"));
}

TEST_F(CustomerRecordTest, nothing_without_a_name_or_after_no) {
    // A blank name ends the save before the question; a No to the question ends it before anything
    // is written.
    EXPECT_EQ(save(ClearedCustomer(t.ctx())), CustomerSaveOutcome::Nothing);
    EXPECT_TRUE(t.messages().shown.isEmpty());
    t.messages().answer(false);
    EXPECT_EQ(save(ClearedCustomer(t.ctx(), u("山田"))), CustomerSaveOutcome::Declined);
    EXPECT_EQ(count(), 0);
}

TEST_F(CustomerRecordTest, group_class_and_honorific_enter_their_code_lists_by_their_switches) {
    // ReadCodeList leaves out rows whose text is Null, so 顧客区分 reads as empty although it has a
    // row.
    ASSERT_TRUE(t->DataDb.exec(
        u("INSERT INTO \"コードマスタ\" VALUES ('敬称', '01', '様'), ('敬称', '02', NULL), "
          "('敬称', '03', NULL), ('グループ名', '01', NULL), ('顧客区分', '01', NULL)")));
    // The save enters the group 東 because its switch is on and skips the class 法人 because its
    // switch is off; the customer itself is stored regardless.
    t->settings.AutoEntryGroup = true;
    t->settings.AutoEntryCustomerClass = false;
    CustomerRecord p = ClearedCustomer(t.ctx(), u("山田"), u("東"), u("法人"));
    ASSERT_EQ(save(p), CustomerSaveOutcome::Stored);
    EXPECT_EQ(core::ReadCodeList(t->DataDb, u("グループ名")), QStringList{u("東")});
    EXPECT_TRUE(core::ReadCodeList(t->DataDb, u("顧客区分")).isEmpty());

    // The result tells whether the list grew: false with the switch off and for the listed 様, true
    // for 殿, which then follows 様.
    EXPECT_FALSE(AutoEntryHonorific(t.ctx(), u("殿"))) << "switch off";
    t->settings.AutoEntryHonorific = true;
    EXPECT_FALSE(AutoEntryHonorific(t.ctx(), u("様"))) << "already listed";
    EXPECT_TRUE(AutoEntryHonorific(t.ctx(), u("殿")));
    EXPECT_EQ(core::ReadCodeList(t->DataDb, u("敬称")), (QStringList{u("様"), u("殿")}));
}

}  // namespace
}  // namespace rivo::masters
