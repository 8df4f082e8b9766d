/*
 * Takes one customer through the shared customer tabs: shown on the boxes, read back as a
 * CustomerBlock, cleared to the company settings, then restored from the block that was read. Each
 * case starts with fresh boxes and varies the group box rule and the closing day. The boxes are
 * compared through readCustomer, so showing and reading are checked against each other.
 */
#include "core/ui/customertabs.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QWidget>

#include "core/companysettings.h"
#include "core/customerblock.h"
#include "core/customerinfo.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/textbox.h"

using namespace rivo;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// The shared tabs with the boxes each screen places itself.
struct Block : core::CustomerTabs {
    // The boxes made below are children of this panel and are deleted with it, so the pointers
    // need no delete of their own.
    QWidget panel;
    Block() {
        core::buildCustomerTabs(*this, &panel);
        // The list holds the addresses of the pointer members, so the assignment fills the members
        // themselves and not copies of them.
        for (widgets::ComboBox** combo :
             {&cmb顧客名, &cmb敬称, &cmb担当, &cmb顧客区分, &cmb税区分, &cmb税端数, &cmb税処理})
            *combo = new widgets::ComboBox(&panel);
        for (widgets::TextBox** box :
             {&txt印刷名称, &txt電話番号, &txtFAX, &txtMail, &txt請求先, &txt請求先グループ名})
            *box = new widgets::TextBox(&panel);
        Chk顧客クイック = new QCheckBox(&panel);
        txt締日 = new widgets::NumberBox(&panel);
    }
};

// The tax class and the quick flag differ from the settings used in the test, so a value left over
// from the customer cannot pass for a default after clearing.
core::CustomerInfo customer(int closingDay) {
    core::CustomerInfo c;
    c.名称 = u("山田");
    c.グループ名 = u("A");
    c.住所1 = u("東京都");
    c.税区分 = u("内税");
    c.印刷名称 = u("山田商店");
    c.クイック = true;
    c.請求先名 = u("本社");
    c.請求先グループ名 = u("A");
    c.締日 = closingDay;
    return c;
}

// Showing a customer, reading the block back, then emptying it: the group box follows the
// customer on the sales slip and stays as typed on the calendar; everything else alike.
TEST(CustomerTabs, show_read_and_clear_by_group_rule) {
    struct Case {
        core::GroupBox group;
        int closingDay;
        const char* shownGroup;
        const char* shownClosing;
        const char* clearedGroup;
    };
    // Closing day 0 means none and shows as an empty box, while 20 shows as "20". Under Typed the
    // group box keeps "typed" through both showing and clearing, although the customer's group is
    // "A"; under FollowsCustomer it turns to "A" and then to empty.
    const Case cases[] = {
        {core::GroupBox::FollowsCustomer, 20, "A", "20", ""},
        {core::GroupBox::FollowsCustomer, 0, "A", "", ""},
        {core::GroupBox::Typed, 20, "typed", "20", "typed"},
        {core::GroupBox::Typed, 0, "typed", "", "typed"},
    };
    core::CompanySettings settings;
    settings.TaxModeSetting = u("外税");
    settings.TaxRoundingSetting = u("切り捨て");
    settings.TaxTimingSetting = u("伝票");
    settings.CustomerQuick = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.closingDay);
        Block b;
        // The group text has to be there before showCustomer, or the two rules could not be told
        // apart. customer() gives no value for cmb担当, so it is filled here to leave clearCustomer
        // something to empty.
        b.cmbグループ名->setText(u("typed"));
        b.cmb顧客名->setText(u("山田"));
        b.cmb担当->setText(u("佐藤"));
        core::showCustomer(b, customer(c.closingDay), c.group);

        const core::CustomerBlock read = core::readCustomer(b);
        EXPECT_EQ(read.cmbグループ名, u(c.shownGroup));
        EXPECT_EQ(read.txt締日, u(c.shownClosing));
        EXPECT_EQ(read.txt住所1, u("東京都"));
        EXPECT_EQ(read.txt印刷名称, u("山田商店"));
        EXPECT_EQ(read.txt請求先グループ名, u("A")) << "the billing group goes with its name";
        EXPECT_TRUE(read.Chk顧客クイック);

        core::clearCustomer(b, settings, c.group);
        const core::CustomerBlock cleared = core::readCustomer(b);
        EXPECT_EQ(cleared.cmbグループ名, u(c.clearedGroup));
        EXPECT_EQ(cleared.cmb顧客名, u(""));
        EXPECT_EQ(cleared.txt住所1, u(""));
        EXPECT_EQ(cleared.txt請求先グループ名, u(""));
        EXPECT_EQ(cleared.txt締日, u(""));
        // Clearing does not blank the tax boxes: they go to the company settings, here from the
        // customer's 内税 to 外税.
        EXPECT_EQ(cleared.cmb税区分, u("外税"));
        EXPECT_EQ(cleared.cmb税処理, u("伝票"));
        EXPECT_EQ(b.cmb税端数->count(), 3);
        EXPECT_FALSE(cleared.Chk顧客クイック);
        EXPECT_EQ(b.cmb担当->text(), u(""));

        // A stored slip's block comes back onto the boxes as it was read.
        core::showCustomerBlock(b, read);
        // The block was read before the clear, so the boxes must leave their cleared values again:
        // 外税 goes back to 内税, and a closing day of 20 returns to the emptied box.
        const core::CustomerBlock again = core::readCustomer(b);
        EXPECT_EQ(again.cmbグループ名, read.cmbグループ名);
        EXPECT_EQ(again.txt締日, read.txt締日);
        EXPECT_EQ(again.txt印刷名称, read.txt印刷名称);
        EXPECT_EQ(again.cmb税区分, u("内税"));
    }
}

}  // namespace
