#pragma once

#include "calendarslip/calendarslip.h"

namespace rivo::core {
class Context;
}
namespace rivo::layouts {
struct PrintContext;
}
namespace rivo::report {
class PrintTarget;
}

namespace rivo::calendarslip {

// The register panel's print choices: with the issue date, without it, or the preview.
enum class CalendarPrintMode { Print, PrintWithoutDate, Preview };

// Prints the calendar slip on the B710 form as the screen shows it, registered or not: the
// header record from `slip`, the rows of "w売伝カレンダ明細" copied into the print table and
// padded to five, the day headings as the screen last laid its columns out (print.calendar).
// One run, one page. The printer dialog shows while ctx.handover.ShowPrintDialog is true.
// False when that dialog was cancelled or the system refused the print (the operator is told),
// so a batch of slips ends there; a preview or a print answers true. When the print table
// cannot be refilled nothing prints, the operator is told and the answer is false: nothing
// printed, so no receipt number is used up.
[[nodiscard]] bool Execカレンダ伝票印刷(core::Context& ctx, layouts::PrintContext& print,
                                        report::PrintTarget& target, const CalendarSlip& slip,
                                        CalendarPrintMode mode);

}  // namespace rivo::calendarslip
