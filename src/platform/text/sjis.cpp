#include "platform/text/sjis.h"

#include <unicode/ucnv.h>

#include <array>
#include <cstdint>
#include <memory>

namespace rivo::text {

namespace {

// The kind of every BMP character, asked of ICU's converter once. Fallback mappings are on,
// as the code page's own converter uses them (U+00A5 goes to the 0x5C byte).
const std::array<SjisKind, 0x10000>& kindTable() {
    static const auto table = [] {
        auto t = std::make_unique<std::array<SjisKind, 0x10000>>();
        t->fill(SjisKind::DoubleByte);
        UErrorCode status = U_ZERO_ERROR;
        UConverter* conv = ucnv_open("windows-31j", &status);
        if (U_FAILURE(status)) {
            for (char32_t c = 0; c < 0x80; ++c) (*t)[c] = SjisKind::SingleByte;
            for (char32_t c = 0xFF61; c <= 0xFF9F; ++c) (*t)[c] = SjisKind::HalfWidthKatakana;
            return t;
        }
        ucnv_setFallback(conv, true);
        for (char32_t c = 0; c < 0x10000; ++c) {
            if (c >= 0xD800 && c <= 0xDFFF) continue;
            const UChar u = UChar(c);
            char out[4];
            UErrorCode s = U_ZERO_ERROR;
            const int32_t len = ucnv_fromUChars(conv, out, sizeof out, &u, 1, &s);
            if (U_FAILURE(s) || len != 1) continue;
            const auto byte = static_cast<unsigned char>(out[0]);
            (*t)[c] =
                byte >= 0xA1 && byte <= 0xDF ? SjisKind::HalfWidthKatakana : SjisKind::SingleByte;
        }
        ucnv_close(conv);
        return t;
    }();
    return *table;
}

}  // namespace

SjisKind sjisKind(char32_t c) { return c < 0x10000 ? kindTable()[c] : SjisKind::DoubleByte; }

int sjisWidth(char32_t c) { return sjisKind(c) == SjisKind::DoubleByte ? 2 : 1; }

int sjisLength(const QString& text) {
    int bytes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair is one character outside the BMP: two bytes, counted once.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
        bytes += text[i].isLowSurrogate() ? 2 : sjisWidth(text[i].unicode());
    }
    return bytes;
}

QString sjisLeft(const QString& text, int maxBytes) {
    int bytes = 0;
    qsizetype end = 0;
    while (end < text.size()) {
        const bool pair =
            text[end].isHighSurrogate() && end + 1 < text.size() && text[end + 1].isLowSurrogate();
        const char32_t c =
            pair ? QChar::surrogateToUcs4(text[end], text[end + 1]) : text[end].unicode();
        bytes += sjisWidth(c);
        if (bytes > maxBytes) break;
        end += pair ? 2 : 1;
    }
    return text.left(end);
}

}  // namespace rivo::text
