#include "maintenance/balancerecalc.h"
#include "maintenance/openingbalancetable.h"
#include "maintenancefixture.h"

using namespace rivo;
using namespace rivo::test;
using maintenance::ExecRecalc残高;
using maintenance::StepOutcome;
using Balances = QList<std::optional<qint64>>;

namespace {

const QDateTime kDay(QDate(2004, 2, 1), QTime(10, 0));
const QString A = QStringLiteral("青木商店");
const QString B = QStringLiteral("坂井工務店");

class Recalc : public MaintenanceTest {
protected:
    // Spoiled balances: A has a header; B only an opening balance and a payment; A's row of
    // 1989 keeps its balance and the walk goes on from it.
    void spoil() {
        row(A, QStringLiteral(""), QDateTime(QDate(1989, 12, 31), QTime(9, 0)), 1, 100, 100);
        row(A, QStringLiteral(""), kDay, 1, 500, 9);
        row(A, QStringLiteral("本社"), kDay, 1, 70, std::nullopt);
        row(A, QStringLiteral(""), kDay.addDays(1), 5, 50, 9, QStringLiteral("内税"));
        row(B, QStringLiteral(""), kDay, 0, 1000, std::nullopt);
        row(B, QStringLiteral(""), kDay.addDays(2), 21, 400, 1);
        line(B, QString(), 1000);
    }
};

}  // namespace

TEST_F(Recalc, no_changes_nothing_and_yes_puts_every_target_right) {
    spoil();
    answer(false);
    QStringList shown;
    const auto progress = [&shown](const QString& name) { shown << name; };
    EXPECT_EQ(ExecRecalc残高(t.ctx(), progress), StepOutcome::Declined);
    EXPECT_EQ(balances(A, QStringLiteral("")), (Balances{100, 9, 9}));
    EXPECT_TRUE(shown.isEmpty());

    EXPECT_EQ(ExecRecalc残高(t.ctx(), progress), StepOutcome::Done);
    EXPECT_EQ(texts().last(), QStringLiteral("残高の再計算を終わりました"));
    EXPECT_EQ(balances(A, QStringLiteral("")), (Balances{100, 600, 600}));
    EXPECT_EQ(balances(A, QStringLiteral("本社")), (Balances{70}));
    EXPECT_EQ(balances(B), (Balances{1000, 600}));
    EXPECT_EQ(shown.size(), 3);
    // The page's lines are not the list the recalculation kept.
    EXPECT_EQ(maintenance::ReadOpeningLines(t->WorkDb).value().size(), 1);
}

// One pass over the ledger in billing-target order: a name that begins another's, a group of
// the same name and rows of several targets on one day stay each in its own walk, and a
// target with only rows before 1990 keeps them.
TEST_F(Recalc, targets_sharing_a_name_prefix_or_a_day_are_walked_apart) {
    const QString aoki = QStringLiteral("青木");
    const QString aokiShop = QStringLiteral("青木商店");
    const QString furukawa = QStringLiteral("古川");
    row(aoki, QStringLiteral(""), kDay, 1, 300, 1);
    row(aokiShop, QStringLiteral(""), kDay, 1, 500, 2);
    row(aoki, QStringLiteral(""), kDay.addDays(1), 21, 100, 3);
    row(aokiShop, QStringLiteral("本社"), kDay, 1, 40, 4);
    row(aokiShop, QStringLiteral(""), kDay.addDays(1), 1, 20, 5);
    row(furukawa, QStringLiteral(""), QDateTime(QDate(1985, 4, 1), QTime(9, 0)), 1, 10, 10);
    QStringList shown;
    EXPECT_EQ(ExecRecalc残高(t.ctx(), [&shown](const QString& name) { shown << name; }),
              StepOutcome::Done);
    EXPECT_EQ(balances(aoki, QStringLiteral("")), (Balances{300, 200}));
    EXPECT_EQ(balances(aokiShop, QStringLiteral("")), (Balances{500, 520}));
    EXPECT_EQ(balances(aokiShop, QStringLiteral("本社")), (Balances{40}));
    EXPECT_EQ(balances(furukawa, QStringLiteral("")), (Balances{10}));
    EXPECT_EQ(shown, (QStringList{furukawa, aoki, aokiShop, aokiShop}));
}
