#pragma once

#include <QList>

#include "printsettings/common/printformprofile.h"

namespace rivo::printsettings::slips {

// The profiles of the slip, ledger-card and receipt forms' settings dialogs.
PrintFormProfile SetPrnLC610U();
PrintFormProfile SetPrnLC620U();
PrintFormProfile SetPrnD610();
PrintFormProfile SetPrnD620();
PrintFormProfile SetPrnD630();
PrintFormProfile SetPrnD640();
PrintFormProfile SetPrnD650();
PrintFormProfile SetPrnDA4();
PrintFormProfile SetPrnQ610();

// All nine, in the order above.
QList<PrintFormProfile> SlipFormProfiles();

}  // namespace rivo::printsettings::slips
