#pragma once

#include <gtest/gtest.h>

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantList>
#include <optional>

#include "layouts/frame/printcontext.h"
#include "ledgerlist/saleslistview.h"
#include "support/ledgerrows.h"
#include "support/testcontext.h"

// Failed expectations on listed columns print them as text.
inline void PrintTo(const QStringList& list, std::ostream* os) {
    *os << '{' << list.join(QStringLiteral(" | ")).toStdString() << '}';
}

namespace rivo::test {

// One ledger row with the delivery customer and the line fields the sales list reads.
struct SalesRow {
    QString customer{};
    QString bill{};  // the customer itself when empty
    QString group{};
    QDateTime at{};
    qint64 slip = 1;
    int kind = 1;
    int line = 1;
    QString product{};
    std::optional<double> qty{};
    std::optional<qint64> price{};
    std::optional<qint64> amount{};
    std::optional<qint64> paid{};
    QString taxMode{};
    QString timing{};
    std::optional<qint64> innerTax{};
    QString origin = QStringLiteral("U");
};

// A shop with a billing target 本店 that pays for its own deliveries and those of 支店 (billed
// to 本店), on a context fixed at 2024/05/15.
class SalesLedgerTest : public ::testing::Test {
protected:
    void SetUp() override;

    void addCustomer(const QString& name, const QString& group, const QString& billName,
                     int closingDay = 0);
    void add(const SalesRow& row);
    // Walks the balances of every billing target, as the slip screens leave them.
    void walkAll();
    // `w売上一覧` (or another work table) as rows of its columns, in the order written.
    QList<QVariantList> listed(const QString& table = QStringLiteral("w売上一覧"));
    // One column of the listed rows, as text ("" for Null).
    QStringList column(const QString& name, const QString& table = QStringLiteral("w売上一覧"));
    ledgerlist::SalesListView view(const QString& customer, const QString& order,
                                   const QString& group = QStringLiteral(""));

    TestContext t;
    layouts::PrintContext print;
};

QDateTime at(int month, int day, int hour = 10, int minute = 0, int second = 0);

}  // namespace rivo::test
