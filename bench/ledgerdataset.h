#pragma once

#include <QDate>
#include <QString>
#include <memory>

namespace rivo::core {
class Context;
}

namespace rivo::bench {

// The generated data file the ledger benchmarks run on: 5,000 customers, each its own billing
// target, 2,000 products and 1,000,000 ledger rows (or another count) over three years, with
// slip headers and correct running balances. Generated once per row count and kept under the
// build folder.
struct LedgerDataset {
    static constexpr int kCustomers = 5000;
    static constexpr int kProducts = 2000;
    static constexpr qint64 kLedgerRows = 1000000;
    // Customers with a delivery every day (restaurants): "顧客0000".."顧客0019"; the first ten
    // are taxed per slip, the other ten per invoice. Each day's slip has 8 lines from 1,000,000
    // rows up; a smaller file gives them one line a day for every 125,000 rows.
    static constexpr int kDailyCustomers = 20;
    static inline const QDate kFirstDay{2023, 1, 1};
    static inline const QDate kLastDay{2025, 12, 31};

    static QString customerName(int i);
    static int closingDayOf(int i);

    // The cached file of `rows` ledger rows, generated first when missing. Empty on failure.
    static QString ensure(const QString& cacheFolder, qint64 rows = kLedgerRows);

    // A program folder under `parent` whose data file is a copy of the cached file, and a
    // context on it with its databases not yet opened. Aborts when there is no cached file or
    // it could not be copied.
    static std::unique_ptr<core::Context> contextOnCopy(const QString& cacheFolder,
                                                        const QString& parent,
                                                        qint64 rows = kLedgerRows);
    // contextOnCopy with its databases opened, the schema brought up to date and the company
    // settings read.
    static std::unique_ptr<core::Context> openedOnCopy(const QString& cacheFolder,
                                                       const QString& parent,
                                                       qint64 rows = kLedgerRows);
};

}  // namespace rivo::bench
