#pragma once

#include <QStringList>
#include <QVariantHash>

#include "platform/db/recordset.h"
#include "printsettings/common/printformprofile.h"
#include "printsettings/common/shownvalue.h"

namespace rivo::printsettings {

// What the controls show before the first step: empty, and the ruled-line colour black (0, the
// colour the form prints with until another is stored) in its swatch and hidden number.
ShownValues InitialShown(const PrintFormProfile& profile);

// The clear step: defaults into every field the step sets, size and kind lists refilled,
// `faces` into every font list.
void ClearShown(const PrintFormProfile& profile, const QStringList& faces, ShownValues& shown);

// The read step over a stored row (column → value, an invalid value for Null). A column the
// row lacks leaves its control as it shows.
void ReadShown(const PrintFormProfile& profile, const QVariantHash& row, ShownValues& shown);

// The columns the register step writes, 型番 first. A size whose text is no number is left
// out, so a stored size is never replaced by text.
db::FieldValues EntryFields(const PrintFormProfile& profile, const ShownValues& shown);

}  // namespace rivo::printsettings
