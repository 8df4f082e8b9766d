/*
 * Generates the SQLite ledger file the benchmarks run on, caches it, and gives each caller a copy
 * to work on. When the cached file is missing, ensure has generate build it under another name:
 * schema, master rows, ledger rows, then indexes. A single Generator walks each customer day by
 * day and carries its row count, slip number and random engine on to the next, so the order of
 * customers shapes the data. Balances are summed as rows are written, so the order of writes
 * within a day matters too.
 */
#include "ledgerdataset.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "core/companysettings.h"
#include "core/context.h"
#include "core/ledgerdefs.h"
#include "core/schemaupgrade.h"
#include "core/shippedfiles.h"
#include "core/taxrate.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/statement.h"
#include "platform/db/transaction.h"
#include "platform/types/dbdatetime.h"
#include "require.h"

namespace rivo::bench {

namespace {

using core::LedgerRowKind;

// Bumped whenever the generated data changes shape, so an old cache is not reused.
constexpr int kFormat = 3;

struct Customer {
    QString name;
    // 0 stands for no closing day and is stored as Null; closingOn treats it, like 31, as the end
    // of the month.
    int closingDay;
    bool perInvoice;
    bool inner;
    bool daily;
};

class Generator {
public:
    Generator(db::Database& db, qint64 limit)
        : m_db(db),
          m_limit(limit),
          m_row(db,
                QStringLiteral(
                    "INSERT INTO \"顧客元帳\" (\"請求先名\", \"請求先グループ名\", \"日付\", "
                    "\"伝票番号\", \"伝票区分\", \"行番号\", \"顧客名\", \"グループ名\", "
                    "\"商品名\", \"単位\", \"数量\", \"単価\", \"金額\", \"入金額\", \"非課税\", "
                    "\"税区分\", \"税処理\", \"入力伝票\", \"内税額\", \"残高\") VALUES "
                    "(?, '', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")),
          m_header(db,
                   QStringLiteral(
                       "INSERT INTO \"顧客元帳ヘッダ\" (\"伝票番号\", \"日付\", \"入力伝票\", "
                       "\"名称\", \"グループ名\", \"請求先名\", \"請求先グループ名\", \"税区分\", "
                       "\"税処理\", \"税端数\", \"締日\", \"税抜計\", \"消費税\", \"金額\") "
                       "VALUES (?, ?, 'U', ?, '', ?, '', ?, ?, '切り捨て', ?, ?, ?, ?)")) {}

    bool ok() const { return m_row.ok() && m_header.ok(); }
    qint64 rows() const { return m_rows; }

    // One customer's three years: slips spaced so that about `expected` rows come out,
    // stopping at `cap` rows.
    void customer(const Customer& c, qint64 expected, qint64 cap) {
        const qint64 stopAt = std::min<qint64>(m_rows + cap, m_limit);
        // A slip gives two lines on average, a tax row unless taxed per invoice, and a payment one
        // time in ten. With 200 expected rows taxed per slip, (200 - 36) / 3.1 = 52.9 slips over
        // the period's 1096 days make a mean gap of 20 days, and gaps of 12 to 28.
        const double perSlip = 2.0 + (c.perInvoice ? 0.0 : 1.0) + 0.1;
        const double monthly = 36.0 * (c.perInvoice ? 2 : 1);
        const double slips = std::max(1.0, (expected - monthly) / perSlip);
        const int meanGap = std::max(1, int(1096 / slips));
        std::uniform_int_distribution<int> lines(1, 3),
            gap(std::max(1, meanGap * 6 / 10), std::max(1, meanGap * 14 / 10)),
            product(0, LedgerDataset::kProducts - 1), qty(1, 6), minute(0, 59), hour(8, 17);
        const QString mode = c.inner ? QStringLiteral("内税") : QStringLiteral("外税");
        const QString timing = c.perInvoice ? QStringLiteral("請求書") : QStringLiteral("伝票");
        Money balance;
        Money outerBase, innerBase;
        QDate nextSlip = LedgerDataset::kFirstDay.addDays(gap(m_rng) % meanGap);
        QDate periodEnd = closingOn(LedgerDataset::kFirstDay, c.closingDay);
        Money dueAtClose;
        for (QDate day = LedgerDataset::kFirstDay;
             day <= LedgerDataset::kLastDay && m_rows < stopAt; day = day.addDays(1)) {
            // Daily customers get a slip whatever nextSlip says, so `expected` has no bearing on
            // how many rows they make.
            if (day == nextSlip || c.daily) {
                nextSlip = day.addDays(gap(m_rng));
                const qint64 slip = ++m_slipNo;
                const QString at = toDbDateTime(day, QTime(hour(m_rng), minute(m_rng)));
                const int count = c.daily ? 8 : lines(m_rng);
                Money net;
                for (int i = 0; i < count; ++i) {
                    const int p = product(m_rng);
                    // The product master in generate uses the same formula, so the two have to
                    // change together. Product 100 costs 100 + 3700 % 2900 = 900 yen.
                    const Money price = Money::fromYen(100 + (p * 37) % 2900);
                    const int q = qty(m_rng);
                    const Money amount = price * q;
                    net += amount;
                    balance += amount;
                    write({c.name, at, slip, int(LedgerRowKind::SalesLineRow), i, c.name, c.name,
                           QStringLiteral("商品%1").arg(p, 4, 10, QLatin1Char('0')),
                           QStringLiteral("個"), q, price.toVariant(), amount.toVariant(),
                           QVariant(), 0, mode, timing, QStringLiteral("U"), QVariant(),
                           balance.toVariant()});
                }
                Money tax;
                // Per-invoice customers put the tax off: the net is collected until the closing
                // below, and the header's tax stays Null.
                if (c.perInvoice) {
                    (c.inner ? innerBase : outerBase) += net;
                } else {
                    // On a net of 1,100, tax on top is 110 and raises the balance, while the tax
                    // contained is 100 and leaves it alone, being part of the lines' amounts
                    // already.
                    tax = c.inner ? kRate.taxIncludedIn(net, core::RoundingMode::Down)
                                  : kRate.taxOn(net, core::RoundingMode::Down);
                    if (!c.inner) balance += tax;
                    write({c.name, at, slip,
                           int(c.inner ? LedgerRowKind::InnerTaxRow : LedgerRowKind::OuterTaxRow),
                           1, c.name, QVariant(),
                           c.inner ? QVariant() : QVariant(QStringLiteral("　消費税")), QVariant(),
                           QVariant(), QVariant(), tax.toVariant(), QVariant(), QVariant(), mode,
                           timing, QVariant(), QVariant(), balance.toVariant()});
                }
                const Money total = c.inner || c.perInvoice ? net : net + tax;
                if (slip % 10 == 0) {  // paid on delivery now and then
                    balance -= total;
                    write({c.name, at, slip, int(LedgerRowKind::SlipPaymentRow), 1, c.name,
                           QVariant(), QStringLiteral(" 伝票入金"), QVariant(), QVariant(),
                           QVariant(), QVariant(), total.toVariant(), QVariant(), QVariant(),
                           QVariant(), QVariant(), QVariant(), balance.toVariant()});
                }
                RIVO_BENCH_REQUIRE(
                    m_header.exec({slip, toDbDate(day), c.name, c.name, mode, timing,
                                   c.closingDay ? QVariant(c.closingDay) : QVariant(),
                                   net.toVariant(), c.perInvoice ? QVariant() : tax.toVariant(),
                                   (c.inner || c.perInvoice ? net : net + tax).toVariant()}));
            }
            // Comes after the day's slip, so a slip on the closing day still belongs to that
            // period.
            if (day == periodEnd) {
                if (c.perInvoice && (!outerBase.isZero() || !innerBase.isZero())) {
                    const Money outer = kRate.taxOn(outerBase, core::RoundingMode::Down);
                    const Money inner = kRate.taxIncludedIn(innerBase, core::RoundingMode::Down);
                    balance += outer;
                    const QString kindText = !outer.isZero() && !inner.isZero()
                                                 ? QStringLiteral("混在")
                                             : !outer.isZero() ? QStringLiteral("外税")
                                                               : QStringLiteral("内税");
                    write({c.name, toDbDateTime(day, core::InvoiceTaxRowTime), QVariant(),
                           int(LedgerRowKind::InvoiceTaxRow), 1, QVariant(), QVariant(),
                           QStringLiteral("　消費税"), QVariant(), QVariant(), QVariant(),
                           outer.isZero() ? QVariant() : outer.toVariant(), QVariant(), QVariant(),
                           kindText, QStringLiteral("請求書"), QVariant(),
                           inner.isZero() ? QVariant() : inner.toVariant(), balance.toVariant()});
                }
                outerBase = innerBase = Money();
                dueAtClose = balance;
                periodEnd = closingOn(day.addDays(1), c.closingDay);
            }
            // The balance due at the last closing is paid on the 10th of the month.
            if (day.day() == 10 && !dueAtClose.isZero()) {
                // A balance fixed on 20 January is paid on 10 February, and slips written in
                // between stay owed. A customer closing on the 10th pays the same day, as the
                // closing is handled first.
                balance -= dueAtClose;
                write({c.name, toDbDateTime(day, core::PaymentRowTime), core::PaymentSlipNumber,
                       int(LedgerRowKind::PaymentRow), 0, c.name, c.name, QStringLiteral("振込"),
                       QVariant(), QVariant(), QVariant(), QVariant(), dueAtClose.toVariant(),
                       QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                       balance.toVariant()});
                dueAtClose = Money();
            }
        }
    }

    bool failed() const { return m_failed; }

private:
    // Returns the first closing date on or after `from`. A closing day of 30 becomes 28 or 29 in
    // February. From 21 January with closing day 20, this month's date has passed, so it calls
    // itself with 1 February and gets 20 February. It goes one level deep at most, because the
    // first of a month is not past any closing day.
    static QDate closingOn(const QDate& from, int closingDay) {
        const int last = QDate(from.year(), from.month(), 1).daysInMonth();
        const int day = closingDay < 1 || closingDay > 30 ? last : std::min(closingDay, last);
        const QDate thisMonth(from.year(), from.month(), day);
        if (from <= thisMonth) return thisMonth;
        return closingOn(QDate(from.year(), from.month(), 1).addMonths(1), closingDay);
    }

    // `values` must follow the 19 placeholders of m_row in order. Rows beyond the limit are
    // dropped without an error, which may cut the last slip short. A failed insert is still
    // counted; generate rejects the file afterwards.
    void write(const QVariantList& values) {
        if (m_rows >= m_limit) return;
        if (!m_row.exec(values)) m_failed = true;
        ++m_rows;
    }

    static inline const core::TaxRate kRate = core::TaxRate::fromPercent(10);
    db::Database& m_db;
    qint64 m_limit;
    db::Statement m_row;
    db::Statement m_header;
    // A fixed seed and one engine for the whole run: a draw added or moved anywhere changes what
    // follows it, so kFormat then needs a bump.
    std::mt19937 m_rng{20051010};
    qint64 m_rows = 0;
    qint64 m_slipNo = 100000;
    bool m_failed = false;
};

// The daily customers come first, half taxed per slip and half per invoice. Of the others, the
// first three in each ten are taxed per invoice. One in seven has tax-inclusive prices, daily or
// not.
QList<Customer> makeCustomers(qint64 rows) {
    QList<Customer> list;
    const int dailyCount = LedgerDataset::dailyCustomersFor(rows);
    for (int i = 0; i < LedgerDataset::customersFor(rows); ++i) {
        const bool daily = i < dailyCount;
        list.append({LedgerDataset::customerName(i), LedgerDataset::closingDayOf(i),
                     daily ? i >= dailyCount / 2 : i % 10 < 3, i % 7 == 3, daily});
    }
    return list;
}

bool generate(const QString& path, qint64 rows) {
    QFile::remove(path);
    if (!core::createDataDatabase(path)) return false;
    db::Database db;
    if (!db.open(path)) return false;
    // Set before the transaction, as SQLite does not change it inside one. A build cut short costs
    // only a new run, because it still has its temporary name.
    RIVO_BENCH_REQUIRE(db.exec(QStringLiteral("PRAGMA synchronous=OFF")));
    // Indexes are built once after the rows are in, which is far quicker than keeping them
    // up to date row by row.
    QStringList indexes;
    {
        // Indexes without SQL text belong to UNIQUE or PRIMARY KEY constraints and cannot be
        // dropped.
        db::Query q = db.query(QStringLiteral(
            "SELECT name, sql FROM sqlite_master WHERE type = 'index' AND tbl_name IN "
            "('顧客元帳', '顧客元帳ヘッダ') AND sql IS NOT NULL"));
        QStringList names;
        while (q.next()) {
            names << q.value(0).toString();
            indexes << q.value(1).toString();
        }
        // Dropped after the reading loop, because SQLite refuses to drop an index while a SELECT
        // is running.
        for (const QString& name : names)
            RIVO_BENCH_REQUIRE(db.exec(QStringLiteral("DROP INDEX \"%1\"").arg(name)));
    }
    db::Transaction transaction(db);
    const QList<Customer> customers = makeCustomers(rows);
    for (int i = 0; i < customers.size(); ++i) {
        const Customer& c = customers[i];
        RIVO_BENCH_REQUIRE(db.exec(
            QStringLiteral("INSERT INTO \"顧客マスタ\" (\"名称\", \"グループ名\", \"ふりがな\", "
                           "\"締日\", \"税区分\", \"税処理\", \"税端数\", \"請求先名\", "
                           "\"請求先グループ名\") VALUES (?, '', ?, ?, ?, ?, '切り捨て', ?, '')"),
            {c.name, QStringLiteral("こきゃく%1").arg(i),
             c.closingDay ? QVariant(c.closingDay) : QVariant(),
             c.inner ? QStringLiteral("内税") : QStringLiteral("外税"),
             c.perInvoice ? QStringLiteral("請求書") : QStringLiteral("伝票"), c.name}));
    }
    for (int p = 0; p < LedgerDataset::kProducts; ++p)
        RIVO_BENCH_REQUIRE(
            db.exec(QStringLiteral(
                        "INSERT INTO \"商品マスタ\" (\"名称\", \"ふりがな\", \"単位\", \"単価\") "
                        "VALUES (?, ?, '個', ?)"),
                    {QStringLiteral("商品%1").arg(p, 4, 10, QLatin1Char('0')),
                     QStringLiteral("しょうひん%1").arg(p), 100 + (p * 37) % 2900}));
    RIVO_BENCH_REQUIRE(db.exec(QStringLiteral(
        "UPDATE \"自社情報\" SET \"税率\" = 8, \"税実施\" = '2019-10-01', \"税率2\" = 10")));

    {
        Generator gen(db, rows);
        if (!gen.ok()) return false;
        // Daily customers take what their deliveries make; the rest share what is left, and the
        // last one stops at exactly the row count.
        const int count = int(customers.size());
        for (int i = 0; i < count; ++i) {
            // The share is worked out anew for each customer, so one that comes out long or short
            // is evened out over the rest. At 1,000,000 rows the 20 daily customers take about
            // 190,000, leaving some 162 for each other customer.
            const qint64 left = rows - gen.rows();
            const bool last = i == count - 1;
            const qint64 share = left / (count - i);
            // The last customer is asked for 1.3 times what is left, 260 for 200, so the walk
            // reaches the limit before the days run out.
            gen.customer(customers[i], last ? left * 13 / 10 : share, last ? left : rows);
        }
        if (gen.failed() || gen.rows() != rows) {
            std::fprintf(stderr, "generation wrote %lld rows\n", gen.rows());
            return false;
        }
    }
    if (!transaction.commit()) return false;
    for (const QString& sql : indexes)
        if (!db.exec(sql)) return false;
    db.close();
    return true;
}

}  // namespace

int LedgerDataset::closingDayOf(int i) {
    static const int closingDays[] = {0, 20, 25, 31, 10, 15, 0, 20};
    return closingDays[i % 8];
}

QString LedgerDataset::customerName(int i) {
    return QStringLiteral("顧客%1").arg(i, 4, 10, QLatin1Char('0'));
}

int LedgerDataset::customersFor(qint64 rows) {
    // In proportion to the rows, 200,000 giving 1,000 customers, but at least 500: 50,000 rows
    // would otherwise have 250.
    return int(std::max<qint64>(kCustomers / 10, kCustomers * rows / kLedgerRows));
}

int LedgerDataset::dailyCustomersFor(qint64 rows) {
    // At least two, so that makeCustomers gets one daily customer taxed per slip and one per
    // invoice.
    return int(std::max<qint64>(2, kDailyCustomers * rows / kLedgerRows));
}

int LedgerDataset::typicalCustomerFor(qint64 rows) {
    // The customers' kinds repeat every 280 (closing day by 8, taxing by 10 and 7).
    const int scaled = int(kTypicalCustomer * qint64(customersFor(rows)) / kCustomers);
    // Steps back to the nearest number with the same remainder by 280, which keeps the closing day
    // and tax kinds. If that remainder is 100, a scaled 1,000 gives 1,000 - 1,180 % 280 = 940, and
    // 940 % 280 is 100 again.
    return scaled - (scaled - kTypicalCustomer % 280 + 280) % 280;
}

QString LedgerDataset::ensure(const QString& cacheFolder, qint64 rows) {
    QDir().mkpath(cacheFolder);
    // 1,000,000 gives 1m and 250,000 gives 250k. The division cuts off hundreds, so row counts
    // need to be whole thousands to get names of their own.
    const QString size = rows % 1000000 == 0 ? QStringLiteral("%1m").arg(rows / 1000000)
                                             : QStringLiteral("%1k").arg(rows / 1000);
    const QString path =
        cacheFolder + QStringLiteral("/ledger-%1-v%2.sqlite").arg(size).arg(kFormat);
    // A file under the final name is taken as complete without looking inside; the rename below is
    // what that rests on.
    if (QFileInfo::exists(path)) return path;
    std::fprintf(stderr, "generating %s (once) ...\n", qPrintable(path));
    QElapsedTimer timer;
    timer.start();
    const QString building = path + QStringLiteral(".building");
    if (!generate(building, rows) || !QFile::rename(building, path)) return {};
    std::fprintf(stderr, "generated in %.1f s\n", timer.elapsed() / 1000.0);
    return path;
}

std::unique_ptr<core::Context> LedgerDataset::contextOnCopy(const QString& cacheFolder,
                                                            const QString& parent, qint64 rows) {
    const QString source = ensure(cacheFolder, rows);
    if (source.isEmpty()) std::abort();
    const QString folder = parent + QStringLiteral("/販売 Rivo");
    // QFile::copy does not overwrite, so `parent` has to be a folder without a copy from an
    // earlier call.
    const QString data = parent + QStringLiteral("/店 データ");
    QDir().mkpath(folder);
    QDir().mkpath(data);
    // A copy cut short (a full disk) would leave the program to make an empty file and time it.
    RIVO_BENCH_REQUIRE(QFile::copy(source, data + QStringLiteral("/RivoData2K.mdb")));
    return std::make_unique<core::Context>(folder, data);
}

std::unique_ptr<core::Context> LedgerDataset::openedOnCopy(const QString& cacheFolder,
                                                           const QString& parent, qint64 rows) {
    std::unique_ptr<core::Context> ctx = contextOnCopy(cacheFolder, parent, rows);
    // The order matters: the schema upgrade needs open databases, and the settings are read after
    // the upgrade.
    ctx->openDatabases();
    core::CreateNewTable(*ctx);
    core::LoadJisyaInfo(*ctx);
    return ctx;
}

}  // namespace rivo::bench
