#include "lookup/common/ui/customerblocklookups.h"

#include "core/context.h"
#include "core/postal/postalcode.h"
#include "core/ui/customertabs.h"
#include "lookup/common/lookups.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/textbox.h"

namespace rivo::lookup {

void LookUpBlockCustomer(core::Context& ctx, Lookups& lookups, const core::CustomerTabs& block) {
    const CustomerChoice chosen = lookups.lookupCustomer(ctx);
    if (!chosen.name.isEmpty()) {
        block.cmb顧客名->setText(chosen.name);
        block.cmbグループ名->setText(chosen.group);
        // What leaving the name box and then the honorific does: the customer is loaded. Run
        // here, not through focus moves: the window regains the focus only after the dialog
        // has gone, and a focus move in a window without it leaves no box.
        Q_EMIT block.cmb顧客名->left();
        Q_EMIT block.cmb敬称->left();
    }
    block.cmb顧客名->setFocus();
}

void LookUpBlockBillingTarget(core::Context& ctx, Lookups& lookups,
                              const core::CustomerTabs& block) {
    const CustomerChoice chosen = lookups.lookupCustomer(ctx);
    if (chosen.name.isEmpty()) return;
    block.txt請求先->setText(chosen.name);
    block.txt請求先グループ名->setText(chosen.group);
}

void PickBlockPostalAddress(core::Context& ctx, Lookups& lookups, const core::CustomerTabs& block) {
    if (!core::PostalDictionaryFound(ctx)) return;
    const PostalEntry chosen = lookups.pickPostalAddress(ctx);
    if (chosen.code.isEmpty()) {
        block.txt郵便番号->setFocus();
        return;
    }
    block.txt郵便番号->setText(chosen.code);
    block.txt住所1->setText(chosen.address);
    block.txt住所1->setFocus();
}

void FillBlockAddressFromPostalCode(core::Context& ctx, const core::CustomerTabs& block) {
    if (block.txt郵便番号->text().isEmpty() || !block.txt住所1->text().isEmpty()) return;
    block.txt住所1->setText(core::LookupAddress(ctx, block.txt郵便番号->text()));
}

}  // namespace rivo::lookup
