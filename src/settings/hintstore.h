#pragma once

#include <QString>
#include <optional>

namespace rivo::core {
class Context;
}

namespace rivo::settings {

// The hint and memo texts of `OrmHint` in the data database, one per (screen, button).
// An empty screen or button name makes each operation do nothing.

// The stored text; nullopt when the pair has no row or its text is Null.
std::optional<QString> ReadHint(core::Context& ctx, const QString& formName,
                                const QString& ctlName);
// Replaces the pair's row with one holding `contents` and the screen's caption. The delete
// and the insert go together, so a failed insert keeps the old text.
[[nodiscard]] bool EntryHint(core::Context& ctx, const QString& formName, const QString& ctlName,
                             const QString& formTitle, const QString& contents);
// Deletes every row of the pair.
[[nodiscard]] bool DeleteHint(core::Context& ctx, const QString& formName, const QString& ctlName);

}  // namespace rivo::settings
