#include <gtest/gtest.h>

#include "invoiceshop.h"
#include "ledger/billingterms.h"
#include "maintenance/bulkdeletion.h"
#include "support/ledgercheck.h"
#include "support/ledgerrows.h"

using namespace rivo;
using namespace rivo::test;

namespace {

const QString kHead = QStringLiteral("本店");
const QString kBranch = QStringLiteral("支店");
const QString kKo = QStringLiteral("甲");

QDate d(int y, int m, int day) { return QDate(y, m, day); }

}  // namespace

// Two slips of one billing target, a branch's and its head office's, each customer with its own
// closing day: one row at the head office's closing date taxes both, in either order.
TEST(InvoicePeriods, a_branch_is_cut_by_its_head_office_closing_day) {
    struct Case {
        const char* what;
        std::optional<int> headClosing, branchClosing;
        double rate;
        QDate branchDay;
        qint64 branchAmount;
        QDate headDay;
        qint64 headAmount;
        const char* rows;
        qint64 balance;
    };
    // clang-format off
    const Case cases[] = {
        {"head 25, branch month end", 25, std::nullopt, 10, d(2024, 10, 1), 1000,
         d(2024, 10, 10), 1000, "2024-10-25 200", 2200},
        {"head month end, branch 10", 31, 10, 5, d(2024, 2, 22), 10000,
         d(2024, 2, 25), 20000, "2024-02-29 1500", 31500},
        {"head 20, branch 10", 20, 10, 10, d(2024, 10, 8), 1000,
         d(2024, 10, 15), 1000, "2024-10-20 200", 2200},
        {"head 20, branch month end", 20, 31, 10, d(2024, 10, 15), 1000,
         d(2024, 10, 18), 1000, "2024-10-20 200", 2200},
    };
    // clang-format on
    for (const Case& c : cases)
        for (const bool branchFirst : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (branchFirst ? ", branch first" : ", head first"));
            TestContext t;
            InvoiceShop shop(t);
            shop.rates(c.rate);
            shop.customer(kHead, c.headClosing);
            shop.customer(kBranch, c.branchClosing, QStringLiteral("切り捨て"), kHead);
            const auto branch = shop.slip(1, kBranch, c.branchDay, c.branchAmount);
            const auto head = shop.slip(2, kHead, c.headDay, c.headAmount);
            ASSERT_TRUE(shop.sell(branchFirst ? branch : head));
            ASSERT_TRUE(shop.sell(branchFirst ? head : branch));
            EXPECT_EQ(shop.taxRows(kHead), c.rows);
            EXPECT_EQ(ledgerRows(t.ctx(), kHead).last().balance, yen(c.balance));
            EXPECT_TRUE(ledgerConsistent(t.ctx()));
        }
}

// September is invoiced at month end; the closing day then moves to the 20th and back. Every
// period already cut keeps its row and its lines, also when its slips are registered again.
TEST(InvoicePeriods, an_invoiced_period_keeps_its_row_when_the_closing_day_changes) {
    TestContext t;
    InvoiceShop shop(t);
    shop.rates(10);
    shop.customer(kKo, std::nullopt);
    ASSERT_TRUE(shop.sell(1, kKo, d(2024, 9, 10), 1000));
    ASSERT_TRUE(shop.sell(2, kKo, d(2024, 9, 25), 2000));
    EXPECT_EQ(shop.taxRows(kKo), "2024-09-30 300");

    shop.setClosingDay(kKo, 20);
    ASSERT_TRUE(shop.sell(3, kKo, d(2024, 10, 5), 4000));
    const std::string cut = "2024-09-30 300, 2024-10-20 400";
    EXPECT_EQ(shop.taxRows(kKo), cut);
    EXPECT_EQ(shop.taxRowBalance(kKo, d(2024, 9, 30)), yen(3300));  // the September invoice
    EXPECT_TRUE(ledgerConsistent(t.ctx()));

    shop.setClosingDay(kKo, std::nullopt);
    ASSERT_TRUE(shop.sell(4, kKo, d(2024, 10, 25), 8000));
    const std::string cutAgain = cut + ", 2024-10-31 800";
    EXPECT_EQ(shop.taxRows(kKo), cutAgain);
    for (const qint64 number : {2, 3}) {
        SCOPED_TRACE(number);
        const QDate day = number == 2 ? d(2024, 9, 25) : d(2024, 10, 5);
        ASSERT_TRUE(shop.sell(number, kKo, day, number == 2 ? 2000 : 4000));
        EXPECT_EQ(shop.taxRows(kKo), cutAgain);
    }
    EXPECT_TRUE(ledgerConsistent(t.ctx()));
}

// A period cut at the 20th holds a day past the new month-end closing date of September: that
// day stays in the period that taxed it.
TEST(InvoicePeriods, a_slip_registered_again_stays_in_the_period_that_taxed_it) {
    TestContext t;
    InvoiceShop shop(t);
    shop.rates(10);
    shop.customer(kKo, 20);
    ASSERT_TRUE(shop.sell(1, kKo, d(2024, 9, 25), 2000));
    ASSERT_TRUE(shop.sell(2, kKo, d(2024, 10, 5), 4000));
    shop.setClosingDay(kKo, std::nullopt);
    ASSERT_TRUE(shop.sell(1, kKo, d(2024, 9, 25), 2000));
    EXPECT_EQ(shop.taxRows(kKo), "2024-10-20 600");
    ASSERT_TRUE(shop.sell(3, kKo, d(2024, 10, 25), 1000));
    EXPECT_EQ(shop.taxRows(kKo), "2024-10-20 600, 2024-10-31 100");
    EXPECT_TRUE(ledgerConsistent(t.ctx()));
}

// 8 % before October, 10 % from it, closing day 20: the period 09-21..10-20 taxes each sale at
// its own date's rate, whatever the order of entry, and deleting one leaves the other's tax.
TEST(InvoicePeriods, each_sale_is_taxed_at_the_rate_of_its_own_date) {
    struct Case {
        const char* what;
        QDate firstDay, secondDay;
        qint64 firstAmount, secondAmount;
        const char16_t* mode;
        bool deleteOctober;
        const char* row;
    };
    const Case cases[] = {
        {"October entered first", d(2024, 10, 5), d(2024, 9, 25), 1000, 1000, u"外税", false,
         "2024-10-20 180"},
        {"September entered first", d(2024, 9, 25), d(2024, 10, 5), 1000, 1000, u"外税", false,
         "2024-10-20 180"},
        {"the October sale deleted", d(2024, 9, 25), d(2024, 10, 5), 1000, 1000, u"外税", true,
         "2024-10-20 80"},
        {"inner tax", d(2024, 10, 5), d(2024, 9, 25), 1100, 1080, u"内税", false,
         "2024-10-20 内 180"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestContext t;
        InvoiceShop shop(t);
        shop.rates(8, d(2024, 10, 1), 10);
        shop.customer(kKo, 20);
        const QString mode = QString::fromUtf16(c.mode);
        ASSERT_TRUE(shop.sell(1, kKo, c.firstDay, c.firstAmount, mode));
        ASSERT_TRUE(shop.sell(2, kKo, c.secondDay, c.secondAmount, mode));
        if (c.deleteOctober) {
            ASSERT_TRUE(shop.remove(c.firstDay.month() == 10 ? 1 : 2));
        }
        EXPECT_EQ(shop.taxRows(kKo), c.row);
        EXPECT_TRUE(ledgerConsistent(t.ctx()));
    }
}

// Maintenance deletes the branch 甲支: its slip headers go, its rows stay billed to 甲. Deleting
// one of those slips, now without a header, rounds by 甲's own 切り捨て.
TEST(InvoicePeriods, a_slip_without_its_header_rounds_by_its_targets_own_rounding) {
    TestContext t;
    InvoiceShop shop(t);
    shop.rates(10);
    const QString branch = QStringLiteral("甲支");
    shop.customer(kKo, 20, QStringLiteral("切り捨て"));
    shop.customer(branch, 20, QStringLiteral("切り捨て"), kKo);
    ASSERT_TRUE(shop.sell(1, kKo, d(2024, 10, 5), 1234));
    ASSERT_TRUE(shop.sell(2, branch, d(2024, 10, 6), 1000));
    ASSERT_TRUE(shop.sell(3, branch, d(2024, 10, 7), 101));
    EXPECT_EQ(shop.taxRows(kKo), "2024-10-20 233");

    t.messages().answer(true);
    ASSERT_EQ(maintenance::DelSiteiKokyaku(t.ctx(), branch), maintenance::StepOutcome::Done);
    ASSERT_EQ(countRows(t.ctx(), QStringLiteral("顧客元帳ヘッダ")), 1);
    ASSERT_TRUE(shop.remove(3));
    EXPECT_EQ(shop.taxRows(kKo), "2024-10-20 223");
    // Slip 2 keeps its rows without a header, as the maintenance deletion leaves them.
    EXPECT_TRUE(balancesWalked(t.ctx()));
    EXPECT_TRUE(invoiceTaxRowsMatchPeriods(t.ctx()));
}

// Where a slip stored no rounding: the target's own, else the settings', never 切り上げ.
TEST(InvoicePeriods, an_empty_rounding_falls_back_to_the_target_then_the_settings) {
    using core::RoundingMode;
    struct Case {
        const char* what;
        const char16_t* own;  // nullptr: the target is no customer of the master
        const char16_t* settings;
        const char16_t* stated;
        RoundingMode mode;
    };
    const Case cases[] = {
        {"the slip's own", u"切り捨て", u"切り捨て", u"切り上げ", RoundingMode::Up},
        {"the target's own", u"四捨五入", u"切り捨て", u"", RoundingMode::HalfUp},
        {"the settings' where the target has none", u"", u"四捨五入", u"", RoundingMode::HalfUp},
        {"the settings' for a target not in the master", nullptr, u"四捨五入", u"",
         RoundingMode::HalfUp},
        {"down where nothing says", nullptr, u"", u"", RoundingMode::Down},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestContext t;
        InvoiceShop shop(t);
        if (c.own) shop.customer(kKo, 20, QString::fromUtf16(c.own));
        t->settings.TaxRoundingSetting = QString::fromUtf16(c.settings);
        const auto terms = ledger::BillingTerms::read(t.ctx(), {kKo, QStringLiteral("")});
        ASSERT_TRUE(terms.ok);
        EXPECT_EQ(terms.closingDay.has_value(), c.own != nullptr);
        EXPECT_EQ(terms.roundingOf(QString::fromUtf16(c.stated)), c.mode);
    }
}
