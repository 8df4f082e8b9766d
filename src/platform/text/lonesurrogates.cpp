/*
 * Finds surrogates without a partner and overwrites them one for one, so the text keeps its length
 * and offsets.
 */
#include "platform/text/lonesurrogates.h"

namespace rivo::text {

namespace {

// Index of the first surrogate without its partner, or -1.
qsizetype firstLoneSurrogate(const QString& text, qsizetype from) {
    for (qsizetype i = from; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!c.isSurrogate()) continue;
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        return i;
    }
    return -1;
}

}  // namespace

QString replaceLoneSurrogates(const QString& text) {
    qsizetype i = firstLoneSurrogate(text, 0);
    if (i < 0) return text;
    QString out = text;
    // Everything before i + 1 is already paired or replaced, so the scan resumes there: high,
    // high, low becomes U+FFFD and an intact pair.
    for (; i >= 0; i = firstLoneSurrogate(out, i + 1)) out[i] = QChar::ReplacementCharacter;
    return out;
}

}  // namespace rivo::text
