#pragma once

#include "core/context.h"
#include "core/printform/printformrecord.h"
#include "layouts/frame/printcontext.h"
#include "platform/report/report.h"

namespace rivo::layouts {

// A printed form: a report layout that reads the shared context, the print context and the
// paper form's settings record while it formats.
class PrintLayout : public report::Report {
public:
    PrintLayout(core::Context& ctx, PrintContext& print);

protected:
    // The record at PrintFormSlot; the empty record for a slot out of range.
    const core::PrintFormRecord& form() const;
    // Every form tells the operator when the system refuses its print, naming the queue and
    // its reason when a queue refused it.
    void printFailed(const report::PrintFailure& failure) override;

    core::Context& m_ctx;
    PrintContext& m_print;
};

}  // namespace rivo::layouts
