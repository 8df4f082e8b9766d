/*
 * Checks the deletion of marked opening balance lines. Each test puts rows in the ledger and lines
 * in the work table, runs LineDelete and reads the balances back. A marked line takes away the
 * opening rows of its customer, whose remaining balances are then recomputed from zero; unmarked
 * lines and their ledger rows stay as they were.
 */
#include "maintenance/openingbalancedeletion.h"
#include "maintenance/openingbalancetable.h"
#include "maintenancefixture.h"

using namespace rivo;
using namespace rivo::test;
using maintenance::LineDelete;
using maintenance::StepOutcome;
using Balances = QList<std::optional<qint64>>;

namespace {

const QDateTime kOpen(QDate(2003, 1, 1), QTime(0, 0, 1));
const QString A = QStringLiteral("青木商店");
const QString B = QStringLiteral("坂井工務店");

class LineDeletion : public MaintenanceTest {};

}  // namespace

TEST_F(LineDeletion, the_marked_targets_lose_their_opening_rows_and_are_walked_from_zero) {
    row(A, QStringLiteral(""), kOpen, 0, 1000, 1000);
    row(A, QStringLiteral(""), kOpen.addDays(3), 1, 500, 1500);
    row(A, QStringLiteral(""), kOpen.addDays(5), 21, 300, 1200);
    // The same name's opening row in another group goes too, and that group is walked.
    row(A, QStringLiteral("支店"), kOpen, 0, 4000, 4000);
    row(A, QStringLiteral("支店"), kOpen.addDays(2), 1, 100, 4100);
    row(B, QStringLiteral(""), kOpen, 0, 700, 700);
    line(A, QString(), 1000, true);
    line(B, QString(), 700);

    EXPECT_EQ(LineDelete(t.ctx()), StepOutcome::Done);
    // Without the opening 1000 the walk starts at 0: the sale gives 500 and the payment of kind 21
    // takes off 300, leaving 200. The branch drops its 4000 and keeps 100.
    EXPECT_EQ(balances(A, QStringLiteral("")), (Balances{500, 200}));
    EXPECT_EQ(balances(A, QStringLiteral("支店")), (Balances{100}));
    EXPECT_EQ(balances(B), (Balances{700}));
    const auto left = maintenance::ReadOpeningLines(t->WorkDb).value();
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left[0].name, B);
    EXPECT_EQ(maintenance::Calc売上期首(t->WorkDb), yen(700));
    EXPECT_TRUE(texts().isEmpty());
}

TEST_F(LineDeletion, nothing_marked_leaves_the_ledger_and_an_unregistered_line_is_walked) {
    row(A, QStringLiteral(""), kOpen, 0, 1000, 1000);
    line(A, QString(), 1000);
    EXPECT_EQ(LineDelete(t.ctx()), StepOutcome::Done);
    EXPECT_EQ(balances(A), (Balances{1000}));

    // A line never registered: its target's balances are rewritten all the same.
    row(B, QStringLiteral(""), kOpen.addDays(1), 1, 250, 9999);
    line(B, QString(), 250, true);
    EXPECT_EQ(LineDelete(t.ctx()), StepOutcome::Done);
    EXPECT_EQ(balances(B), (Balances{250}));
    // A's unmarked line is the one that remains.
    EXPECT_EQ(maintenance::ReadOpeningLines(t->WorkDb).value().size(), 1);
}
