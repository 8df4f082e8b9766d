#pragma once

namespace rivo::core {
class AppShell;
}
namespace rivo::shell {
class FontFaces;
}

namespace rivo::printsettings::invoices {

// Makes the eight invoice settings dialogs openable by their names ("SetPrnB610" …), each
// built from its profile and listing the faces of `fonts`.
void AddInvoiceFormDialogs(core::AppShell& shell, shell::FontFaces& fonts);

}  // namespace rivo::printsettings::invoices
