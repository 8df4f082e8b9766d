#pragma once

namespace rivo::core {
class AppShell;
}
namespace rivo::shell {
class FontFaces;
}

namespace rivo::printsettings::slips {

// Makes the nine slip, ledger-card and receipt settings dialogs openable by their names
// ("SetPrnD610" …), each built from its profile and listing the faces of `fonts`.
void AddSlipFormDialogs(core::AppShell& shell, shell::FontFaces& fonts);

}  // namespace rivo::printsettings::slips
