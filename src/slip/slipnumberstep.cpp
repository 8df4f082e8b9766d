#include "slip/slipnumberstep.h"

namespace rivo::slip {

namespace {

// The box holds digits only; anything unreadable counts as 0, as the old box's value did.
qint64 numberOf(const QString& text) { return text.trimmed().toLongLong(); }

}  // namespace

std::optional<SlipNumberStep> PreviousSlipNumber(const QString& current) {
    if (current.isEmpty()) return std::nullopt;
    const qint64 n = numberOf(current);
    if (n <= 1) return SlipNumberStep{QStringLiteral("1"), false};
    return SlipNumberStep{QString::number(n - 1), true};
}

std::optional<SlipNumberStep> NextSlipNumber(const QString& current) {
    if (current.isEmpty()) return std::nullopt;
    return SlipNumberStep{QString::number(numberOf(current) + 1), true};
}

}  // namespace rivo::slip
