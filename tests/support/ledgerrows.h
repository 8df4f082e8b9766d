#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>
#include <ostream>

#include "core/context.h"
#include "platform/types/money.h"

namespace rivo {

// Failed expectations on amounts print them as the ledger shows them.
inline void PrintTo(const Money& m, std::ostream* os) { *os << m.toPlainString().toStdString(); }

}  // namespace rivo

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
    bool exemptNull = false;  // 非課税 Null: neither exempt nor taxable, so taxed nowhere
    QString origin{};
};

void insertRow(core::Context& ctx, const LedgerRow& row);
// The slip header a slip's rows belong to, once per number ("U" sales slip, "C" calendar).
void insertHeader(core::Context& ctx, qint64 slip, const QString& origin);
// The rows of a billing target (every row when the name is null) in ledger order.
QList<LedgerRow> ledgerRows(core::Context& ctx, const QString& billName = QString());
int countRows(core::Context& ctx, const QString& table, const QString& where = QStringLiteral("1"),
              const QVariantList& params = {});

inline Money yen(qint64 y) { return Money::fromYen(y); }

}  // namespace rivo::test
