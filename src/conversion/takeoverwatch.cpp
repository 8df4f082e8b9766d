/*
 * Passes progress on to the screen's callback and remembers a refusal. Both entry points go
 * through tell(), which alone calls the callback and restarts the 40 ms pause they share.
 */
#include "conversion/takeoverwatch.h"

#include "platform/text/numberformat.h"

namespace rivo::conversion {

namespace {

// The longest the windows go unpainted while a statement runs.
constexpr auto kQuiet = std::chrono::milliseconds(40);

}  // namespace

QString TakeOverProgress::text() const {
    if (table.isEmpty()) return QStringLiteral("データを開いています･･･");
    return table + u'　' + text::formatNumber(std::int64_t(rows), QStringLiteral("#,##0")) +
           QStringLiteral(" 行");
}

TakeOverWatch::TakeOverWatch(TakeOverAlive alive) : m_alive(std::move(alive)) {}

bool TakeOverWatch::reading(const QString& table, qint64 rows) {
    if (m_stopped) return false;
    const bool news = table != m_progress.table || rows != m_progress.rows;
    m_progress = {table, rows};
    // A repeated report of the same table and count waits its turn like a running statement.
    return news ? tell() : working();
}

bool TakeOverWatch::working() {
    if (m_stopped) return false;
    return Clock::now() - m_told < kQuiet || tell();
}

bool TakeOverWatch::tell() {
    m_told = Clock::now();
    // Without a callback nothing can stop the run.
    if (m_alive && !m_alive(m_progress)) m_stopped = true;
    return !m_stopped;
}

}  // namespace rivo::conversion
