/*
 * Opens the library lookups and the built-in pickers through QtLookups, works them with real keys
 * and clicks, and checks what the caller gets back. withDialog takes two callables: the second
 * makes the call that opens the dialog, and the first acts as the operator in it. The expectations
 * that follow read the variable the second one filled. A cancelled dialog hands back an empty
 * value instead of an error, and so does a lookup whose library is not registered.
 */
#include "lookup/common/ui/qtlookups.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "../lookup/lookupfixture.h"
#include "platform/db/database.h"

namespace rivo::lookup {
namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

class QtLookupsTest : public test::LookupFixture {
protected:
    QtLookups lookups;
};

TEST_F(QtLookupsTest, customer_lookup_hands_back_name_and_group_of_the_library_dialog) {
    // The two customers share a name and a reading and differ in the group alone, one of them
    // stored as NULL. One kana button therefore lists both.
    for (const QVariant& group : {QVariant(u("北支店")), QVariant()})
        ASSERT_TRUE(data().exec(u("INSERT INTO \"顧客マスタ\" (\"名称\", \"グループ名\", "
                                  "\"ふりがな\") VALUES (?, ?, 'かとう')"),
                                {u("加藤商店"), group}));
    // Neither row order is assumed: rows 0 and 1 are picked in turn, and each may turn out to be
    // the one with the group or the one without.
    for (int row : {0, 1}) {
        SCOPED_TRACE(row);
        // Declared inside the loop so that the choice made for row 0 cannot pass for that of row
        // 1.
        CustomerChoice chosen;
        withDialog(
            [row](QDialog& d) {
                kanaButton(d, u("か"))->click();
                pickRow(d, "Grid参照", row);
                key(d, Qt::Key_F10);
            },
            [&] { chosen = lookups.lookupCustomer(tc.ctx()); });
        EXPECT_EQ(chosen.name, u("加藤商店"));
        EXPECT_TRUE(chosen.group == u("北支店") || chosen.group == u(""));
        // Qt compares a null QString equal to an empty one, so the comparison above would accept
        // either. This separate check pins down that the caller gets a non-null text.
        EXPECT_FALSE(chosen.group.isNull()) << "a Null group is the empty text";
    }

    CustomerChoice none;
    withDialog([](QDialog& d) { key(d, Qt::Key_Escape); },
               [&] { none = lookups.lookupCustomer(tc.ctx()); });
    EXPECT_TRUE(none.name.isEmpty());

    // Has to stay after the lookups above, which need the registered class. The call that follows
    // is made without withDialog because no dialog is expected to open.
    unregisterLibrary("PrjKokyakuTirel.so");
    EXPECT_TRUE(lookups.lookupCustomer(tc.ctx()).name.isEmpty()) << "no class, no choice";
}

TEST_F(QtLookupsTest, product_lookup_hands_back_the_whole_product_or_nothing) {
    // The price has a fraction and both flags are stored as 1, so a lookup that rounds the price
    // or drops a flag fails below.
    ASSERT_TRUE(data().exec(
        u("INSERT INTO \"商品マスタ\" (\"名称\", \"商品区分\", \"単位\", \"単価\", \"ふりがな\", "
          "\"非課税\", \"クイック\") VALUES ('カボス', '果物', '個', 1234.5, "
          "'カボス', 1, 1)")));
    ProductChoice chosen;
    withDialog(
        [](QDialog& d) {
            kanaButton(d, u("か"))->click();
            pickRow(d, "TDBGrid", 0);
            click(d, "cmd選択");
        },
        [&] { chosen = lookups.lookupProduct(tc.ctx()); });
    EXPECT_EQ(chosen.商品名, u("カボス"));
    EXPECT_EQ(chosen.商品区分, u("果物"));
    EXPECT_EQ(chosen.単位, u("個"));
    // The expected value is parsed from the same digits as the SQL literal, so 1234.5 must come
    // back with its half intact.
    EXPECT_EQ(chosen.単価, *Money::parse(u("1234.5")));
    EXPECT_TRUE(chosen.非課税);
    EXPECT_EQ(chosen.ふりがな, u("カボス"));
    EXPECT_TRUE(chosen.クイック) << "a stored 1 is the quick flag";

    // chosen still holds the product from the first run. An empty name afterwards shows that a
    // cancelled lookup hands back a blank choice and not the previous one.
    withDialog([](QDialog& d) { key(d, Qt::Key_Escape); },
               [&] { chosen = lookups.lookupProduct(tc.ctx()); });
    EXPECT_TRUE(chosen.商品名.isEmpty());

    unregisterLibrary("PrjSyohinVokal.so");
    EXPECT_TRUE(lookups.lookupProduct(tc.ctx()).商品名.isEmpty()) << "no class, no choice";
}

TEST_F(QtLookupsTest, address_picker_takes_only_a_row_the_operator_picked) {
    {
        // The inner block ends this connection's life before the picker looks the rows up.
        db::Database postal;
        ASSERT_TRUE(postal.open(tc->paths.PostalDbPath));
        // The codes differ in their last digit, so searching for 100000 finds both rows, while 皇居
        // occurs in the second alone.
        ASSERT_TRUE(
            postal.exec(u("INSERT INTO \"郵便番号\" VALUES "
                          "('1000001', '東京都', '千代田区', '千代田'), "
                          "('1000002', '東京都', '千代田区', '皇居外苑')")));
    }
    // The widgets are found by object name, and findChild returns null when the name does not
    // match. Renaming lst住所 or txt検索 in the dialog therefore breaks these steps.
    const auto list = [](QDialog& d) { return d.findChild<QListWidget*>(u("lst住所")); };
    const auto okButton = [](QDialog& d) {
        return d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    };
    // One variable serves the three runs below, so each run has to overwrite what the one before
    // it left.
    PostalEntry chosen;
    // Enter in the search box lists the matches; Enter again with no row picked takes none.
    // The first arrow key picks the first match, and Enter takes the picked row.
    withDialog(
        [&](QDialog& d) {
            d.findChild<QLineEdit*>(u("txt検索"))->setText(u("100000"));
            key(d, Qt::Key_Return);
            EXPECT_TRUE(d.isVisible()) << "Enter in the search box only lists";
            EXPECT_EQ(list(d)->count(), 2);
            EXPECT_TRUE(list(d)->selectedItems().isEmpty());
            EXPECT_FALSE(okButton(d)->isEnabled());
            key(d, Qt::Key_Return);
            EXPECT_TRUE(d.isVisible()) << "no row picked, nothing taken";
            key(d, Qt::Key_Down);
            EXPECT_TRUE(okButton(d)->isEnabled());
            key(d, Qt::Key_Return);
        },
        [&] { chosen = lookups.pickPostalAddress(tc.ctx()); });
    EXPECT_EQ(chosen.code, u("1000001"));
    // The address is prefecture, city and town joined without a separator: 東京都, 千代田区 and 千代田.
    EXPECT_EQ(chosen.address, u("東京都千代田区千代田"));

    withDialog(
        [&](QDialog& d) {
            // The same box also searches by address text, here by the beginning of the town name.
            d.findChild<QLineEdit*>(u("txt検索"))->setText(u("皇居"));
            key(d, Qt::Key_Return);
            QListWidget* rows = list(d);
            // Guards item(0) below, which is null for an empty list. The assertion leaves the
            // lambda, not the whole test.
            ASSERT_EQ(rows->count(), 1);
            // visualItemRect gives viewport coordinates and an item view takes its mouse events
            // there, so the clicks go to the viewport and not to the list itself.
            const QPoint at = rows->visualItemRect(rows->item(0)).center();
            QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, at);
            // The double click is the last act in this dialog: it must take the row by itself,
            // without Enter or the OK button.
            QTest::mouseDClick(rows->viewport(), Qt::LeftButton, {}, at);
        },
        [&] { chosen = lookups.pickPostalAddress(tc.ctx()); });
    EXPECT_EQ(chosen.code, u("1000002"));

    withDialog(
        [](QDialog& d) {
            EXPECT_EQ(d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->text(),
                      u("キャンセル"));
            key(d, Qt::Key_Escape);
        },
        [&] { chosen = lookups.pickPostalAddress(tc.ctx()); });
    // The previous run left 1000002 here, so an empty code proves that Escape hands back a blank
    // entry.
    EXPECT_TRUE(chosen.code.isEmpty());
}

TEST_F(QtLookupsTest, remark_picker_buttons_read_japanese) {
    // pickRemark is checked inside the opening callable, because its result is needed nowhere
    // else.
    withDialog(
        [](QDialog& d) {
            const auto* box = d.findChild<QDialogButtonBox*>();
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->button(QDialogButtonBox::Ok)->text(), u("OK"));
            EXPECT_EQ(box->button(QDialogButtonBox::Cancel)->text(), u("キャンセル"));
            key(d, Qt::Key_Escape);
        },
        [&] { EXPECT_TRUE(lookups.pickRemark(tc.ctx()).isEmpty()); });
}

}  // namespace
}  // namespace rivo::lookup
