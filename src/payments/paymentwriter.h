#pragma once

#include <QDateTime>
#include <QList>
#include <optional>

#include "ledger/billto.h"

namespace rivo::core {
class Context;
}

namespace rivo::payments {

struct PaymentLine;

// The payment rows of one slip date in the ledger (slip number 9999999 at the date's
// PaymentMoment, kinds 21 and 23): written, removed and listed by billing target. Each call
// is one statement; false when it failed, so the caller's step can stop there.
class PaymentWriter {
public:
    PaymentWriter(core::Context& ctx, const QDate& date);

    // Removes the date's payment rows of these billing targets.
    [[nodiscard]] bool removeTargets(const QList<ledger::BillTo>& targets);
    // Removes the date's payment rows of every billing target and tells which targets held
    // them, each once; nullopt when it failed.
    std::optional<QList<ledger::BillTo>> removeAll();
    // Writes the row of one line under `target` with line number `lineNo`.
    [[nodiscard]] bool insert(const PaymentLine& line, const ledger::BillTo& target, int lineNo);
    // The line number after the date's highest (0 when the date has none); nullopt when
    // unreadable.
    std::optional<int> nextLineNumber();

    QDateTime moment() const { return m_moment; }

private:
    core::Context& m_ctx;
    QDateTime m_moment;
    QString m_at;
};

}  // namespace rivo::payments
