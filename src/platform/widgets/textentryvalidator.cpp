#include "platform/widgets/textentryvalidator.h"

#include "platform/text/lonesurrogates.h"

namespace rivo::widgets {

// A replacement keeps the text's length, so the cursor stays where it was.
QValidator::State TextEntryValidator::validate(QString& input, int&) const {
    input = text::replaceLoneSurrogates(input);
    return Acceptable;
}

}  // namespace rivo::widgets
