#pragma once

#include <QDate>
#include <QString>
#include <memory>

namespace rivo::core {
class Context;
}

namespace rivo::bench {

// The generated data file the ledger benchmarks run on: 5,000 customers, each its own billing
// target, 2,000 products and 1,000,000 ledger rows over three years, with slip headers and
// correct running balances. Generated once and kept under the build folder. Other sizes keep
// the customers' mix and their rows each: the customers, and the daily ones, grow with the rows.
struct LedgerDataset {
    static constexpr int kCustomers = 5000;
    static constexpr int kProducts = 2000;
    static constexpr int kLedgerRows = 1000000;
    // Customers with a delivery every day (restaurants): "顧客0000".."顧客0019"; the first ten
    // are taxed per slip, the other ten per invoice.
    static constexpr int kDailyCustomers = 20;
    static inline const QDate kFirstDay{2023, 1, 1};
    static inline const QDate kLastDay{2025, 12, 31};

    // A customer with a few slips a month, taxed per slip, closing on the 25th.
    static constexpr int kTypicalCustomer = 1234;

    static QString customerName(int i);
    static int closingDayOf(int i);
    // For a file of `rows` ledger rows: its customers, its daily customers, and the customer
    // of kTypicalCustomer's kind in the same place among them.
    static int customersFor(qint64 rows);
    static int dailyCustomersFor(qint64 rows);
    static int typicalCustomerFor(qint64 rows);

    // The cached file of `rows` ledger rows, generated first when missing. Empty on failure.
    static QString ensure(const QString& cacheFolder, qint64 rows = kLedgerRows);

    // A program folder under `parent` whose data file is a copy of the cached file, and a
    // context on it with its databases not yet opened. Aborts when there is no cached file.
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
