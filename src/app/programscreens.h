#pragma once

namespace rivo::core {
class AppShell;
}
namespace rivo::lookup {
class Lookups;
}
namespace rivo::shell {
class FontFaces;
}

namespace rivo::app {

// Makes every screen and dialog of the program openable by its name through `shell`.
void AddProgramScreens(core::AppShell& shell, lookup::Lookups& lookups, shell::FontFaces& fonts);

}  // namespace rivo::app
