#pragma once

#include <QStringList>

namespace rivo::shell {

// The face names of the installed fonts, in the order the platform gives them (no sorting,
// no merging): the font lists of the print-form dialogs. Asked afresh on every call; tests
// hand in a fixed list.
class FontFaces {
public:
    virtual ~FontFaces() = default;
    virtual QStringList installedFaces() = 0;
};

}  // namespace rivo::shell
