/*
 * Runs ICU's line-break iterator over the text and collects the boundaries inside it; when no
 * iterator could be made, the list is empty.
 */
#include "platform/text/wordbreaks.h"

#include <unicode/brkiter.h>

#include <memory>

#include "platform/text/icustring.h"

namespace rivo::text {

namespace {

// Made once per thread: an iterator is not thread-safe, and making one loads its rules.
icu::BreakIterator* phraseBreaker() {
    thread_local const std::unique_ptr<icu::BreakIterator> breaker = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createLineInstance(icu::Locale("ja@lw=phrase"), status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    return breaker.get();
}

}  // namespace

QList<int> wordBreaks(const QString& text) {
    QList<int> breaks;
    icu::BreakIterator* breaker = phraseBreaker();
    if (!breaker || text.size() < 2) return breaks;
    const icu::UnicodeString s = toIcu(text);
    // The iterator refers to s instead of copying it, so s must outlive the loop. setText also
    // puts it back at the start, in place of the last call's text.
    breaker->setText(s);
    for (int32_t at = breaker->next(); at != icu::BreakIterator::DONE; at = breaker->next())
        if (at > 0 && at < s.length()) breaks.append(int(at));
    return breaks;
}

}  // namespace rivo::text
