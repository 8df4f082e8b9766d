/*
 * Starts the take-over from the previous version's file, RivoData.mdb. The path is joined in the
 * old style and made local by LocalPath(), so "c:\HanbaiRivo\data" is looked for as
 * HanbaiRivo/data under the home folder.
 */
#include "conversion/previousconversion.h"

#include <QDir>

#include "conversion/localpath.h"
#include "conversion/previoussteps.h"

namespace rivo::conversion {

QString previousDatabasePath(const QString& folder) {
    return folder + QStringLiteral("\\RivoData.mdb");
}

ConversionOutcome ExecChg97to2000(core::Context& ctx, const QString& folder,
                                  const ConversionView& view) {
    return RunTakeOver(ctx, LocalPath(previousDatabasePath(folder), QDir::homePath()),
                       previousSteps(ctx),
                       QStringLiteral("Access97のデータは見つかりませんでした。"), view);
}

}  // namespace rivo::conversion
