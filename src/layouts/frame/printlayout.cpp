/*
 * Gives printed forms their shared base: access to the current paper form's settings and a message
 * for each kind of print failure.
 */
#include "layouts/frame/printlayout.h"

#include "core/messages/showmsg.h"

namespace rivo::layouts {

PrintLayout::PrintLayout(core::Context& ctx, PrintContext& print) : m_ctx(ctx), m_print(print) {}

const core::PrintFormRecord& PrintLayout::form() const {
    // Static because a reference to it is returned and must outlive the call.
    static const core::PrintFormRecord empty;
    // Looked up on each call, so a changed PrintFormSlot takes effect at once.
    const core::PrintFormRecord* record = m_ctx.printForms.at(m_print.PrintFormSlot);
    return record ? *record : empty;
}

void PrintLayout::printFailed(const report::PrintFailure& failure) {
    using Kind = report::PrintFailure::Kind;
    switch (failure.kind) {
        case Kind::QueueRefused:
            return core::ShowPrintRefused(m_ctx, failure.queue, failure.refusal, failure.reason);
        case Kind::SourceUnreadable:
            return core::ShowPrintSourceUnreadable(m_ctx);
        case Kind::System:
            return core::ShowPrintFailed(m_ctx);
    }
}

}  // namespace rivo::layouts
