#include <gtest/gtest.h>

#include <QMap>
#include <QStringList>
#include <algorithm>
#include <random>

#include "invoiceshop.h"
#include "support/ledgercheck.h"
#include "support/ledgerrows.h"

using namespace rivo;
using namespace rivo::test;

namespace {

const QString kHead = QStringLiteral("本店");
const QStringList kInMaster = {kHead, QStringLiteral("東支店"), QStringLiteral("西支店"),
                               QStringLiteral("単独")};
// A head office in no master, selling itself and through two branches typed on their slips.
const QString kHeadOutside = QStringLiteral("本社");
const QStringList kOutside = {kHeadOutside, QStringLiteral("南支店"), QStringLiteral("北支店")};
const QString kWalkIn = QStringLiteral("飛込");
const QList<std::optional<int>> kClosingDays = {std::nullopt, 10, 15, 20, 25, 30, 31};
const QStringList kRoundings = {QStringLiteral("切り捨て"), QStringLiteral("四捨五入"),
                                QStringLiteral("切り上げ")};
const QDate kFirstDay(2024, 1, 15);
constexpr int kDays = 340;  // to the end of the year, over February and the switch from 8 % to 10 %

QString closingText(std::optional<int> day) {
    return day ? QString::number(*day) : QStringLiteral("月末");
}

// The billing target a customer's slips go to.
QString targetOf(const QString& customer) {
    if (kOutside.contains(customer)) return kHeadOutside;
    if (customer == kInMaster[1] || customer == kInMaster[2]) return kHead;
    return customer;
}

// Random shops and slips: a head office in the master with two branches on closing days of their
// own, a customer billed to itself, a head office in no master with two branches typed on their
// slips, and a customer typed on the slip only. Customers are registered automatically for odd
// seeds. The head office outside the master and its branches share one rounding, as slips filled
// from the master once it is registered would.
class RandomShop : public ::testing::TestWithParam<int> {
protected:
    struct Customer {
        QString name;
        std::optional<int> closingDay;
        QString rounding;
    };

    template <typename T>
    const T& pick(const QList<T>& from) {
        return from[std::uniform_int_distribution<qsizetype>(0, from.size() - 1)(m_rng)];
    }
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rng); }
    bool autoEntry() const { return GetParam() % 2 == 1; }

    // Draws the customers once, so that every shop built from them is the same.
    void drawCustomers() {
        for (const QString& name : kInMaster)
            m_master << Customer{name, pick(kClosingDays), pick(kRoundings)};
        const QString outsideRounding = pick(kRoundings);
        for (const QString& name : kOutside)
            m_outside << Customer{name, pick(kClosingDays), outsideRounding};
        m_walkInClosing = pick(kClosingDays);
    }

    void openShop(TestContext& t, InvoiceShop& shop, QStringList& log) const {
        t->settings.AutoEntryCustomer = autoEntry();
        shop.rates(8, QDate(2024, 10, 1), 10);
        log << QStringLiteral("automatic registration %1").arg(autoEntry() ? "on" : "off");
        for (const Customer& c : m_master) {
            shop.customer(c.name, c.closingDay, c.rounding, targetOf(c.name));
            log << QStringLiteral("master %1 締日 %2 %3")
                       .arg(c.name, closingText(c.closingDay), c.rounding);
        }
        for (const Customer& c : m_outside) {
            shop.walkIn(c.name, c.closingDay, c.rounding, targetOf(c.name));
            log << QStringLiteral("typed %1 締日 %2 %3 → %4")
                       .arg(c.name, closingText(c.closingDay), c.rounding, targetOf(c.name));
        }
        shop.walkIn(kWalkIn, m_walkInClosing, QString());
    }

    slip::SalesSlip randomSlip(const InvoiceShop& shop, qint64 number, const QStringList& from,
                               QString& told) {
        const QString who = pick(from);
        const QDate day = kFirstDay.addDays(below(kDays));
        // Small amounts now and then leave a period whose tax rounds to 0.
        const qint64 amount = below(4) == 0 ? 1 + below(30) : 100 + below(30000);
        const bool inner = below(4) == 0;
        slip::SalesSlip s = shop.slip(number, who, day, amount,
                                      inner ? QStringLiteral("内税") : QStringLiteral("外税"));
        s.lines[0].非課税 = below(10) == 0;
        told = QStringLiteral("%1 %2 %3 %4%5")
                   .arg(who, day.toString(Qt::ISODate))
                   .arg(amount)
                   .arg(inner ? QStringLiteral("内税") : QStringLiteral("外税"))
                   .arg(s.lines[0].非課税 ? QStringLiteral(" 非課税") : QString());
        return s;
    }

    static QStringList everyCustomer() { return kInMaster + kOutside + QStringList{kWalkIn}; }

    std::mt19937 m_rng{static_cast<std::mt19937::result_type>(GetParam())};
    QList<Customer> m_master;
    QList<Customer> m_outside;
    std::optional<int> m_walkInClosing;
};

// Every target's kind-15 rows and its last balance, one line per target.
std::string ledgerOf(TestContext& t) {
    QMap<QString, QStringList> targets;
    for (const LedgerRow& r : ledgerRows(t.ctx())) {
        QStringList& rows = targets[r.billName];
        if (r.kind == 15)
            rows << r.at.date().toString(Qt::ISODate) + u' ' +
                        (r.amount ? r.amount->toPlainString() : QStringLiteral("-")) + u'/' +
                        (r.innerTax ? r.innerTax->toPlainString() : QStringLiteral("-"));
        if (r.balance) rows << QStringLiteral("残高 ") + r.balance->toPlainString();
    }
    QStringList lines;
    for (auto it = targets.cbegin(); it != targets.cend(); ++it) {
        QStringList rows = it.value();
        // The kind-15 rows, and of the balances only the last.
        const QString last = rows.isEmpty() ? QString() : rows.last();
        rows.removeIf([](const QString& r) { return r.startsWith(QStringLiteral("残高")); });
        lines << it.key() + QStringLiteral(": ") + rows.join(QStringLiteral(", ")) +
                     QStringLiteral(" | ") + last;
    }
    return lines.join(u'\n').toStdString();
}

std::string seedName(const ::testing::TestParamInfo<int>& info) {
    return "seed_" + std::to_string(info.param);
}

// Slips are registered (late ones among them), registered again (unchanged or moved to another
// customer, day or amount) and deleted, and closing days change in the master between them.
// After every step the ledger passes the shared check.
class InvoiceSequence : public RandomShop {};

TEST_P(InvoiceSequence, every_step_leaves_each_taxable_line_in_exactly_one_period) {
    constexpr int kSteps = 30;
    drawCustomers();
    TestContext t;
    InvoiceShop shop(t);
    QStringList log;
    openShop(t, shop, log);

    QMap<qint64, slip::SalesSlip> stored;
    qint64 next = 1;
    for (int step = 0; step < kSteps; ++step) {
        const int roll = below(100);
        QString told;
        if (stored.isEmpty() || roll < 45) {
            const slip::SalesSlip s = randomSlip(shop, next, everyCustomer(), told);
            ASSERT_TRUE(shop.sell(s)) << log.join(u'\n').toStdString();
            stored.insert(next, s);
            log << QStringLiteral("slip %1: %2").arg(next++).arg(told);
        } else if (roll < 60) {
            const qint64 number = pick(stored.keys());
            ASSERT_TRUE(shop.sell(stored.value(number)));
            log << QStringLiteral("slip %1 registered again").arg(number);
        } else if (roll < 72) {
            const qint64 number = pick(stored.keys());
            const slip::SalesSlip s = randomSlip(shop, number, everyCustomer(), told);
            ASSERT_TRUE(shop.sell(s));
            stored.insert(number, s);
            log << QStringLiteral("slip %1 registered again as %2").arg(number).arg(told);
        } else if (roll < 85) {
            const qint64 number = pick(stored.keys());
            ASSERT_TRUE(shop.remove(number));
            stored.remove(number);
            log << QStringLiteral("slip %1 deleted").arg(number);
        } else {
            // The head office outside the master has a row to change once it is registered.
            const QString name = pick(kInMaster + QStringList{kHeadOutside});
            const auto closing = pick(kClosingDays);
            shop.setClosingDay(name, closing);
            log << QStringLiteral("master %1 締日 %2").arg(name, closingText(closing));
        }
        ASSERT_TRUE(ledgerConsistent(t.ctx())) << log.join(u'\n').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(FixedSeeds, InvoiceSequence, ::testing::Range(1, 13), seedName);

// The same slips entered in different orders, one of them with a slip entered and deleted on
// the way, give the same rows and balances. Where customers are registered automatically, the
// first slip to a target in no master registers it, so that slip comes first in every order;
// the head office outside the master sells only through its branches here, since its own slips
// would register their boxes over its row.
class InvoiceEntryOrder : public RandomShop {};

TEST_P(InvoiceEntryOrder, the_same_slips_in_any_order_give_the_same_rows) {
    constexpr int kSlips = 16;
    drawCustomers();
    TestContext first;
    InvoiceShop firstShop(first);
    QStringList log;
    openShop(first, firstShop, log);
    QList<slip::SalesSlip> slips;
    QStringList sellers = everyCustomer();
    sellers.removeOne(kHeadOutside);
    for (qint64 number = 1; number <= kSlips; ++number) {
        QString told;
        slips << randomSlip(firstShop, number, sellers, told);
        log << QStringLiteral("slip %1: %2").arg(number).arg(told);
    }
    // The slips that register a target in no master keep their place at the front.
    QList<slip::SalesSlip> pinned, free;
    QStringList registered = kInMaster;
    for (const slip::SalesSlip& s : slips) {
        const QString target = targetOf(s.cmb顧客名);
        if (autoEntry() && !registered.contains(target)) {
            registered << target;
            pinned << s;
        } else {
            free << s;
        }
    }
    for (const slip::SalesSlip& s : pinned + free) ASSERT_TRUE(firstShop.sell(s));
    ASSERT_TRUE(ledgerConsistent(first.ctx())) << log.join(u'\n').toStdString();
    const std::string expected = ledgerOf(first);

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        std::shuffle(free.begin(), free.end(), m_rng);
        TestContext t;
        InvoiceShop shop(t);
        QStringList orderLog;
        openShop(t, shop, orderLog);
        QList<slip::SalesSlip> order = pinned + free;
        // A slip entered and deleted again leaves nothing behind.
        const qsizetype decoyAt = pinned.size() + below(int(free.size()));
        const qsizetype deletedAt = decoyAt + 1 + below(int(order.size() - decoyAt));
        QString told;
        const slip::SalesSlip decoy = randomSlip(shop, kSlips + 1, kInMaster, told);
        for (qsizetype i = 0; i <= order.size(); ++i) {
            if (i == decoyAt) {
                ASSERT_TRUE(shop.sell(decoy));
                orderLog << QStringLiteral("decoy: ") + told;
            }
            if (i == deletedAt) {
                ASSERT_TRUE(shop.remove(kSlips + 1));
                orderLog << QStringLiteral("decoy deleted");
            }
            if (i == order.size()) break;
            ASSERT_TRUE(shop.sell(order[i]));
            orderLog << QStringLiteral("slip %1").arg(order[i].txt伝票番号);
        }
        const std::string why = (log + orderLog).join(u'\n').toStdString();
        ASSERT_TRUE(ledgerConsistent(t.ctx())) << why;
        EXPECT_EQ(ledgerOf(t), expected) << why;
    }
}

INSTANTIATE_TEST_SUITE_P(FixedSeeds, InvoiceEntryOrder, ::testing::Range(1, 9), seedName);

// Four small slips of one customer in the master, returns among them, in all 24 orders. Each
// order gives the same rows and balance, every line in exactly one period. Then, the same for
// every order: the first slip entered is registered again unchanged, the closing day changes,
// one slip is deleted, another is registered again unchanged and a late slip comes in. An
// unchanged slip changes no row, and the ledger passes the shared check after every step.
struct FourSlips {
    std::string name;
    std::optional<int> closingDay;
    QString rounding;
    struct Sale {
        QDate day;
        qint64 amount;
        QString mode;
    };
    QList<Sale> sales;  // slips 1 to 4
    std::optional<int> laterClosingDay;
    Sale late;  // slip 5
};

void PrintTo(const FourSlips& g, std::ostream* os) { *os << g.name; }

QList<FourSlips> fourSlipGroups() {
    const QString outer = QStringLiteral("外税"), inner = QStringLiteral("内税");
    const QString down = QStringLiteral("切り捨て"), up = QStringLiteral("切り上げ"),
                  half = QStringLiteral("四捨五入");
    QList<FourSlips> groups = {
        {"returns_before_a_large_return",
         20,
         down,
         {{QDate(2026, 10, 23), -3, outer},
          {QDate(2026, 10, 28), 14, outer},
          {QDate(2026, 9, 5), -4, outer},
          {QDate(2026, 10, 10), -997, outer}},
         10,
         {QDate(2026, 10, 15), 7, outer}},
        {"a_zero_tax_chain_over_four_months",
         std::nullopt,
         down,
         {{QDate(2026, 1, 10), 4, outer},
          {QDate(2026, 2, 10), 6, outer},
          {QDate(2026, 3, 10), -5, outer},
          {QDate(2026, 4, 10), 1000, outer}},
         15,
         {QDate(2026, 2, 20), 13, outer}},
        {"returns_that_cancel_a_period",
         10,
         half,
         {{QDate(2026, 5, 5), -15, outer},
          {QDate(2026, 5, 8), 15, outer},
          {QDate(2026, 6, 9), -4, outer},
          {QDate(2026, 6, 15), 9, outer}},
         std::nullopt,
         {QDate(2026, 5, 30), -6, outer}},
        {"inner_tax_with_returns",
         15,
         up,
         {{QDate(2026, 7, 10), 108, inner},
          {QDate(2026, 7, 20), -1, outer},
          {QDate(2026, 8, 1), -30, inner},
          {QDate(2026, 8, 20), 25, outer}},
         25,
         {QDate(2026, 7, 30), -2, inner}},
    };
    // Drawn groups: three small amounts and one larger, either sign, over four months.
    const QList<std::optional<int>> closingDays = {std::nullopt, 10, 15, 20, 25, 30};
    const QStringList roundings = {down, half, up};
    for (int seed = 1; seed <= 8; ++seed) {
        std::mt19937 rng(static_cast<std::mt19937::result_type>(seed));
        const auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
        const auto amount = [&](bool large) {
            const qint64 size = large ? 100 + below(1900) : 1 + below(30);
            return below(2) == 0 ? -size : size;
        };
        const auto sale = [&](bool large) {
            return FourSlips::Sale{QDate(2026, 3, 1).addDays(below(120)), amount(large),
                                   below(4) == 0 ? inner : outer};
        };
        FourSlips g{"drawn_" + std::to_string(seed), closingDays[below(closingDays.size())],
                    roundings[below(roundings.size())]};
        const int large = below(4);
        for (int i = 0; i < 4; ++i) g.sales << sale(i == large);
        g.laterClosingDay = closingDays[below(closingDays.size())];
        g.late = sale(false);
        groups << g;
    }
    return groups;
}

class InvoiceFourSlips : public ::testing::TestWithParam<FourSlips> {};

TEST_P(InvoiceFourSlips, every_order_gives_the_same_rows_and_later_steps_keep_them_whole) {
    const FourSlips& g = GetParam();
    const QString ko = QStringLiteral("甲");
    std::string expectedPosted, expectedLater;
    QList<int> order = {1, 2, 3, 4};
    do {
        const std::string why = "order " + std::to_string(order[0]) + std::to_string(order[1]) +
                                std::to_string(order[2]) + std::to_string(order[3]);
        SCOPED_TRACE(why);
        TestContext t;
        InvoiceShop shop(t);
        shop.rates(10);
        shop.customer(ko, g.closingDay, g.rounding);
        const auto slipOf = [&](int number, const FourSlips::Sale& s) {
            return shop.slip(number, ko, s.day, s.amount, s.mode);
        };
        for (const int number : order) {
            ASSERT_TRUE(shop.sell(slipOf(number, g.sales[number - 1])));
            ASSERT_TRUE(ledgerConsistent(t.ctx()));
        }
        const std::string posted = ledgerOf(t);
        if (expectedPosted.empty()) expectedPosted = posted;
        EXPECT_EQ(posted, expectedPosted);

        const auto again = [&](int number) {
            const auto read = shop.readBack(number);
            ASSERT_TRUE(read);
            const std::string before = ledgerOf(t);
            ASSERT_TRUE(shop.sell(*read));
            EXPECT_EQ(ledgerOf(t), before) << "slip " << number << " registered again unchanged";
            EXPECT_TRUE(ledgerConsistent(t.ctx()));
        };
        again(order[0]);
        shop.setClosingDay(ko, g.laterClosingDay);
        ASSERT_TRUE(shop.remove(2));
        ASSERT_TRUE(ledgerConsistent(t.ctx()));
        again(3);
        ASSERT_TRUE(shop.sell(slipOf(5, g.late)));
        ASSERT_TRUE(ledgerConsistent(t.ctx()));
        const std::string later = ledgerOf(t);
        if (expectedLater.empty()) expectedLater = later;
        EXPECT_EQ(later, expectedLater);
    } while (std::next_permutation(order.begin(), order.end()));
}

INSTANTIATE_TEST_SUITE_P(Groups, InvoiceFourSlips, ::testing::ValuesIn(fourSlipGroups()),
                         [](const ::testing::TestParamInfo<FourSlips>& info) {
                             return info.param.name;
                         });

}  // namespace
