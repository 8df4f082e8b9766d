#include "slip/ui/qtsliplookups.h"

#include "core/context.h"
#include "lookup/customer/iclskokyakutirel.h"
#include "platform/com/comobject.h"
#include "slip/ui/postalpickerdialog.h"

namespace rivo::slip {

CustomerChoice QtSlipLookups::lookupCustomer(core::Context& ctx) {
    const com::ClassRegistry registry(com::ClassRegistry::fileIn(ctx.paths.ProgramFolder));
    // A new object per lookup, released when it goes out of scope; none means no choice.
    com::ComObject<lookup::IClsKokyakuTirel> lookup(
        registry, QString::fromUtf16(lookup::kClsKokyakuTirelClassId));
    if (!lookup) return {};
    lookup->let_pcDataFile(ctx.paths.DataDbPath);
    lookup->let_pcWorkFile(ctx.paths.WorkDbPath);
    lookup->FormShow();
    lookup->SetRetVal();
    // A customer without group comes back as Null: the empty text on this screen.
    const auto text = [](const com::Variant& v) {
        return v.isBlank() ? QStringLiteral("") : v.toString();
    };
    return {text(lookup->get_pc顧客名()), text(lookup->get_pcグループ名())};
}

PostalEntry QtSlipLookups::pickPostalAddress(core::Context& ctx) {
    PostalPickerDialog picker(ctx.paths.PostalDbPath, m_owner);
    if (picker.exec() != QDialog::Accepted) return {};
    return picker.chosen();
}

}  // namespace rivo::slip
