#include <gtest/gtest.h>

#include <QMap>
#include <QStringList>
#include <random>

#include "invoiceshop.h"
#include "support/ledgercheck.h"

using namespace rivo;
using namespace rivo::test;

namespace {

const QString kHead = QStringLiteral("本店");
const QStringList kInMaster = {kHead, QStringLiteral("東支店"), QStringLiteral("西支店"),
                               QStringLiteral("単独")};
const QString kWalkIn = QStringLiteral("飛込");
const QList<std::optional<int>> kClosingDays = {std::nullopt, 10, 15, 20, 25, 31};
const QStringList kRoundings = {QStringLiteral("切り捨て"), QStringLiteral("四捨五入"),
                                QStringLiteral("切り上げ")};
const QDate kFirstDay(2024, 8, 15);
constexpr int kDays = 140;  // to the end of the year, over the switch from 8 % to 10 %
constexpr int kSteps = 30;

// Random slips of a head office and its two branches, each branch on a closing day of its own,
// a customer billed to itself and one typed on the slip only; slips are registered, registered
// again (unchanged or moved to another customer, day or amount) and deleted, and closing days
// change in the master between them. After every step the ledger passes the shared check.
class InvoiceSequence : public ::testing::TestWithParam<int> {
protected:
    template <typename T>
    const T& pick(const QList<T>& from) {
        return from[std::uniform_int_distribution<qsizetype>(0, from.size() - 1)(m_rng)];
    }
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rng); }
    static QString closingText(std::optional<int> day) {
        return day ? QString::number(*day) : QStringLiteral("月末");
    }

    slip::SalesSlip randomSlip(InvoiceShop& shop, qint64 number, QString& told) {
        const QString who = below(5) == 0 ? kWalkIn : pick(kInMaster);
        const QDate day = kFirstDay.addDays(below(kDays));
        // Small amounts now and then leave a period whose tax rounds to 0.
        const qint64 amount = below(4) == 0 ? 1 + below(30) : 100 + below(30000);
        const bool inner = below(4) == 0;
        slip::SalesSlip s = shop.slip(number, who, day, amount,
                                      inner ? QStringLiteral("内税") : QStringLiteral("外税"));
        s.lines[0].非課税 = below(10) == 0;
        told = QStringLiteral("%1 %2 %3 %4%5%6")
                   .arg(who, day.toString(Qt::ISODate))
                   .arg(amount)
                   .arg(inner ? QStringLiteral("内税") : QStringLiteral("外税"))
                   .arg(s.lines[0].非課税 ? QStringLiteral(" 非課税") : QString());
        return s;
    }

    std::mt19937 m_rng{static_cast<std::mt19937::result_type>(GetParam())};
};

TEST_P(InvoiceSequence, every_step_leaves_each_taxable_line_in_exactly_one_period) {
    TestContext t;
    InvoiceShop shop(t);
    shop.rates(8, QDate(2024, 10, 1), 10);
    QStringList log;
    for (const QString& name : kInMaster) {
        const auto closing = pick(kClosingDays);
        const QString& rounding = pick(kRoundings);
        shop.customer(name, closing, rounding,
                      name == kHead || name == kInMaster[3] ? name : kHead);
        log << QStringLiteral("master %1 締日 %2 %3").arg(name, closingText(closing), rounding);
    }
    shop.walkIn(kWalkIn, pick(kClosingDays), QString());

    QMap<qint64, slip::SalesSlip> stored;
    qint64 next = 1;
    for (int step = 0; step < kSteps; ++step) {
        const int roll = below(100);
        QString told;
        if (stored.isEmpty() || roll < 45) {
            const slip::SalesSlip s = randomSlip(shop, next, told);
            ASSERT_TRUE(shop.sell(s)) << log.join(u'\n').toStdString();
            stored.insert(next, s);
            log << QStringLiteral("slip %1: %2").arg(next++).arg(told);
        } else if (roll < 60) {
            const qint64 number = pick(stored.keys());
            ASSERT_TRUE(shop.sell(stored.value(number)));
            log << QStringLiteral("slip %1 registered again").arg(number);
        } else if (roll < 72) {
            const qint64 number = pick(stored.keys());
            const slip::SalesSlip s = randomSlip(shop, number, told);
            ASSERT_TRUE(shop.sell(s));
            stored.insert(number, s);
            log << QStringLiteral("slip %1 registered again as %2").arg(number).arg(told);
        } else if (roll < 85) {
            const qint64 number = pick(stored.keys());
            ASSERT_TRUE(shop.remove(number));
            stored.remove(number);
            log << QStringLiteral("slip %1 deleted").arg(number);
        } else {
            const QString& name = pick(kInMaster);
            const auto closing = pick(kClosingDays);
            shop.setClosingDay(name, closing);
            log << QStringLiteral("master %1 締日 %2").arg(name, closingText(closing));
        }
        ASSERT_TRUE(ledgerConsistent(t.ctx())) << log.join(u'\n').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(FixedSeeds, InvoiceSequence, ::testing::Range(1, 13),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "seed_" + std::to_string(info.param);
                         });

}  // namespace
