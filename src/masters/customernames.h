#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace rivo::core {
class Context;
}

namespace rivo::masters {

// The customer names the slip screens' name lists offer.

// Which quick customers a name list offers: the sales slip takes all, the calendar only
// those without group (group the empty text, not Null).
enum class QuickCustomers { All, WithoutGroup };

// The quick customers' names by reading; nullopt when there is none, so the list keeps what it
// offered before. A quick row whose name is Null still counts, but adds nothing to the list.
std::optional<QStringList> QuickCustomerNames(core::Context& ctx, QuickCustomers which);

// Every customer of one group, quick or not, by reading (empty when the group has none).
QStringList GroupCustomerNames(core::Context& ctx, const QString& group);

}  // namespace rivo::masters
