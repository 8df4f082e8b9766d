#pragma once

#include "layouts/frame/printheaders.h"

namespace rivo::core {
class Context;
}
namespace rivo::report {
class PrintTarget;
}

namespace rivo::layouts {

// Everything a driver hands a layout besides the work table: one instance for the whole
// program, which every driver fills and every layout of a run reads.
struct PrintContext {
    SlipPrintHeader slip;
    InvoicePrintHeader invoice;
    ReceiptPrintData receipt;
    ListPrintHeader list;
    CalendarHeadings calendar;
    // The cache slot of the paper form being printed (LoadPrintForm's result).
    int PrintFormSlot = 0;
    // The copy being formatted in a multi-copy slip: each part layout adds 1 as it starts.
    int CopyIndex = 0;
    // The lines the slip driver put on the page being printed.
    int PageLineCount = 0;
};

// Where a print goes: the shared print context its layouts read and the target.
struct PrintRun {
    core::Context& ctx;
    PrintContext& print;
    report::PrintTarget& target;
};

}  // namespace rivo::layouts
