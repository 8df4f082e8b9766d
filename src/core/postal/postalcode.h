#pragma once

#include <QString>

namespace rivo::core {

class Context;

// The printed form of a postal code: "123-4567" for a seven-character text without "-";
// any other text unchanged (no check that the characters are digits).
QString FormatPostalCode(const QString& code);

// Prefecture, city and town of the first dictionary row whose code equals `code` exactly as
// typed, joined without separator; the null text when no row matches or the dictionary cannot
// be read. A missing dictionary file is told to the operator (PostalDictionaryFound).
// The dictionary is opened for this call only, so it may be replaced while the program runs.
QString LookupAddress(Context& ctx, const QString& code);

// True when the dictionary is at PostalDbPath. Otherwise the operator is told which file was
// looked for ("郵便番号辞書（<path>）がありません。確認してください。") and the answer is false.
bool PostalDictionaryFound(Context& ctx);

}  // namespace rivo::core
