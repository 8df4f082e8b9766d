/*
 * Drives the product lookup dialog through its registered class, in single choice and in marking
 * mode. SetUp fills the product table and the list of product classes, newLookup creates an object
 * with the caller's settings, and run shows the dialog while a script works it. Results are read
 * from the object's properties once the dialog has closed. The tests cover kana and name searches,
 * the class filter, Null values, the limit on the list's length, and a missing file or class.
 */
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>

#include "lookup/customer/iclskokyakutirel.h"
#include "lookup/product/iclssyohinvokal.h"
#include "lookupfixture.h"
#include "platform/com/comobject.h"
#include "platform/db/transaction.h"

using namespace rivo;
using lookup::IClsSyohinVokal;

namespace {

class ProductLookupTest : public test::LookupFixture {
protected:
    // As with the customers, readings come in hiragana, katakana, half-width and space-led forms,
    // and here one is Null. 蕪 has neither price nor tax flag. 50%オフ and 500円 differ in a way that
    // shows whether "%" is taken as a wildcard.
    void SetUp() override {
        // 名称, 商品区分, 単位, 単価, ふりがな, 非課税, クイック
        const QVariantList rows[] = {
            {"柿", "果物", "個", 120, "かき", 0, 1},
            {"カボス", "果物", "個", 1234.5, "カボス", 1, 0},
            {"ｶﾘﾝ", "果物", "個", 300, "ｶﾘﾝ", 0, 0},
            {"キャベツ", "野菜", "玉", 198, "きゃべつ", 0, 0},
            {"蕪", "野菜", "束", QVariant(), "かぶ", QVariant(), 0},
            {"井戸水", "飲料", "本", 100, "ゐどみず", 0, 0},
            {"半角空白", "飲料", "本", 100, " はんかく", 0, 0},
            {"全角空白", "飲料", "本", 100, "　ぜんかく", 0, 0},
            {"読みなし", "飲料", "本", 100, QVariant(), 0, 0},
            {"50%オフ", "特価", "個", 50, "ごじゅっぱーせんと", 0, 0},
            {"500円", "特価", "個", 500, "ごひゃくえん", 0, 0},
        };
        for (const QVariantList& r : rows)
            ASSERT_TRUE(data().exec(
                R"(INSERT INTO "商品マスタ" ("名称", "商品区分", "単位", "単価", "ふりがな", "非課税", "クイック") VALUES (?, ?, ?, ?, ?, ?, ?))",
                r));
        // Gives the classes the codes 01 to 04; the dialog's class box is filled from these rows.
        int code = 1;
        for (const char* c : {"果物", "野菜", "飲料", "特価"})
            ASSERT_TRUE(data().exec(
                R"(INSERT INTO "コードマスタ" VALUES ('商品区分', ?, ?))",
                {QString::number(code++).rightJustified(2, u'0'), QString::fromUtf8(c)}));
    }

    // A new object as every caller makes it: single choice, whole-number prices.
    com::ComObject<IClsSyohinVokal> newLookup(bool single = true) {
        com::ComObject<IClsSyohinVokal> obj(registry(),
                                            QString::fromUtf16(lookup::kClsSyohinVokalClassId));
        EXPECT_TRUE(obj);
        if (!obj) return obj;
        obj->let_pcFrmStyle(0);
        // For marking, the property is left unset and not set to false, so the marking test also
        // covers the object's default.
        if (single) obj->let_pc単数選択(true);
        obj->let_pc小数モード(false);
        obj->let_pcDataFileName(tc->paths.DataDbPath);
        return obj;
    }

    // show() returns once the script has closed the dialog. RetVal is empty whether or not
    // something was chosen; the choice comes through the get_pc properties.
    void run(com::ComObject<IClsSyohinVokal>& obj, const std::function<void(QDialog&)>& script) {
        withDialog(script, [&] { obj->show(); });
        EXPECT_TRUE(obj->RetVal().isEmpty());
    }

    static QStringList names(QDialog& d) { return column(d, "TDBGrid", 1); }
};

TEST_F(ProductLookupTest, kana_button_lists_every_written_form_and_select_hands_the_product_over) {
    auto obj = newLookup();
    run(obj, [](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "商品検索");
        EXPECT_TRUE(names(d).isEmpty());
        kanaButton(d, "か")->click();
        // Reading order of the stored texts: か.. then カ.. then ｶ..
        EXPECT_EQ(names(d), QStringList({"柿", "蕪", "カボス", "ｶﾘﾝ"}));
        EXPECT_EQ(d.findChild<QLineEdit*>("num商品数")->text(), "4");
        // In whole-number mode 1234.5 is shown rounded as 1,235, and a Null price is left blank,
        // not shown as 0.
        EXPECT_EQ(column(d, "TDBGrid", 4), QStringList({"120", "", "1,235", "300"}));
        screenshot(d, "product-lookup");
        pickRow(d, "TDBGrid", 2);
        click(d, "cmd選択");
    });
    EXPECT_EQ(obj->get_pc商品名(), com::Variant("カボス"));
    EXPECT_EQ(obj->get_pc商品区分(), com::Variant("果物"));
    EXPECT_EQ(obj->get_pc単位(), com::Variant("個"));
    // The exact price is handed over, not the rounded text in the grid: Money counts in
    // ten-thousandths, so 12345000 is 1234.5.
    EXPECT_EQ(obj->get_pc単価(), Money::fromRaw(12345000));
    EXPECT_TRUE(obj->get_pc非課税());
    EXPECT_EQ(obj->get_pcふりがな(), com::Variant("カボス"));
    EXPECT_EQ(obj->get_pcクイック(), com::Variant(qint64(0)));

    // A later showing closed without a choice hands over nothing, not the earlier product.
    auto again = newLookup();
    run(again, [](QDialog& d) {
        kanaButton(d, "か")->click();
        key(d, Qt::Key_Escape);
    });
    EXPECT_TRUE(again->get_pc商品名().isNull());
}

// A Null price stays blank in the grid even in decimal mode, yet the caller gets zero. From the
// result alone, a caller cannot tell a missing price from a price of 0.
TEST_F(ProductLookupTest, null_price_and_flag_come_back_as_zero_and_false) {
    auto obj = newLookup();
    obj->let_pc小数モード(true);
    run(obj, [](QDialog& d) {
        type(d, "txt商品名", "蕪");
        // The product dialog's search button has the object name cmd顧客参照 too.
        click(d, "cmd顧客参照");
        ASSERT_EQ(names(d), QStringList({"蕪"}));
        EXPECT_EQ(column(d, "TDBGrid", 4), QStringList({""}));
        doubleClickRow(d, "TDBGrid", 0);  // single mode: takes the row and closes
    });
    EXPECT_EQ(obj->get_pc商品名(), com::Variant("蕪"));
    EXPECT_EQ(obj->get_pc単価(), Money());
    EXPECT_FALSE(obj->get_pc非課税());
}

// Button 49 differs from the customer dialog, where it searches for spaces: here it finds the
// products whose reading is Null.
TEST_F(ProductLookupTest, odd_kana_buttons_and_the_class_filter) {
    auto obj = newLookup();
    run(obj, [](QDialog& d) {
        kanaButton(d, "ゐ")->click();  // not in the table: ゐ or a half-width space
        EXPECT_EQ(names(d), QStringList({"半角空白", "井戸水"}));
        kanaButton(d, 48)->click();  // full-width space: full- or half-width space
        EXPECT_EQ(names(d), QStringList({"半角空白", "全角空白"}));
        kanaButton(d, 49)->click();  // empty caption: products without a reading
        EXPECT_EQ(names(d), QStringList({"読みなし"}));
        // The class narrows the kana searches too: か would list four products, but only 蕪 is a
        // vegetable.
        type(d, "cmb商品区分", "野菜");
        kanaButton(d, "か")->click();
        EXPECT_EQ(names(d), QStringList({"蕪"}));
        kanaButton(d, "き")->click();
        EXPECT_EQ(names(d), QStringList({"キャベツ"}));
        click(d, "cmdクリア");
        EXPECT_TRUE(names(d).isEmpty());
        // Clearing empties the count box; it does not show 0.
        EXPECT_EQ(d.findChild<QLineEdit*>("num商品数")->text(), "");
        key(d, Qt::Key_Escape);
    });
}

TEST_F(ProductLookupTest, name_search_takes_typed_wildcards_literally) {
    auto obj = newLookup();
    run(obj, [](QDialog& d) {
        auto* classes = d.findChild<QComboBox*>("cmb商品区分");
        ASSERT_NE(classes, nullptr);
        EXPECT_EQ(classes->count(), 4);
        key(d, Qt::Key_F5);  // both boxes empty: every product, in name order
        EXPECT_EQ(names(d).size(), 11);
        // Names sort by character code, and "%" comes before "0", so 50%オフ stands ahead of 500円.
        EXPECT_EQ(names(d).first(), "50%オフ");
        // As a wildcard, "0%" would match 500円 as well. In the same way "_" would match every
        // name, but it must find none.
        type(d, "txt商品名", "0%");
        key(d, Qt::Key_F5);
        EXPECT_EQ(names(d), QStringList({"50%オフ"}));
        type(d, "txt商品名", "_");
        key(d, Qt::Key_F5);
        EXPECT_TRUE(names(d).isEmpty());
        type(d, "txt商品名", "");
        // The class box takes free text. A class that is not in its list still filters, and so
        // nothing is found.
        type(d, "cmb商品区分", "存在しない区分");
        key(d, Qt::Key_F5);
        EXPECT_TRUE(names(d).isEmpty());
        key(d, Qt::Key_Escape);
    });
}

// A name longer than the field is cut to its 50 characters (a pair counted once) before the
// search; uncut, the pattern passes SQLite's 50,000 bytes and the list stays empty.
TEST_F(ProductLookupTest, a_name_longer_than_the_field_is_cut_to_it) {
    const QString fullName = QString(49, u'ア') + QString::fromUtf16(u"𠀋");
    // Only the name is filled in. The other columns, the reading among them, play no part in
    // finding the row by name.
    ASSERT_TRUE(data().exec(R"(INSERT INTO "商品マスタ" ("名称") VALUES (?))", {fullName}));
    auto obj = newLookup();
    run(obj, [&](QDialog& d) {
        type(d, "txt商品名", fullName + QString::fromUtf16(u"𠀋").repeated(30000));
        key(d, Qt::Key_F5);
        EXPECT_EQ(names(d), QStringList({fullName}));
        key(d, Qt::Key_Escape);
    });
}

TEST_F(ProductLookupTest, lists_stop_at_two_thousand_products) {
    {
        // One transaction saves a commit for each of the 2500 rows. It must be committed before
        // the dialog opens the file by its path, or the rows would not be seen.
        db::Transaction step(data());
        for (int i = 0; i < 2500; ++i)
            ASSERT_TRUE(
                data().exec(R"(INSERT INTO "商品マスタ" ("名称", "ふりがな") VALUES (?, ?))",
                            {QStringLiteral("品%1").arg(i, 4, 10, QChar(u'0')),
                             QStringLiteral("かか%1").arg(i, 4, 10, QChar(u'0'))}));
        ASSERT_TRUE(step.commit());
    }
    auto obj = newLookup();
    run(obj, [](QDialog& d) {
        kanaButton(d, "か")->click();
        const QStringList shown = names(d);
        // 2504 products match か. The first 2000 in reading order are kept, so 品2000 onwards and
        // the four from SetUp, such as かき, fall off the end.
        EXPECT_EQ(shown.size(), 2000);
        EXPECT_EQ(shown.first(), "品0000");  // reading order: かか0000 before かき
        EXPECT_EQ(shown.last(), "品1999");
        EXPECT_EQ(d.findChild<QLineEdit*>("num商品数")->text(), "2000");
        key(d, Qt::Key_Escape);
    });
}

TEST_F(ProductLookupTest, multiple_marking_hands_over_count_and_names) {
    auto obj = newLookup(false);  // 単数選択 left unset: marking
    run(obj, [](QDialog& d) {
        kanaButton(d, "か")->click();
        // In marking mode a double click switches a row's mark and leaves the dialog open. Rows 3
        // and 0 end up marked, while row 1 is marked and unmarked again.
        doubleClickRow(d, "TDBGrid", 3);
        doubleClickRow(d, "TDBGrid", 0);
        doubleClickRow(d, "TDBGrid", 1);
        doubleClickRow(d, "TDBGrid", 1);  // twice: unmarked again
        EXPECT_TRUE(d.isVisible());
        key(d, Qt::Key_F10);
    });
    EXPECT_EQ(obj->get_pcMarkCnt(), com::Variant(2));
    // The property holds names, in grid order and not in the order of marking, with a comma after
    // each one, the last included.
    EXPECT_EQ(obj->get_pcCodes(), com::Variant("柿,ｶﾘﾝ,"));
    // The single-choice name is Empty in this mode, whereas a single-choice dialog closed without
    // a choice gives Null.
    EXPECT_TRUE(obj->get_pc商品名().isEmpty());

    auto none = newLookup(false);
    run(none, [](QDialog& d) {
        kanaButton(d, "か")->click();
        doubleClickRow(d, "TDBGrid", 0);
        kanaButton(d, "か")->click();  // a new search drops the marks
        click(d, "cmd選択");
    });
    EXPECT_EQ(none->get_pcMarkCnt(), com::Variant(0));
    EXPECT_EQ(none->get_pcCodes(), com::Variant(""));
}

TEST_F(ProductLookupTest, a_data_file_that_is_not_there_lists_nothing_and_is_not_created) {
    const QString missing = tc.programFolder() + QStringLiteral("/data/nowhere.mdb");
    auto obj = newLookup();
    obj->let_pcDataFileName(missing);
    run(obj, [](QDialog& d) {
        // The class list is read from the same file, so it is empty too.
        EXPECT_EQ(d.findChild<QComboBox*>("cmb商品区分")->count(), 0);
        kanaButton(d, "か")->click();
        EXPECT_TRUE(names(d).isEmpty());
        key(d, Qt::Key_F5);
        EXPECT_TRUE(names(d).isEmpty());
        // F10 closes the dialog even with nothing listed, and the name is then Null. The customer
        // dialog's select button stays open in that case.
        key(d, Qt::Key_F10);
    });
    EXPECT_TRUE(obj->get_pc商品名().isNull());
    EXPECT_FALSE(QFileInfo::exists(missing));
}

TEST_F(ProductLookupTest, no_object_when_unregistered_or_served_by_another_library) {
    const QString id = QString::fromUtf16(lookup::kClsSyohinVokalClassId);
    // The other lookup library loads fine but does not serve this class.
    ASSERT_TRUE(registry().registerClass(
        id, "X", registry().libraryOf(QString::fromUtf16(lookup::kClsKokyakuTirelClassId))));
    EXPECT_FALSE((com::ComObject<IClsSyohinVokal>(registry(), id)));
    unregisterLibrary("PrjSyohinVokal.so");
    // Unregistering removes the entry by class id, even though by now it names the other library.
    EXPECT_EQ(registry().libraryOf(id), "");
    EXPECT_FALSE((com::ComObject<IClsSyohinVokal>(registry(), id)));
}

}  // namespace
