#include <gtest/gtest.h>

#include "invoiceshop.h"
#include "support/ledgercheck.h"

using namespace rivo;
using namespace rivo::test;

namespace {

const QString kHead = QStringLiteral("本社");
const QString kSouth = QStringLiteral("南支店");
const QString kNorth = QStringLiteral("北支店");
const QString kDown = QStringLiteral("切り捨て");
const QString kUp = QStringLiteral("切り上げ");

QDate d(int y, int m, int day) { return QDate(y, m, day); }

}  // namespace

// Two branches typed on their slips, closing-day boxes 10 and 20, each with its own rounding,
// billed to 本社, which is in no master. With automatic registration the first slip gives 本社 a
// master row with its box and rounding, and that row governs; without it 本社 closes at month end
// and rounds by the settings'. Either way the order of the later slips changes nothing.
TEST(BillingTerms, a_target_in_no_master_takes_one_closing_day_and_rounding_in_any_order) {
    struct Case {
        const char* what;
        bool autoEntry;
        const char* rows;
        const char* headInMaster;
    };
    const Case cases[] = {
        {"registered from its first slip", true, "2026-10-10 600, 2026-11-10 600",
         "10 切り捨て → 本社"},
        {"not registered", false, "2026-10-31 1201", ""},
    };
    const QList<QList<qint64>> orders = {{1, 2, 3, 4, 5}, {1, 5, 4, 3, 2}, {1, 3, 5, 2, 4}};
    for (const Case& c : cases)
        for (const QList<qint64>& order : orders) {
            SCOPED_TRACE(testing::Message()
                         << c.what << ", order " << order[1] << order[2] << order[3] << order[4]);
            TestContext t;
            t->settings.AutoEntryCustomer = c.autoEntry;
            t->settings.TaxRoundingSetting = QStringLiteral("四捨五入");
            InvoiceShop shop(t);
            shop.rates(10);
            shop.walkIn(kSouth, 10, kDown, kHead);
            shop.walkIn(kNorth, 20, kUp, kHead);
            const QMap<qint64, slip::SalesSlip> slips{
                {1, shop.slip(1, kSouth, d(2026, 10, 5), 1005)},
                {2, shop.slip(2, kNorth, d(2026, 10, 8), 4995)},
                {3, shop.slip(3, kSouth, d(2026, 10, 15), 2005)},
                {4, shop.slip(4, kNorth, d(2026, 10, 18), 3000)},
                {5, shop.slip(5, kSouth, d(2026, 10, 25), 1001)},
            };
            for (const qint64 number : order) ASSERT_TRUE(shop.sell(slips.value(number)));
            EXPECT_EQ(shop.taxRows(kHead), c.rows);
            EXPECT_EQ(shop.masterTerms(kHead), c.headInMaster);
            EXPECT_TRUE(ledgerConsistent(t.ctx()));
        }
}

// A branch's slip made 本社's month-end row before 本社 had a row of its own; 本社's closing day
// then moves to the 30th and late slips come in: each month gets its own row.
TEST(BillingTerms, a_target_registered_from_a_branchs_slip_takes_later_closing_day_changes) {
    TestContext t;
    t->settings.AutoEntryCustomer = true;
    InvoiceShop shop(t);
    shop.rates(10);
    shop.walkIn(kSouth, std::nullopt, kDown, kHead);
    ASSERT_TRUE(shop.sell(1, kSouth, d(2028, 5, 7), 1000));
    EXPECT_EQ(shop.taxRows(kHead), "2028-05-31 100");
    EXPECT_EQ(shop.masterTerms(kHead), "0 切り捨て → 本社");

    shop.walkIn(kHead, 30, kDown);
    shop.setClosingDay(kHead, 30);
    ASSERT_TRUE(shop.sell(2, kHead, d(2028, 2, 22), 10000));
    ASSERT_TRUE(shop.sell(3, kHead, d(2028, 3, 13), 20000));
    EXPECT_EQ(shop.taxRows(kHead), "2028-02-29 1000, 2028-03-30 2000, 2028-05-31 100");
    EXPECT_TRUE(ledgerConsistent(t.ctx()));
}

// The head office rounds down, its branch up: their shared period rounds by the head office's
// own rounding whichever slip came last, and so does the head office's slip alone once the
// branch's is deleted.
TEST(BillingTerms, a_shared_period_rounds_by_the_targets_own_rounding) {
    for (const bool branchLast : {true, false}) {
        SCOPED_TRACE(branchLast ? "branch last" : "head office last");
        TestContext t;
        InvoiceShop shop(t);
        shop.rates(10);
        shop.customer(kHead, std::nullopt, kDown);
        shop.customer(kSouth, std::nullopt, kUp, kHead);
        const auto head = shop.slip(1, kHead, d(2026, 10, 5), 2005);
        const auto branch = shop.slip(2, kSouth, d(2026, 10, 10), 1000);
        ASSERT_TRUE(shop.sell(branchLast ? head : branch));
        ASSERT_TRUE(shop.sell(branchLast ? branch : head));
        EXPECT_EQ(shop.taxRows(kHead), "2026-10-31 300");
        ASSERT_TRUE(shop.remove(2));
        EXPECT_EQ(shop.taxRows(kHead), "2026-10-31 200");
        EXPECT_TRUE(ledgerConsistent(t.ctx()));
    }
}

// A March slip whose box says 切り上げ for a customer that rounds down: its row is rounded down,
// and stays so when the February slip before it is deleted and its period reaches back.
TEST(BillingTerms, a_slips_own_rounding_box_never_rounds_a_period) {
    TestContext t;
    InvoiceShop shop(t);
    shop.rates(10);
    shop.customer(kHead, std::nullopt, kDown);
    ASSERT_TRUE(shop.sell(1, kHead, d(2028, 2, 10), 1005));
    slip::SalesSlip march = shop.slip(2, kHead, d(2028, 3, 10), 1005);
    march.cmb税端数 = kUp;
    ASSERT_TRUE(shop.sell(march));
    EXPECT_EQ(shop.taxRows(kHead), "2028-02-29 100, 2028-03-31 100");
    ASSERT_TRUE(shop.remove(1));
    EXPECT_EQ(shop.taxRows(kHead), "2028-03-31 100");
    EXPECT_TRUE(ledgerConsistent(t.ctx()));
}
