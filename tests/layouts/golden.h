#pragma once

#include <QString>

namespace rivo::test {

// Compares a laid-out dump with the golden file of that name in tests/layouts/golden;
// RIVO_UPDATE_GOLDEN=1 rewrites the file instead (say why in the commit).
void expectGolden(const QString& file, const QString& dump);

// Printed texts carry their CR LF line breaks as "\n".
QString lf(QString text);

}  // namespace rivo::test
