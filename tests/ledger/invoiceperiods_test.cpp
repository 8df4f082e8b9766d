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

// Rows stand at month end; the closing day then changes and late slips come in before the last
// row. Each late sale's period ends at its own closing date under the new closing day, which
// comes before that row, so the invoiced later period keeps its row and whole periods are not
// lumped into one.
TEST(InvoicePeriods, a_late_sale_after_a_closing_day_change_ends_at_its_own_closing_date) {
    struct Sale {
        QDate day;
        qint64 amount;
    };
    struct Case {
        const char* what;
        QList<Sale> early;
        const char* rowsBefore;
        std::optional<int> closingAfter;
        QList<Sale> late;
        const char* rows;
    };
    const Case cases[] = {
        {"month end to 20, a late August sale",
         {{d(2026, 7, 10), 1000}, {d(2026, 9, 10), 2000}},
         "2026-07-31 100, 2026-09-30 200",
         20,
         {{d(2026, 8, 10), 500}},
         "2026-07-31 100, 2026-08-20 50, 2026-09-30 200"},
        {"closing day unchanged",
         {{d(2026, 7, 10), 1000}, {d(2026, 9, 10), 2000}},
         "2026-07-31 100, 2026-09-30 200",
         std::nullopt,
         {{d(2026, 8, 10), 500}},
         "2026-07-31 100, 2026-08-31 50, 2026-09-30 200"},
        {"month end to 30, a late February sale",
         {{d(2026, 1, 10), 1000}, {d(2026, 3, 10), 2000}},
         "2026-01-31 100, 2026-03-31 200",
         30,
         {{d(2026, 2, 10), 500}},
         "2026-01-31 100, 2026-02-28 50, 2026-03-31 200"},
        {"month end to 30, late sales of two months",
         {{d(2028, 5, 7), 1000}},
         "2028-05-31 100",
         30,
         {{d(2028, 2, 22), 10000}, {d(2028, 3, 13), 20000}},
         "2028-02-29 1000, 2028-03-30 2000, 2028-05-31 100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestContext t;
        InvoiceShop shop(t);
        shop.rates(10);
        shop.customer(kKo, std::nullopt);
        qint64 number = 1;
        for (const Sale& s : c.early) ASSERT_TRUE(shop.sell(number++, kKo, s.day, s.amount));
        EXPECT_EQ(shop.taxRows(kKo), c.rowsBefore);
        shop.setClosingDay(kKo, c.closingAfter);
        for (const Sale& s : c.late) ASSERT_TRUE(shop.sell(number++, kKo, s.day, s.amount));
        EXPECT_EQ(shop.taxRows(kKo), c.rows);
        EXPECT_TRUE(ledgerConsistent(t.ctx()));
    }
}

// Sales of 4 and 6 yen in January and February are taxed 0 alone and 1 together, in the
// February row, whichever order they and the March sale come in.
TEST(InvoicePeriods, a_period_without_tax_hands_its_lines_to_the_next_closing_date) {
    const QList<QList<qint64>> orders = {{1, 2, 3}, {3, 2, 1}, {2, 3, 1}, {3, 1, 2}};
    for (const QList<qint64>& order : orders) {
        SCOPED_TRACE(testing::Message() << order[0] << order[1] << order[2]);
        TestContext t;
        InvoiceShop shop(t);
        shop.rates(10);
        shop.customer(kKo, std::nullopt);
        const QMap<qint64, slip::SalesSlip> slips{{1, shop.slip(1, kKo, d(2024, 1, 10), 4)},
                                                  {2, shop.slip(2, kKo, d(2024, 2, 10), 6)},
                                                  {3, shop.slip(3, kKo, d(2024, 3, 10), 1000)}};
        for (const qint64 number : order) ASSERT_TRUE(shop.sell(slips.value(number)));
        EXPECT_EQ(shop.taxRows(kKo), "2024-02-29 1, 2024-03-31 100");
        ASSERT_TRUE(shop.remove(2));
        EXPECT_EQ(shop.taxRows(kKo), "2024-03-31 100");
        EXPECT_TRUE(ledgerConsistent(t.ctx()));
    }
}

// Closing day 20, then month end: a slip of the period cut at the 20th registered again
// unchanged leaves the row as it is; registered with a new amount it is a sale of its day, whose
// period ends at the month's end before the next row, as no other line lies there.
TEST(InvoicePeriods, a_slip_registered_again_after_a_closing_day_change_ends_at_its_closing_date) {
    TestContext t;
    InvoiceShop shop(t);
    shop.rates(10);
    shop.customer(kKo, 20);
    ASSERT_TRUE(shop.sell(1, kKo, d(2024, 9, 25), 2000));
    ASSERT_TRUE(shop.sell(2, kKo, d(2024, 10, 5), 4000));
    EXPECT_EQ(shop.taxRows(kKo), "2024-10-20 600");
    shop.setClosingDay(kKo, std::nullopt);
    ASSERT_TRUE(shop.sell(1, kKo, d(2024, 9, 25), 2000));
    EXPECT_EQ(shop.taxRows(kKo), "2024-10-20 600");
    ASSERT_TRUE(shop.sell(1, kKo, d(2024, 9, 25), 3000));
    EXPECT_EQ(shop.taxRows(kKo), "2024-09-30 300, 2024-10-20 400");
    ASSERT_TRUE(shop.sell(3, kKo, d(2024, 10, 25), 1000));
    EXPECT_EQ(shop.taxRows(kKo), "2024-09-30 300, 2024-10-20 400, 2024-10-31 100");
    EXPECT_TRUE(ledgerConsistent(t.ctx()));
}

// Closing day 20, 10 %, rounded down: returns of 3 and 4 yen and a sale of 14 leave no tax due
// until the return of 997 takes the period to 10-20 with the 4 yen; the lines after it then
// make their own period, whichever order the slips come in.
TEST(InvoicePeriods, lines_after_a_new_row_go_on_into_the_next_period) {
    const QList<QList<qint64>> orders = {{1, 2, 3, 4}, {4, 3, 1, 2}, {3, 1, 4, 2}, {2, 4, 1, 3}};
    for (const QList<qint64>& order : orders) {
        SCOPED_TRACE(testing::Message() << order[0] << order[1] << order[2] << order[3]);
        TestContext t;
        InvoiceShop shop(t);
        shop.rates(10);
        shop.customer(kKo, 20);
        const QMap<qint64, slip::SalesSlip> slips{{1, shop.slip(1, kKo, d(2026, 10, 23), -3)},
                                                  {2, shop.slip(2, kKo, d(2026, 10, 28), 14)},
                                                  {3, shop.slip(3, kKo, d(2026, 9, 5), -4)},
                                                  {4, shop.slip(4, kKo, d(2026, 10, 10), -997)}};
        for (const qint64 number : order) ASSERT_TRUE(shop.sell(slips.value(number)));
        EXPECT_EQ(shop.taxRows(kKo), "2026-10-20 -100, 2026-11-20 1");
        EXPECT_EQ(ledgerRows(t.ctx(), kKo).last().balance, yen(-1089));
        EXPECT_TRUE(ledgerConsistent(t.ctx()));
    }
}

// Month end: three sales of 1,005 in March make 301. The closing day then moves to the 10th. A
// deletion recomputes the March row, and so does a late sale among its lines; only a late sale
// before any of its lines gets a row of its own.
TEST(InvoicePeriods, an_invoiced_month_keeps_its_period_after_a_closing_day_change) {
    struct Case {
        const char* what;
        std::optional<qint64> deleted;
        QDate lateDay;  // invalid: no late sale
        const char* rows;
        qint64 balance;
    };
    const Case cases[] = {
        {"the 03-08 slip deleted", 2, QDate(), "2026-03-31 201", 2211},
        {"a late 03-09 sale", std::nullopt, d(2026, 3, 9), "2026-03-31 402", 4422},
        {"a late 03-30 sale", std::nullopt, d(2026, 3, 30), "2026-03-31 402", 4422},
        {"a late 02-05 sale", std::nullopt, d(2026, 2, 5), "2026-02-10 100, 2026-03-31 301", 4421},
        {"the 03-05 slip deleted, then a late 03-02 sale", 1, d(2026, 3, 2), "2026-03-31 301",
         3316},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestContext t;
        InvoiceShop shop(t);
        shop.rates(10);
        shop.customer(kKo, std::nullopt);
        ASSERT_TRUE(shop.sell(1, kKo, d(2026, 3, 5), 1005));
        ASSERT_TRUE(shop.sell(2, kKo, d(2026, 3, 8), 1005));
        ASSERT_TRUE(shop.sell(3, kKo, d(2026, 3, 25), 1005));
        ASSERT_EQ(shop.taxRows(kKo), "2026-03-31 301");
        shop.setClosingDay(kKo, 10);
        if (c.deleted) {
            ASSERT_TRUE(shop.remove(*c.deleted));
        }
        if (c.lateDay.isValid()) {
            ASSERT_TRUE(shop.sell(4, kKo, c.lateDay, 1005));
        }
        EXPECT_EQ(shop.taxRows(kKo), c.rows);
        EXPECT_EQ(ledgerRows(t.ctx(), kKo).last().balance, yen(c.balance));
        // The March slips registered again unchanged leave every row as it is.
        for (const qint64 number : {1, 3}) {
            const auto again = shop.readBack(number);
            if (!again) continue;  // deleted
            ASSERT_TRUE(shop.sell(*again));
        }
        EXPECT_EQ(shop.taxRows(kKo), c.rows);
        EXPECT_TRUE(ledgerConsistent(t.ctx()));
    }
}

// 甲 rounds down and closes at month end; customers are registered from the slips. The operator
// then changes one of its terms on the customer screen, and reads the January slip back and
// registers it unchanged: neither the master nor any row changes. A box the operator does change
// on the read-back slip goes to the master, and only that box.
TEST(InvoicePeriods, a_read_back_slip_registered_unchanged_keeps_the_master_and_the_rows) {
    struct Case {
        const char* what;
        const char16_t* rounding;       // the new 税端数, or nullptr
        std::optional<int> closingDay;  // the new 締日
        const char* rows;
    };
    const Case cases[] = {
        {"税端数 to 切り上げ", u"切り上げ", std::nullopt, "2026-01-31 100, 2026-02-28 101"},
        {"締日 to 20", nullptr, 20, "2026-01-31 100, 2026-02-20 100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestContext t;
        t->settings.AutoEntryCustomer = true;
        InvoiceShop shop(t);
        shop.rates(10);
        shop.customer(kKo, std::nullopt, QStringLiteral("切り捨て"));
        ASSERT_TRUE(shop.sell(1, kKo, d(2026, 1, 10), 1005));
        ASSERT_EQ(shop.taxRows(kKo), "2026-01-31 100");
        if (c.rounding) shop.setRounding(kKo, QString::fromUtf16(c.rounding));
        if (c.closingDay) shop.setClosingDay(kKo, c.closingDay);
        ASSERT_TRUE(shop.sell(2, kKo, d(2026, 2, 10), 1005));
        ASSERT_EQ(shop.taxRows(kKo), c.rows);
        const std::string terms = shop.masterTerms(kKo);

        auto january = shop.readBack(1);
        ASSERT_TRUE(january);
        ASSERT_TRUE(shop.sell(*january));
        EXPECT_EQ(shop.masterTerms(kKo), terms);
        EXPECT_EQ(shop.taxRows(kKo), c.rows);
        EXPECT_EQ(ledgerRows(t.ctx(), kKo).last().balance, yen(2010 + (c.rounding ? 201 : 200)));

        january->txt住所1 = QStringLiteral("大阪市北区1-1");
        ASSERT_TRUE(shop.sell(*january));
        EXPECT_EQ(shop.masterTerms(kKo), terms);
        EXPECT_EQ(t->DataDb
                      .scalar(QStringLiteral("SELECT \"住所1\" FROM \"顧客マスタ\" WHERE "
                                             "\"名称\" = ?"),
                              {kKo})
                      .value_or(QVariant())
                      .toString(),
                  QStringLiteral("大阪市北区1-1"));
        EXPECT_EQ(shop.taxRows(kKo), c.rows);
        EXPECT_TRUE(ledgerConsistent(t.ctx(), {core::RoundingMode::Down}));
    }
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

// A target's terms: its own, else the settings' rounding and the month's end; never 切り上げ for
// want of a text.
TEST(InvoicePeriods, a_targets_terms_fall_back_to_the_settings_then_month_end_and_down) {
    using core::RoundingMode;
    struct Case {
        const char* what;
        const char16_t* own;  // nullptr: the target is no customer of the master
        const char16_t* settings;
        int closingDay;
        RoundingMode mode;
    };
    const Case cases[] = {
        {"the target's own", u"四捨五入", u"切り上げ", 20, RoundingMode::HalfUp},
        {"the settings' where the target has none", u"", u"四捨五入", 20, RoundingMode::HalfUp},
        {"the settings' for a target not in the master", nullptr, u"四捨五入", 0,
         RoundingMode::HalfUp},
        {"down where nothing says", nullptr, u"", 0, RoundingMode::Down},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestContext t;
        InvoiceShop shop(t);
        if (c.own) shop.customer(kKo, 20, QString::fromUtf16(c.own));
        t->settings.TaxRoundingSetting = QString::fromUtf16(c.settings);
        const auto terms = ledger::BillingTerms::read(t.ctx(), {kKo, QStringLiteral("")});
        ASSERT_TRUE(terms.ok);
        EXPECT_EQ(terms.closingDay, c.closingDay);
        EXPECT_EQ(terms.rounding, c.mode);
    }
}
