#pragma once

#include <QString>

#include "conversion/takeoverrun.h"

namespace rivo::core {
class Context;
}

namespace rivo::conversion {

// The folder the free edition kept its data in, offered at each opening of the dialog.
inline constexpr char16_t kPreviousDataFolder[] = u"c:\\HanbaiRivo\\data";

// The free edition's data file in the folder as the operator typed it: the text unchanged
// and "\RivoData.mdb" (a folder ending in "\" doubles it, which the path reading ignores).
QString previousDatabasePath(const QString& folder);

// The previous version's take-over: the seven steps over "RivoData.mdb" in `folder`, in one
// transaction. A missing file is told with "Access97のデータは見つかりませんでした。" and
// nothing else; the old file is only read.
ConversionOutcome ExecChg97to2000(core::Context& ctx, const QString& folder,
                                  const ConversionView& view = {});

}  // namespace rivo::conversion
