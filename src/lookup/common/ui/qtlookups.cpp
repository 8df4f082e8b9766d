#include "lookup/common/ui/qtlookups.h"

#include "core/context.h"
#include "lookup/common/remarkhistory.h"
#include "lookup/common/ui/postalpickerdialog.h"
#include "lookup/common/ui/remarkpickerdialog.h"
#include "lookup/customer/iclskokyakutirel.h"
#include "lookup/product/iclssyohinvokal.h"
#include "platform/com/comobject.h"

namespace rivo::lookup {

CustomerChoice QtLookups::lookupCustomer(core::Context& ctx) {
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

ProductChoice QtLookups::lookupProduct(core::Context& ctx) {
    const com::ClassRegistry registry(com::ClassRegistry::fileIn(ctx.paths.ProgramFolder));
    com::ComObject<lookup::IClsSyohinVokal> lookup(
        registry, QString::fromUtf16(lookup::kClsSyohinVokalClassId));
    if (!lookup) return {};
    lookup->let_pcFrmStyle(0);
    lookup->let_pc単数選択(true);
    lookup->let_pc小数モード(false);
    lookup->let_pcDataFileName(ctx.paths.DataDbPath);
    lookup->show();
    lookup->RetVal();
    if (lookup->get_pc商品名().isBlank()) return {};
    return {lookup->get_pc商品名().toString(), lookup->get_pc商品区分().toString(),
            lookup->get_pc単位().toString(), lookup->get_pc単価(), lookup->get_pc非課税(),
            lookup->get_pcふりがな().toString(),
            // The flag is read from the master, where yes is stored as 1.
            lookup->get_pcクイック().value().toBool()};
}

PostalEntry QtLookups::pickPostalAddress(core::Context& ctx) {
    PostalPickerDialog picker(ctx.paths.PostalDbPath, m_owner);
    if (picker.exec() != QDialog::Accepted) return {};
    return picker.chosen();
}

QString QtLookups::pickRemark(core::Context& ctx) {
    RemarkPickerDialog picker(RemarkHistory(ctx), m_owner);
    if (picker.exec() != QDialog::Accepted) return {};
    return picker.chosen();
}

}  // namespace rivo::lookup
