#pragma once

#include <gtest/gtest.h>

#include <QDateTime>
#include <QStringList>
#include <optional>

#include "support/ledgercheck.h"
#include "support/ledgerrows.h"
#include "support/testcontext.h"

namespace rivo::test {

// A blank shop for the maintenance steps: lines of the opening-balance page, ledger rows with
// their slip headers, and what the operator was told. Every scenario ends with the ledger's
// balances equal to a walk of each target from its first row.
class MaintenanceTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_TRUE(ledgerConsistent(t.ctx())); }

    // A line of the page; a null name, group or balance is an empty cell.
    void line(const QString& name, const QString& group, std::optional<qint64> balance,
              bool marked = false);
    // A ledger row of (name, group) with its header; payments (21, 23) carry the amount
    // as 入金額, other kinds as 金額. The balance stored is whatever the test passes.
    void row(const QString& name, const QString& group, const QDateTime& at, int kind,
             std::optional<qint64> amount, std::optional<qint64> balance = std::nullopt,
             const QString& taxMode = QStringLiteral("外税"));
    void customer(const QString& name, const QString& group, const QString& billName,
                  const QString& billGroup, const QVariant& cls = {});
    QList<std::optional<qint64>> balances(const QString& name, const QString& group = {});
    QStringList texts() const;
    // The operator's answer to the next question.
    void answer(bool yes) { t.messages().answer(yes); }

    TestContext t;
    qint64 m_nextSlip = 100;
};

}  // namespace rivo::test
