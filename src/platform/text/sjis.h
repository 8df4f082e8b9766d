#pragma once

#include <QString>

namespace rivo::text {

// How a character is stored in the Japanese code page (windows-31j): the widths on which
// every byte-length limit and the font fitting of the printed forms rest.
enum class SjisKind {
    SingleByte,         // ASCII (and the yen sign, which stands on the backslash byte)
    DoubleByte,         // kanji, kana, full-width forms, and characters the page lacks
    HalfWidthKatakana,  // one byte from 0xA1 to 0xDF
};

SjisKind sjisKind(char32_t c);
// 1 for single-byte and half-width katakana, 2 for the rest.
int sjisWidth(char32_t c);
// Byte length of the text in the code page.
int sjisLength(const QString& text);
// The longest start of the text within maxBytes bytes; never splits a character.
QString sjisLeft(const QString& text, int maxBytes);

}  // namespace rivo::text
