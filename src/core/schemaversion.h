#pragma once

namespace rivo::core {

// The program version, and the settings row's Version for which the data file is up to date.
inline constexpr char16_t kSchemaVersion[] = u"2.28";

}  // namespace rivo::core
