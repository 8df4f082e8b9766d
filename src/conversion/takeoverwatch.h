#pragma once

#include <QString>
#include <chrono>
#include <functional>

namespace rivo::conversion {

// How far a take-over run is, as its screen shows it: the old table being read and the rows
// read of it so far; no table while the old file is being opened.
struct TakeOverProgress {
    QString table;
    qint64 rows = 0;
    // "顧客元帳　12,288 行", or "データを開いています･･･" while the file is opened.
    QString text() const;
};

// Told while a run goes on, so that the screen can show how far it is and keep its windows
// alive; false asks the run to stop.
using TakeOverAlive = std::function<bool(const TakeOverProgress&)>;

// Hands a run's signs of life to its TakeOverAlive, from the old file's reads and from the long
// statements on the data file alike: at once for a table begun and each batch of rows, at most
// every few hundredths of a second otherwise. The first refusal stands for the rest of the run.
class TakeOverWatch {
public:
    explicit TakeOverWatch(TakeOverAlive alive);

    // From the old file (legacy::ReadWatch): the table read and its rows so far.
    [[nodiscard]] bool reading(const QString& table, qint64 rows);
    // From a statement on the data file (db::ProgressCheck).
    [[nodiscard]] bool working();
    [[nodiscard]] bool stopped() const { return m_stopped; }

private:
    [[nodiscard]] bool tell();

    using Clock = std::chrono::steady_clock;
    TakeOverAlive m_alive;
    TakeOverProgress m_progress;
    Clock::time_point m_told;
    bool m_stopped = false;
};

}  // namespace rivo::conversion
