#include "lookup/common/ui/customerblocklookups.h"

#include <QFileInfo>

#include "core/context.h"
#include "core/messages/showmsg.h"
#include "core/postal/postalcode.h"
#include "lookup/common/lookups.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/textbox.h"

namespace rivo::lookup {

void LookUpBlockCustomer(core::Context& ctx, Lookups& lookups, const CustomerBlockBoxes& block) {
    const CustomerChoice chosen = lookups.lookupCustomer(ctx);
    if (!chosen.name.isEmpty()) {
        block.name->setText(chosen.name);
        block.group->setText(chosen.group);
        // What leaving the name box and then the honorific does: the customer is loaded. Run
        // here, not through focus moves: the window regains the focus only after the dialog
        // has gone, and a focus move in a window without it leaves no box.
        Q_EMIT block.name->left();
        Q_EMIT block.honorific->left();
    }
    block.name->setFocus();
}

void LookUpBlockBillingTarget(core::Context& ctx, Lookups& lookups,
                              const CustomerBlockBoxes& block) {
    const CustomerChoice chosen = lookups.lookupCustomer(ctx);
    if (chosen.name.isEmpty()) return;
    block.billingName->setText(chosen.name);
    block.billingGroup->setText(chosen.group);
}

void PickBlockPostalAddress(core::Context& ctx, Lookups& lookups, const CustomerBlockBoxes& block) {
    if (!QFileInfo::exists(ctx.paths.PostalDbPath)) {
        core::ShowMsg(ctx, QStringLiteral("その他"), QStringLiteral("ファイルなし"),
                      QStringLiteral("郵便番号辞書"));
        return;
    }
    const PostalEntry chosen = lookups.pickPostalAddress(ctx);
    if (chosen.code.isEmpty()) {
        block.postalCode->setFocus();
        return;
    }
    block.postalCode->setText(chosen.code);
    block.address1->setText(chosen.address);
    block.address1->setFocus();
}

void FillBlockAddressFromPostalCode(core::Context& ctx, const CustomerBlockBoxes& block) {
    if (block.postalCode->text().isEmpty() || !block.address1->text().isEmpty()) return;
    block.address1->setText(core::LookupAddress(ctx, block.postalCode->text()));
}

}  // namespace rivo::lookup
