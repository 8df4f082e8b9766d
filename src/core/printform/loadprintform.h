#pragma once

#include <QString>

namespace rivo::core {

class Context;

// Reads the settings row of a paper form code into its slot of ctx.printForms and returns
// the slot (1 to 19; 0 when every slot holds another code, and nothing is read). The row is
// read on every call, so a saved change shows at the next print. Null columns, missing
// columns and a code without a row all give the Null defaults, never an empty record.
// With the data database unreadable the slot keeps what it had.
int LoadPrintForm(Context& ctx, const QString& code);

}  // namespace rivo::core
