#pragma once

#include "platform/shell/fontfaces.h"

namespace rivo::shell {

// The faces the font database of this machine lists.
class SystemFontFaces : public FontFaces {
public:
    QStringList installedFaces() override;
};

}  // namespace rivo::shell
