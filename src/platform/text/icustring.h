#pragma once

#include <unicode/unistr.h>

#include <QString>

namespace rivo::text {

// QString and ICU both hold UTF-16, so the texts pass across without conversion.
inline icu::UnicodeString toIcu(const QString& s) {
    return icu::UnicodeString(reinterpret_cast<const UChar*>(s.utf16()), int32_t(s.size()));
}

inline QString fromIcu(const icu::UnicodeString& s) {
    return QString(reinterpret_cast<const QChar*>(s.getBuffer()), s.length());
}

}  // namespace rivo::text
