#pragma once

#include <QString>

namespace rivo::test {

// Compares a laid-out dump with the golden file of that name in `folder`;
// RIVO_UPDATE_GOLDEN=1 rewrites the file instead (say why in the commit).
void expectGoldenIn(const QString& folder, const QString& file, const QString& dump);

// The same in the folder the test program names with RIVO_GOLDEN_DIR.
#ifdef RIVO_GOLDEN_DIR
inline void expectGolden(const QString& file, const QString& dump) {
    expectGoldenIn(QStringLiteral(RIVO_GOLDEN_DIR), file, dump);
}
#endif

// Printed texts carry their CR LF line breaks as "\n".
QString lf(QString text);

}  // namespace rivo::test
