#pragma once

namespace rivo::db {
class Database;
}

namespace rivo::settings {

// The two resets of the settings row: the settings screen's, which writes the default row,
// and the company profile's delete, which leaves a row holding only an empty company name.
enum class ResetKind { Defaults, EmptyProfile };

// Replaces every settings row by one new row in one transaction. Both keep the stored tax
// rates, tax switch date and number counters (a reset never changes the tax of later slips
// nor lets new slips replace stored ones) and the supplier page. False, with the stored row
// unchanged, when any statement fails.
[[nodiscard]] bool ResetSettingsRow(db::Database& db, ResetKind kind);

}  // namespace rivo::settings
