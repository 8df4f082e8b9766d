#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>
#include <initializer_list>
#include <optional>

#include "core/context.h"
#include "platform/types/money.h"
#include "slip/salesslip.h"

namespace rivo::test {

// One ledger row as the tests read and write it; a std::nullopt money field is Null. Every
// member has an initializer so designated initializers may name only what a test needs.
struct LedgerRow {
    QString billName{};
    QString billGroup{};
    QDateTime at{};
    std::optional<qint64> slip{};
    int kind = 1;
    int line = 0;
    std::optional<Money> amount{};
    std::optional<Money> paid{};
    QString taxMode{};
    QString timing{};
    std::optional<Money> balance{};
    QString product{};
    std::optional<Money> innerTax{};
    bool exempt = false;
    QString origin{};
};

void insertRow(core::Context& ctx, const LedgerRow& row);
// What the refusal tests start from on `day`: an opening balance of 100 and one line (700)
// of calendar slip 500, both of `billName`.
void insertOpeningAndCalendarSlip(core::Context& ctx, const QString& billName, const QDate& day);
// The rows of a billing target (every row when the name is null) in ledger order.
QList<LedgerRow> ledgerRows(core::Context& ctx, const QString& billName = QString());
int countRows(core::Context& ctx, const QString& table, const QString& where = QStringLiteral("1"),
              const QVariantList& params = {});

inline Money yen(qint64 y) { return Money::fromYen(y); }

// A slip of named lines with amounts, taxed "外税" per slip at "切り捨て".
struct LineInput {
    const char16_t* name;  // nullptr: a line without product
    qint64 amount;
};
slip::SalesSlip makeSlip(const QString& number, const QDate& date, const QString& time,
                         const QString& customer, std::initializer_list<LineInput> lines);

}  // namespace rivo::test
