#pragma once

#include "platform/shell/fontfaces.h"

namespace rivo::test {

// A fixed font list in a fixed order, so the dialogs' lists do not depend on the machine.
class FixedFontFaces : public shell::FontFaces {
public:
    explicit FixedFontFaces(QStringList faces = {}) : faces(std::move(faces)) {}
    QStringList installedFaces() override {
        ++calls;
        return faces;
    }

    QStringList faces;
    int calls = 0;
};

}  // namespace rivo::test
