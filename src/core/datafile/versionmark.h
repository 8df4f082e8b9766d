#pragma once

#include <QString>

namespace rivo::core {

// How the settings row's version mark stands against this program's version.
enum class [[nodiscard]] VersionMark{
    Accepted,  // no mark yet, or a plain version number no higher than this program's
    Newer,     // a plain version number above this program's ("2.29", "10", "99.00")
    Unknown,   // anything else ("3.0.1", "2.30a", "0x10", "1e9", "inf", " 3.00", "+3")
};

// Judges a mark. A plain version number is digits, optionally a point and more digits; marks
// compare as decimals ("2.3" is "2.30", above "2.28"), exactly, never through a double. Only
// an accepted mark may be replaced by this program's: no other is ever lowered.
[[nodiscard]] VersionMark JudgeVersionMark(const QString& mark);

}  // namespace rivo::core
