#include "platform/text/sjis.h"

#include <unicode/ucnv.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

namespace rivo::text {

namespace {

// The kinds of the BMP characters met so far, each asked of ICU's converter on first use:
// asking for all 65,536 at once cost the first screen to check a text's width several
// milliseconds. 0 is not yet known, otherwise the kind + 1.
std::array<std::atomic<std::uint8_t>, 0x10000> g_kinds{};

// Fallback mappings are on, as the code page's own converter uses them (U+00A5 goes to the
// 0x5C byte).
SjisKind askConverter(char32_t c) {
    struct Converter {
        UConverter* conv = nullptr;
        Converter() {
            UErrorCode status = U_ZERO_ERROR;
            conv = ucnv_open("windows-31j", &status);
            if (U_FAILURE(status)) conv = nullptr;
            if (conv) ucnv_setFallback(conv, true);
        }
        ~Converter() {
            if (conv) ucnv_close(conv);
        }
    };
    thread_local Converter converter;
    if (!converter.conv) {
        if (c < 0x80) return SjisKind::SingleByte;
        if (c >= 0xFF61 && c <= 0xFF9F) return SjisKind::HalfWidthKatakana;
        return SjisKind::DoubleByte;
    }
    if (c >= 0xD800 && c <= 0xDFFF) return SjisKind::DoubleByte;
    const UChar u = UChar(c);
    char out[4];
    UErrorCode s = U_ZERO_ERROR;
    const int32_t len = ucnv_fromUChars(converter.conv, out, sizeof out, &u, 1, &s);
    if (U_FAILURE(s) || len != 1) return SjisKind::DoubleByte;
    const auto byte = static_cast<unsigned char>(out[0]);
    return byte >= 0xA1 && byte <= 0xDF ? SjisKind::HalfWidthKatakana : SjisKind::SingleByte;
}

}  // namespace

SjisKind sjisKind(char32_t c) {
    if (c >= 0x10000) return SjisKind::DoubleByte;
    if (c < 0x80) return SjisKind::SingleByte;  // the code page keeps ASCII as it is
    std::atomic<std::uint8_t>& known = g_kinds[c];
    std::uint8_t kind = known.load(std::memory_order_relaxed);
    if (kind == 0) {
        kind = std::uint8_t(int(askConverter(c)) + 1);
        known.store(kind, std::memory_order_relaxed);
    }
    return SjisKind(kind - 1);
}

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
