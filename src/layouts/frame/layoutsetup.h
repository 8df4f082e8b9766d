#pragma once

#include <QString>

namespace rivo::core {
struct PrintFormRecord;
}
namespace rivo::report {
class PrintTarget;
class Report;
}  // namespace rivo::report

namespace rivo::layouts {

// The steps every layout takes the same way when it starts a run.

// The line source: the work database, then the layout's record source text, kept verbatim.
void BindLineSource(report::Report& layout, const QString& workDbPath, const QString& source);

// Shows the run as a preview, or prints it after the printer dialog; false when the dialog was
// cancelled.
bool PrintOrPreview(report::Report& layout, report::PrintTarget& target, bool preview);

// A4, portrait.
void ApplyPageSetupA4(report::Report& layout);

// Margins from the layout's base margins plus the record's LM and TM; right and bottom fixed.
void ApplyMargins(report::Report& layout, const core::PrintFormRecord& form, double baseLeft,
                  double baseTop, double right, double bottom);

// The title of copy n (1 to 3): the record's タイトルn, or the layout's default when empty.
QString TitleText(const core::PrintFormRecord& form, int copy, const QString& defaultTitle);

// The record's title offset Tn and part offset TMn of copy n (1 to 3); 0 for another n.
int TitleOffset(const core::PrintFormRecord& form, int copy);
int PartOffset(const core::PrintFormRecord& form, int copy);

}  // namespace rivo::layouts
