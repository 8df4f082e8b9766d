/*
 * Drives the customer lookup dialog through its registered class and checks what it lists and what
 * it hands back. SetUp fills the customer table, newLookup creates the object and gives it the
 * data and work database paths, and run shows the dialog while a script works its controls. The
 * chosen name and group are read from the object only after the dialog has closed. Lists are
 * compared as ordered texts, so the sort order is checked along with the content.
 */
#include <QFileInfo>

#include "lookup/customer/iclskokyakutirel.h"
#include "lookupfixture.h"
#include "platform/com/comobject.h"

using namespace rivo;
using lookup::IClsKokyakuTirel;

namespace {

class CustomerLookupTest : public test::LookupFixture {
protected:
    // The readings cover the cases the kana buttons must tell apart: か in hiragana, katakana and
    // half-width form, one reading starting with ゐ, and one each starting with a half-width and a
    // full-width space. The name 100%商事 holds a LIKE wildcard. Changing a row shifts the expected
    // lists in several tests.
    void SetUp() override {
        // 名称, グループ名, ふりがな, 住所1, 電話番号, 顧客区分
        const QVariantList rows[] = {
            {"加藤商店", "", "かとう", "東京都港区1-1", "03-1111-2222", "小売"},
            {"加藤商店", "北支店", "かとう", "札幌市中央区", "011-222-3333", "卸"},
            {"カネ田", "", "カネダ", "大阪市北区", "06-1111-0000", "小売"},
            {"ｶﾜｲ", QVariant(), "ｶﾜｲ", "名古屋市", "052-1111-9999", "小売"},
            {"木村", "", "きむら", "東京都港区2-2", "03-9999-1111", "卸"},
            {"井上", "", "ゐのうえ", "京都市", "075-000-0000", "小売"},
            {"空白半", "", " くうはく", "神戸市", "078-000-0000", "小売"},
            {"空白全", "", "　くうはく", "横浜市", "045-000-0000", "小売"},
            {"100%商事", "", "ひゃくぱー", "福岡市", "092-000-0000", "小売"},
        };
        for (const QVariantList& r : rows)
            ASSERT_TRUE(data().exec(
                R"(INSERT INTO "顧客マスタ" ("名称", "グループ名", "ふりがな", "住所1", "電話番号", "顧客区分") VALUES (?, ?, ?, ?, ?, ?))",
                r));
    }

    com::ComObject<IClsKokyakuTirel> newLookup() {
        com::ComObject<IClsKokyakuTirel> obj(registry(),
                                             QString::fromUtf16(lookup::kClsKokyakuTirelClassId));
        // EXPECT and not ASSERT, because gtest's ASSERT macros return void and cannot be used in a
        // function that returns a value.
        EXPECT_TRUE(obj);
        if (!obj) return obj;
        obj->let_pcDataFile(tc->paths.DataDbPath);
        obj->let_pcWorkFile(tc->paths.WorkDbPath);
        return obj;
    }

    // FormShow blocks until the script has closed the dialog, so the result is read afterwards. In
    // spite of its name, SetRetVal returns a value here: the chosen customer's name, or an empty
    // text when nothing was chosen.
    com::Variant run(com::ComObject<IClsKokyakuTirel>& obj,
                     const std::function<void(QDialog&)>& script) {
        withDialog(script, [&] { obj->FormShow(); });
        return obj->SetRetVal();
    }

    static QStringList names(QDialog& d) { return column(d, "Grid参照", 0); }
    static QStringList groups(QDialog& d) { return column(d, "Grid参照", 1); }
};

TEST_F(CustomerLookupTest, kana_button_lists_every_written_form_and_select_hands_name_and_group) {
    auto obj = newLookup();
    const com::Variant name = run(obj, [](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "顧客参照");
        kanaButton(d, "か")->click();
        EXPECT_EQ(names(d), QStringList({"加藤商店", "加藤商店", "カネ田", "ｶﾜｲ"}));
        EXPECT_EQ(groups(d), QStringList({"", "北支店", "", ""}));
        screenshot(d, "customer-lookup");
        // Rows 0 and 1 are both named 加藤商店. Only the group, 北支店, shows that the picked row and not
        // the first one was handed over.
        pickRow(d, "Grid参照", 1);
        key(d, Qt::Key_F10);
    });
    EXPECT_EQ(name, com::Variant("加藤商店"));
    EXPECT_EQ(obj->get_pc顧客名(), com::Variant("加藤商店"));
    EXPECT_EQ(obj->get_pcグループ名(), com::Variant("北支店"));

    // An empty or Null group comes back as Null.
    for (int row : {0, 3}) {
        SCOPED_TRACE(row);
        auto again = newLookup();
        run(again, [row](QDialog& d) {
            kanaButton(d, "か")->click();
            pickRow(d, "Grid参照", row);
            click(d, "cmd選択");
        });
        EXPECT_FALSE(again->get_pc顧客名().isBlank());
        EXPECT_TRUE(again->get_pcグループ名().isNull());
    }
}

// Both objects come from the same library, so a choice kept there from the first showing would
// turn up in the second.
TEST_F(CustomerLookupTest, closing_hands_over_nothing_even_after_an_earlier_choice) {
    auto first = newLookup();
    run(first, [](QDialog& d) {
        kanaButton(d, "き")->click();
        // No row is picked first: 木村 is the only customer under き, and after the search it can be
        // selected straight away.
        click(d, "cmd選択");
    });
    ASSERT_EQ(first->get_pc顧客名(), com::Variant("木村"));
    auto second = newLookup();
    const com::Variant name = run(second, [](QDialog& d) {
        kanaButton(d, "き")->click();
        key(d, Qt::Key_Escape);
    });
    // Without a choice the name is an empty text while the group is Null; callers see two
    // different kinds of "nothing".
    EXPECT_EQ(name, com::Variant(""));
    EXPECT_EQ(second->get_pc顧客名(), com::Variant(""));
    EXPECT_TRUE(second->get_pcグループ名().isNull());
}

TEST_F(CustomerLookupTest, filled_boxes_narrow_the_search_together) {
    struct Case {
        const char* reading;
        const char* phone;
        const char* name;
        const char* address;
        QStringList expected;
    };
    // Filled boxes must all match. "1111" alone fits four phone numbers, and 加藤 in the name leaves
    // one of them. With all boxes empty every customer is listed in code order of the reading:
    // spaces, hiragana, katakana, then half-width kana. "%" and "_" are searched as plain
    // characters, so "_" finds nothing.
    const Case cases[] = {
        {"",
         "",
         "",
         "",
         {"空白半", "空白全", "加藤商店", "加藤商店", "木村", "100%商事", "井上", "カネ田", "ｶﾜｲ"}},
        {"", "03-", "", "", {"加藤商店", "木村"}},
        {"", "1111", "加藤", "", {"加藤商店"}},
        {"", "", "", "港区", {"加藤商店", "木村"}},
        {"かとう", "", "", "札幌", {"加藤商店"}},
        {"", "", "%", "", {"100%商事"}},
        {"", "", "_", "", {}},
    };
    for (const Case& c : cases) {
        auto obj = newLookup();
        run(obj, [&c](QDialog& d) {
            type(d, "txtかな", QString::fromUtf8(c.reading));
            type(d, "txt電話番号", QString::fromUtf8(c.phone));
            type(d, "txt顧客名", QString::fromUtf8(c.name));
            type(d, "txt住所", QString::fromUtf8(c.address));
            click(d, "cmd顧客参照");
            EXPECT_EQ(names(d), c.expected) << c.reading << c.phone << c.name << c.address;
            key(d, Qt::Key_Escape);
        });
    }
}

// A search text longer than its field is cut to the field's size, a character outside the
// BMP counted once, and still finds what the cut text matches; uncut, SQLite would refuse the
// pattern (over 50,000 bytes) and nothing would be listed.
TEST_F(CustomerLookupTest, a_search_text_longer_than_its_field_is_cut_to_it) {
    // 49 kana and one surrogate pair make 50 characters but 51 UTF-16 units. A cut at 50 units
    // would split the pair, and the stored name would no longer be found.
    const QString fullName = QString(49, u'ア') + QString::fromUtf16(u"𠀋");  // 50 characters
    const QString fullAddress = QString(60, u'町');
    ASSERT_TRUE(
        data().exec(R"(INSERT INTO "顧客マスタ" ("名称", "グループ名", "ふりがな", "住所1") )"
                    R"(VALUES (?, '', 'あ', ?))",
                    {fullName, fullAddress}));
    struct Case {
        const char* box;
        QString text;
    };
    // The surplus differs from what is stored, so a cut even one character too late leaves a
    // second 𠀋 or an x in the pattern, and no row matches.
    const Case cases[] = {
        {"txt顧客名", fullName + QString::fromUtf16(u"𠀋").repeated(30000)},
        {"txt住所", fullAddress + QString(60000, u'x')},
    };
    for (const Case& c : cases) {
        auto obj = newLookup();
        run(obj, [&](QDialog& d) {
            type(d, c.box, c.text);
            click(d, "cmd顧客参照");
            EXPECT_EQ(names(d), QStringList({fullName})) << c.box;
            key(d, Qt::Key_Escape);
        });
    }
}

// ゐ has no entry in the kana tables and is given a half-width space for its other forms, so its
// button also lists readings that start with that space.
TEST_F(CustomerLookupTest, odd_kana_buttons_and_empty_selection) {
    auto obj = newLookup();
    run(obj, [](QDialog& d) {
        kanaButton(d, "ゐ")->click();
        EXPECT_EQ(names(d), QStringList({"空白半", "井上"}));
        // Buttons 48 and 49 both carry a full-width space in this dialog, so they can be told
        // apart only by index. Each lists readings starting with either kind of space.
        kanaButton(d, 48)->click();
        EXPECT_EQ(names(d), QStringList({"空白半", "空白全"}));
        kanaButton(d, 49)->click();
        EXPECT_EQ(names(d), QStringList({"空白半", "空白全"}));
        click(d, "cmdクリア");
        EXPECT_TRUE(names(d).isEmpty());
        click(d, "cmd選択");  // nothing listed: stays open
        EXPECT_TRUE(d.isVisible());
        kanaButton(d, "ん")->click();
        EXPECT_TRUE(names(d).isEmpty());
        click(d, "cmd閉じる");
    });
    EXPECT_EQ(obj->get_pc顧客名(), com::Variant(""));
}

TEST_F(CustomerLookupTest, the_work_table_keeps_the_last_list_after_closing) {
    // Dropping the table first proves that the four rows counted below were written by this
    // showing, and that the dialog creates the table when it is absent.
    ASSERT_TRUE(work().exec(R"(DROP TABLE IF EXISTS "w顧客参照")"));
    auto obj = newLookup();
    run(obj, [](QDialog& d) {
        kanaButton(d, "か")->click();
        key(d, Qt::Key_Escape);
    });
    EXPECT_EQ(work().scalar(R"(SELECT count(*) FROM "w顧客参照")")->toInt(), 4);
}

TEST_F(CustomerLookupTest, a_data_file_that_is_not_there_lists_nothing_and_is_not_created) {
    // SQLite creates a missing file when it is opened in its ordinary mode, so the lookup has to
    // avoid that. The path replaces the one newLookup has set, and both ways of searching are
    // tried against it.
    const QString missing = tc.programFolder() + QStringLiteral("/data/nowhere.mdb");
    auto obj = newLookup();
    obj->let_pcDataFile(missing);
    run(obj, [](QDialog& d) {
        kanaButton(d, "か")->click();
        EXPECT_TRUE(names(d).isEmpty());
        click(d, "cmd顧客参照");
        EXPECT_TRUE(names(d).isEmpty());
        key(d, Qt::Key_Escape);
    });
    EXPECT_FALSE(QFileInfo::exists(missing));
}

TEST_F(CustomerLookupTest, an_unregistered_class_gives_no_object) {
    // The library's own unregister entry point removes the class from the registry, after which
    // creating the object gives an empty one and no error.
    unregisterLibrary("PrjKokyakuTirel.so");
    com::ComObject<IClsKokyakuTirel> obj(registry(),
                                         QString::fromUtf16(lookup::kClsKokyakuTirelClassId));
    EXPECT_FALSE(obj);
}

}  // namespace
