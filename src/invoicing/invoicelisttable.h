#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace rivo::core {
class Context;
}

namespace rivo::invoicing {

// The work table the invoice list shows and its print runs walk, in rowid order.
inline constexpr char16_t kInvoiceListTable[] = u"w請求一覧";

// A billing target (`BillToKey`) as a list row names it.
struct BillTarget {
    QString name;
    QString group;
};

// Rebuilds w請求一覧 in one step: every customer that is its own billing target (only those of
// `closingDay` when given), by kana reading, whose ledger balance at the end of `end` is not
// zero, unticked. An invalid end lists nothing. False when the step failed; the table then
// keeps the previous list.
[[nodiscard]] bool Calc請求書(core::Context& ctx, const QDate& end, std::optional<int> closingDay);

// Ticks or unticks every row.
[[nodiscard]] bool OnOff請求一覧(core::Context& ctx, bool prn);

// The ticked rows' billing targets, in list order.
QList<BillTarget> TickedTargets(core::Context& ctx);

}  // namespace rivo::invoicing
