#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "platform/db/recordset.h"

namespace rivo::core {

// The one set of defaults of each printed form's settings row: what its settings dialog shows
// and stores when nothing was changed, what a print uses while the form has no stored row,
// and the row a new data file holds, 型番 first, its other columns in no particular order;
// nullopt for a code without a dialog.
std::optional<db::FieldValues> DefaultPrintFormRow(const QString& code);

// Every form code that has a default row, in the order of the settings dialogs.
QStringList DefaultPrintFormCodes();

}  // namespace rivo::core
