#pragma once

class QWidget;

namespace rivo::core {
class AppShell;
}

namespace rivo::slip {

class SlipLookups;

// Loads the sales-slip screen into the program's shell: its menu, back, close and hint
// buttons go along the shell's navigation.
QWidget* LoadUden(core::AppShell& shell, SlipLookups& lookups);

inline constexpr char16_t kUdenName[] = u"Uden";

}  // namespace rivo::slip
