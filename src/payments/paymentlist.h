#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "platform/types/money.h"

namespace rivo::core {
class Context;
}

namespace rivo::db {
class Database;
}

namespace rivo::payments {

// The payment list: the payments, discounts and slip payments of a period read from the
// ledger into "w入金一覧", one row per ledger row in list order, with their total.

inline constexpr int kPaymentListCap = 1000;

// What the list is read for: the period (either end may be open), the billing target
// (an empty name lists every target) and the order box's text.
struct PaymentListRequest {
    std::optional<QDate> start;
    std::optional<QDate> end;
    QString customer;
    QString group;
    QString order;
};

struct [[nodiscard]] PaymentListResult {
    // The period as completed before the read.
    std::optional<QDate> start;
    std::optional<QDate> end;
    int rows = 0;
    // True when more rows matched than the list holds.
    bool capped = false;
    // Empty when no listed row has an amount.
    std::optional<Money> total;
};

// Creates the list's work table when missing.
[[nodiscard]] bool EnsurePaymentListTable(db::Database& workDb);
[[nodiscard]] bool ClearPaymentList(db::Database& workDb);

// Both ends empty: the current month. Only the end empty: the end of the start's month. Only
// the start empty: it stays open.
void CompleteListPeriod(core::Context& ctx, std::optional<QDate>& start, std::optional<QDate>& end);

// Completes the period, refills the list and totals it. More matching rows than the cap
// keeps the first ones and tells the operator that only they are listed and totalled. A
// ledger that cannot be read leaves the list empty, and the operator is told.
PaymentListResult Read入金一覧(core::Context& ctx, PaymentListRequest request);

}  // namespace rivo::payments
