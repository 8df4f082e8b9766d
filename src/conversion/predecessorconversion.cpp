/*
 * Starts the take-over of either predecessor product. Paths stay in the old "c:\" style until
 * convert() hands them to LocalPath(), which places them under the home folder; RunTakeOver() then
 * gets the result with the product's steps.
 */
#include "conversion/predecessorconversion.h"

#include <QDir>

#include "conversion/localpath.h"
#include "conversion/predecessorsteps.h"

namespace rivo::conversion {

namespace {

ConversionOutcome convert(core::Context& ctx, Predecessor p, const QString& path,
                          const ConversionView& view) {
    return RunTakeOver(ctx, LocalPath(path, QDir::homePath()), predecessorSteps(p),
                       QStringLiteral("指定された場所にデータはありません。"), view);
}

}  // namespace

std::optional<Predecessor> predecessorOf(const QString& productText) {
    if (productText == u"販売管理Orm") return Predecessor::Orm;
    if (productText == u"販売管理Orma") return Predecessor::Orma;
    return std::nullopt;
}

QString presetPath(Predecessor p) {
    // Read by convert(), the Orm preset means HanbaiOrm/data/OrmData.mdb under the home folder.
    return p == Predecessor::Orm ? QStringLiteral("c:\\HanbaiOrm\\data\\OrmData.mdb")
                                 : QStringLiteral("c:\\HanbaiOrm\\data\\OrmaData.mdb");
}

QString pathInFolder(Predecessor p, const QString& folder) {
    // The file looked for in a chosen folder has "2K" in its name, unlike the preset. A folder
    // ending in "\" does no harm, as LocalPath() skips empty parts.
    return folder + (p == Predecessor::Orm ? QStringLiteral("\\OrmData2K.mdb")
                                           : QStringLiteral("\\OrmaData2K.mdb"));
}

ConversionOutcome ConvertOrm(core::Context& ctx, const QString& path, const ConversionView& view) {
    return convert(ctx, Predecessor::Orm, path, view);
}

ConversionOutcome ConvertOrma(core::Context& ctx, const QString& path, const ConversionView& view) {
    return convert(ctx, Predecessor::Orma, path, view);
}

}  // namespace rivo::conversion
