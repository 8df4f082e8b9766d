// Medians of the sales-slip ledger steps on the generated data set, each beside the least
// SQL that does the same work in one transaction, and their ratio.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "benchmain.h"
#include "core/billingperiod.h"
#include "core/companysettings.h"
#include "core/context.h"
#include "core/ledgerbalance.h"
#include "core/ledgerdefs.h"
#include "core/messages/messagesink.h"
#include "core/schemaupgrade.h"
#include "ledger/invoicetax.h"
#include "ledgerdataset.h"
#include "platform/db/query.h"
#include "platform/db/statement.h"
#include "platform/db/transaction.h"
#include "platform/types/dbdatetime.h"
#include "require.h"
#include "slip/salesslip.h"
#include "slip/slipdeletion.h"
#include "slip/slipreadback.h"
#include "slip/slipregistration.h"
#include "slip/sliptotals.h"
#include "sqlitefloor.h"
#include "stepfigures.h"

using namespace rivo;

namespace {

// Answers every question Yes, as the operator confirming a deletion would.
class YesSink : public core::MessageSink {
public:
    bool show(const core::Message&) override { return true; }
};

// The step and its floor both write their slip under this one number in the same data file, so
// each must take its slip out before the other puts one in.
const qint64 kSlipNumber = 8000001;
// A daily customer taxed per slip, and one taxed per invoice.
const int kSlipCustomerNo = 3;
const int kInvoiceCustomerNo = 12;
const QString kSlipCustomer = bench::LedgerDataset::customerName(kSlipCustomerNo);
const QString kInvoiceCustomer = bench::LedgerDataset::customerName(kInvoiceCustomerNo);
// Set before the data set's last day, so that the customer can have later rows whose balances a
// registration or deletion has to move.
const QDateTime kSlipMoment(bench::LedgerDataset::kLastDay.addDays(-30), QTime(12, 0, 0));

// Members are destroyed from the last to the first, so the floor and the context go before `dir`
// removes the folder that holds their data file. The context keeps pointers into this object,
// which is why it lives on the heap and is not moved.
struct World {
    QTemporaryDir dir;
    std::unique_ptr<core::Context> ctx;
    YesSink yes;
    slip::SalesSlip slip;
    qint64 rowsAfter = 0;
    // The floor's own connection to the data file; it closes first.
    std::unique_ptr<bench::SqliteFloor> floor;
};

// The map owns its worlds by plain pointer. They are kept across benchmarks, so all benchmarks of
// one size share a data file and must leave it as they found it; the teardown in main deletes
// them.
std::map<qint64, World*>& worlds() {
    static std::map<qint64, World*> all;
    return all;
}

// The data file of `rows` ledger rows, copied and opened once per run.
World& world(qint64 rows) {
    // A size asked for the first time gets a null entry. `w` refers to that entry, so the
    // assignment below also stores the new world for later calls.
    World*& w = worlds()[rows];
    if (w) return *w;
    w = new World;
    w->ctx = bench::LedgerDataset::contextOnCopy(QStringLiteral(RIVO_BENCH_CACHE_DIR),
                                                 w->dir.path(), rows);
    // The clock stands still at the slip's moment, so work that asks the context for the time gets
    // the same answer in every iteration and every run.
    w->ctx->clock = [] { return kSlipMoment; };
    w->ctx->openDatabases();
    core::CreateNewTable(*w->ctx);
    core::LoadJisyaInfo(*w->ctx);
    // Set after the company settings are loaded, so these two values stand whatever the load put
    // there.
    w->ctx->settings.AutoEntryCustomer = true;
    w->ctx->settings.AutoEntryProduct = true;
    w->ctx->messages = &w->yes;

    slip::SalesSlip& s = w->slip;
    s.txt伝票番号 = QString::number(kSlipNumber);
    s.txt日付 = kSlipMoment.date();
    s.txtTime = kSlipMoment.time().toString(QStringLiteral("HH:mm:ss"));
    s.cmb顧客名 = kSlipCustomer;
    s.cmb税区分 = QStringLiteral("外税");
    s.cmb税処理 = QStringLiteral("伝票");
    s.cmb税端数 = QStringLiteral("切り捨て");
    s.txt締日 = QString::number(bench::LedgerDataset::closingDayOf(kSlipCustomerNo));
    // Twenty lines of two pieces each, priced 150 to 169 yen: the first comes to 2 × 150 = 300,
    // the last to 2 × 169 = 338, and all of them to 6,380. The product names step by seven:
    // 商品0000, 商品0007, up to 商品0133.
    for (int i = 0; i < 20; ++i) {
        slip::SlipLine& line = s.lines[i];
        line.商品名 = QStringLiteral("商品%1").arg(i * 7, 4, 10, QLatin1Char('0'));
        line.単位 = QStringLiteral("個");
        line.数量 = Money::fromYen(2);
        line.単価 = Money::fromYen(150 + i);
        line.金額 = Money::fromYen(2 * (150 + i));
    }
    // Needed before floorSlip() is called: FloorSlip parses the slip's tax, net and total texts,
    // which nothing above fills in.
    slip::Calc明細(*w->ctx, s);
    // Counts with the same condition as floorShift, strictly after the slip's moment, so this is
    // the number of rows that one balance shift touches.
    w->rowsAfter =
        w->ctx->DataDb
            .scalar(QStringLiteral("SELECT count(*) FROM \"顧客元帳\" WHERE \"請求先名\" = ? "
                                   "AND \"請求先グループ名\" = '' AND \"日付\" > ?"),
                    {kSlipCustomer, toDbDateTime(kSlipMoment)})
            ->toLongLong();
    // A second connection to the file the context already has open. The two take turns, so neither
    // may leave a write transaction open when the other starts.
    w->floor = std::make_unique<bench::SqliteFloor>(w->ctx->DataDb.path(), "FULL");
    return *w;
}

// The texts the floor binds, in UTF-8 once, as a program written for the task would hold them.
struct FloorSlip {
    QByteArray customer = kSlipCustomer.toUtf8();
    QByteArray at = toDbDateTime(kSlipMoment).toUtf8();
    QByteArray day = toDbDate(kSlipMoment.date()).toUtf8();
    QByteArray taxMode = QByteArrayLiteral("外税");
    QByteArray taxTiming = QByteArrayLiteral("伝票");
    QByteArray rounding = QByteArrayLiteral("切り捨て");
    QByteArray taxName = QStringLiteral("　消費税").toUtf8();
    QByteArray unit = QStringLiteral("個").toUtf8();
    QList<QByteArray> products;
    QList<qint64> quantities, prices, amounts;
    qint64 tax = 0, net = 0, total = 0;
    int closingDay = 0;

    // Takes only posted lines, so the lists stay parallel and one index reads the same line in all
    // of them. Quantities are held as Money too, hence wholeYen() for a count of pieces.
    explicit FloorSlip(const slip::SalesSlip& s) {
        for (const slip::SlipLine& line : s.lines) {
            if (!line.isPosted()) continue;
            products.append(line.商品名.toUtf8());
            quantities.append(line.数量->wholeYen());
            prices.append(line.単価->wholeYen());
            amounts.append(line.金額->wholeYen());
        }
        tax = Money::parse(s.txt税計)->wholeYen();
        net = Money::parse(s.txt税抜計)->wholeYen();
        total = Money::parse(s.txt合計)->wholeYen();
        closingDay = s.closingDay();
    }
};

// Built once, from the first world asked for, and used for every size. That holds because each
// world fills its slip from the same constants; a slip that differed by size would need a
// FloorSlip of its own. It keeps copies, so it does not depend on that world staying alive.
const FloorSlip& floorSlip(const World& w) {
    static const FloorSlip f(w.slip);
    return f;
}

// SQLITE_STATIC makes SQLite keep the pointer instead of copying the text. The array must stay
// alive and unchanged until the statement has run, so never pass a temporary; a later use must
// bind again before it steps.
void text(sqlite3_stmt* stmt, int index, const QByteArray& utf8) {
    sqlite3_bind_text(stmt, index, utf8.constData(), int(utf8.size()), SQLITE_STATIC);
}

// The later rows of the target moved by `delta` in one UPDATE.
void floorShift(bench::SqliteFloor& f, const FloorSlip& s, qint64 delta) {
    // Rows dated exactly at the slip's moment stay as they are, since the slip's own rows are
    // written with their final balances. A registration passes the total, a deletion the total
    // negated.
    sqlite3_stmt* shift = f.prepare(
        QStringLiteral("UPDATE \"顧客元帳\" SET \"残高\" = \"残高\" + ? WHERE \"請求先名\" = ? "
                       "AND \"請求先グループ名\" = '' AND \"日付\" > ?"));
    sqlite3_bind_int64(shift, 1, delta);
    text(shift, 2, s.customer);
    text(shift, 3, s.at);
    f.run(shift);
}

// Leaves the later balances alone: a caller that removes a slip which was really there has to
// shift them back itself. It opens no transaction, so it belongs inside the caller's.
void floorRemove(bench::SqliteFloor& f) {
    for (const char* sql : {"DELETE FROM \"顧客元帳\" WHERE \"伝票番号\" = ?",
                            "DELETE FROM \"顧客元帳ヘッダ\" WHERE \"伝票番号\" = ?"}) {
        sqlite3_stmt* del = f.prepare(QString::fromUtf8(sql));
        sqlite3_bind_int64(del, 1, kSlipNumber);
        f.run(del);
    }
}

// The least SQL of a registration, through SQLite's C interface on a connection of its own
// (WAL, full sync), in one transaction: any earlier rows and header of the number out, the
// balance before the slip read, the same rows and header the program writes in with their
// running balances, and the later balances moved in one UPDATE.
void floorRegister(bench::SqliteFloor& f, const FloorSlip& s) {
    // Takes the write lock at once, so the balance read below cannot be outdated by another writer
    // before the rows built on it are written.
    f.exec("BEGIN IMMEDIATE");
    floorRemove(f);
    // Read after the removal, so that earlier rows of the same slip cannot count towards the
    // balance it starts from. With no row to read, the running balance starts at 0.
    sqlite3_stmt* before =
        f.prepare(core::LedgerBalanceSelect(QStringLiteral("?"), QStringLiteral("''")));
    text(before, 1, s.customer);
    text(before, 2, s.at);
    qint64 running = 0;
    if (sqlite3_step(before) == SQLITE_ROW) running = sqlite3_column_int64(before, 0);
    sqlite3_reset(before);

    sqlite3_stmt* line = f.prepare(QStringLiteral(
        "INSERT INTO \"顧客元帳\" (\"伝票区分\", \"伝票番号\", \"日付\", \"行番号\", "
        "\"商品名\", \"商品区分\", \"単位\", \"数量\", \"単価\", \"非課税\", \"金額\", "
        "\"税区分\", \"税処理\", \"顧客名\", \"グループ名\", \"担当者\", \"顧客区分\", "
        "\"請求先名\", \"請求先グループ名\", \"入力伝票\", \"残高\") "
        "VALUES (1, ?, ?, ?, ?, NULL, ?, ?, ?, 0, ?, ?, ?, ?, '', '', '', ?, '', 'U', ?)"));
    for (int i = 0; i < s.products.size(); ++i) {
        // Added before the row is bound, because each row carries the balance that includes
        // itself. From a balance of 1,000, the first line (300) stores 1,300 and the second (302)
        // stores 1,602.
        running += s.amounts[i];
        sqlite3_bind_int64(line, 1, kSlipNumber);
        text(line, 2, s.at);
        sqlite3_bind_int(line, 3, i);
        text(line, 4, s.products[i]);
        text(line, 5, s.unit);
        sqlite3_bind_int64(line, 6, s.quantities[i]);
        sqlite3_bind_int64(line, 7, s.prices[i]);
        sqlite3_bind_int64(line, 8, s.amounts[i]);
        text(line, 9, s.taxMode);
        text(line, 10, s.taxTiming);
        text(line, 11, s.customer);
        // The same name goes in twice, as the customer and as the billing target; the balance read
        // and the shift look for the billing target.
        text(line, 12, s.customer);
        sqlite3_bind_int64(line, 13, running);
        f.run(line);
    }
    // The tax row comes last and closes the slip's running balance. The later rows are moved by
    // `s.total`, so the line amounts plus the tax must equal that total, or the balances would
    // break off after this slip.
    running += s.tax;
    sqlite3_stmt* tax = f.prepare(QStringLiteral(
        "INSERT INTO \"顧客元帳\" (\"伝票区分\", \"伝票番号\", \"日付\", \"行番号\", \"商品名\", "
        "\"金額\", \"税区分\", \"税処理\", \"顧客名\", \"請求先名\", \"請求先グループ名\", "
        "\"残高\") VALUES (5, ?, ?, 1, ?, ?, ?, ?, ?, ?, '', ?)"));
    sqlite3_bind_int64(tax, 1, kSlipNumber);
    text(tax, 2, s.at);
    text(tax, 3, s.taxName);
    sqlite3_bind_int64(tax, 4, s.tax);
    text(tax, 5, s.taxMode);
    text(tax, 6, s.taxTiming);
    text(tax, 7, s.customer);
    text(tax, 8, s.customer);
    sqlite3_bind_int64(tax, 9, running);
    f.run(tax);

    sqlite3_stmt* header = f.prepare(QStringLiteral(
        "INSERT INTO \"顧客元帳ヘッダ\" (\"伝票番号\", \"日付\", \"名称\", \"グループ名\", "
        "\"請求先名\", \"請求先グループ名\", \"印刷名称\", \"ふりがな\", \"敬称\", \"担当者\", "
        "\"郵便番号\", \"住所1\", \"住所2\", \"電話番号\", \"fax\", \"Email\", \"顧客区分\", "
        "\"税区分\", \"税処理\", \"税端数\", \"締日\", \"消費税\", \"税抜計\", \"金額\", "
        "\"入金日\", \"クイック\", \"入力伝票\", \"備考\", \"但書\", \"領収証番号\") VALUES "
        "(?, ?, ?, '', ?, '', '', '', '', '', '', '', '', '', '', '', '', ?, ?, ?, ?, ?, ?, ?, "
        "NULL, 0, 'U', NULL, '', NULL)"));
    sqlite3_bind_int64(header, 1, kSlipNumber);
    // The header takes the date alone, while the ledger rows above take the full moment.
    text(header, 2, s.day);
    text(header, 3, s.customer);
    text(header, 4, s.customer);
    text(header, 5, s.taxMode);
    text(header, 6, s.taxTiming);
    text(header, 7, s.rounding);
    sqlite3_bind_int(header, 8, s.closingDay);
    sqlite3_bind_int64(header, 9, s.tax);
    sqlite3_bind_int64(header, 10, s.net);
    sqlite3_bind_int64(header, 11, s.total);
    f.run(header);

    floorShift(f, s, s.total);
    f.exec("COMMIT");
}

// The least SQL of a deletion: the rows and header out, the later balances moved back.
void floorDelete(bench::SqliteFloor& f, const FloorSlip& s) {
    f.exec("BEGIN IMMEDIATE");
    floorRemove(f);
    // The amount comes from the slip, not from the rows just deleted, so this undoes floorRegister
    // exactly only for the same FloorSlip.
    floorShift(f, s, -s.total);
    f.exec("COMMIT");
}

// Every field of a statement's rows read as a program holding them would: texts and numbers
// as SQLite keeps them.
void readAll(bench::SqliteFloor& f, sqlite3_stmt* stmt) {
    // Kept outside the loop so that the end of the rows (SQLITE_DONE) can be told from an error,
    // which stops the run instead of passing for a short, fast read.
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        for (int i = 0, n = sqlite3_column_count(stmt); i < n; ++i) {
            // Only the cost of fetching matters here: a NULL comes back as 0 and a fraction is cut
            // off, and no value is used.
            if (sqlite3_column_type(stmt, i) == SQLITE_TEXT)
                benchmark::DoNotOptimize(sqlite3_column_text(stmt, i));
            else
                benchmark::DoNotOptimize(sqlite3_column_int64(stmt, i));
        }
    if (rc != SQLITE_DONE) std::abort();
    sqlite3_reset(stmt);
    (void)f;
}

// The least SQL of a read-back: the header, the rows in line order and the customer's master
// row, every field read.
void floorRead(bench::SqliteFloor& f, const FloorSlip& s) {
    sqlite3_stmt* h = f.prepare(QStringLiteral(
        "SELECT * FROM \"顧客元帳ヘッダ\" WHERE \"伝票番号\" = ? ORDER BY rowid LIMIT 1"));
    sqlite3_bind_int64(h, 1, kSlipNumber);
    readAll(f, h);
    // Ordering by kind first puts the product rows (kind 1) before the tax row (kind 5), although
    // the tax row's line number is 1 and the products count from 0.
    sqlite3_stmt* r = f.prepare(QStringLiteral(
        "SELECT \"日付\", \"伝票区分\", \"商品名\", \"数量\", \"単位\", \"単価\", \"金額\", "
        "\"非課税\", \"商品区分\", \"入金額\" FROM \"顧客元帳\" WHERE \"伝票番号\" = ? "
        "ORDER BY \"伝票区分\", \"行番号\""));
    sqlite3_bind_int64(r, 1, kSlipNumber);
    readAll(f, r);
    sqlite3_stmt* c =
        f.prepare(QStringLiteral("SELECT * FROM \"顧客マスタ\" WHERE \"名称\" = ? ORDER BY rowid"));
    text(c, 1, s.customer);
    readAll(f, c);
}

// The least SQL of the invoice-period tax: the period's sums, the row written.
void floorInvoiceTax(bench::SqliteFloor& f, const QDate& start, const QDate& end) {
    // These arrays are bound without a copy and live until the function returns, after both
    // statements have run. Converting them here puts that small cost inside the floor's time.
    const QByteArray name = kInvoiceCustomer.toUtf8();
    const QByteArray from = toDbDateTime(start, QTime(0, 0)).toUtf8();
    const QByteArray to = toDbDateTime(end, QTime(23, 59, 59)).toUtf8();
    const QByteArray rowAt = toDbDateTime(end, core::InvoiceTaxRowTime).toUtf8();
    f.exec("BEGIN IMMEDIATE");
    // Both ends of the period count, from 00:00:00 on the first day to 23:59:59 on the last. Only
    // kind 1 rows are summed, so the kind 15 row written below never feeds into the next
    // iteration's sum.
    sqlite3_stmt* q = f.prepare(QStringLiteral(
        "SELECT \"税区分\", SUM(CAST(\"金額\" AS INTEGER)) FROM \"顧客元帳\" WHERE "
        "\"請求先名\" = ? AND \"請求先グループ名\" = '' AND \"日付\" BETWEEN ? AND ? AND "
        "\"伝票区分\" = 1 AND \"税処理\" = '請求書' GROUP BY \"税区分\" ORDER BY \"税区分\""));
    text(q, 1, name);
    text(q, 2, from);
    text(q, 3, to);
    qint64 sum = 0;
    while (sqlite3_step(q) == SQLITE_ROW) sum += sqlite3_column_int64(q, 1);
    sqlite3_reset(q);
    sqlite3_stmt* u = f.prepare(
        QStringLiteral("UPDATE \"顧客元帳\" SET \"金額\" = ? WHERE \"請求先名\" = ? AND "
                       "\"請求先グループ名\" = '' AND \"伝票区分\" = 15 AND \"日付\" = ?"));
    // One tenth in whole yen, the fraction dropped by integer division: 12,345 gives 1,234. The
    // UPDATE changes an existing row only; where none matches, nothing is written.
    sqlite3_bind_int64(u, 1, sum / 10);
    text(u, 2, name);
    text(u, 3, rowAt);
    f.run(u);
    f.exec("COMMIT");
}

// The row count is the slip customer's in every benchmark, also in the invoice tax one, which
// works on another customer.
void report(benchmark::State& state, const World& w, const bench::StepFigures& f) {
    f.report(state);
    state.counters["rows_after"] = double(w.rowsAfter);
}

// Each timed step is paired with the step that undoes it, run untimed, so every iteration
// starts from the same data.
void BM_Entry売上伝票(benchmark::State& state) {
    World& w = world(state.range(0));
    const FloorSlip& fs = floorSlip(w);
    bench::StepFigures f;
    for (auto _ : state) {
        // A fresh copy each time, made outside the timing, so nothing a registration writes into
        // the slip reaches the next iteration or the shared one.
        slip::SalesSlip s = w.slip;
        f.timeStep(state, [&] {
            if (slip::Entry売上伝票(*w.ctx, s) != slip::RegisterOutcome::Registered)
                state.SkipWithError("register");
        });
        // Has to come before the floor's turn. floorRegister would remove the program's rows
        // without moving the later balances back, and its own shift would then raise them by the
        // total a second time.
        RIVO_BENCH_REQUIRE(slip::DeleteSlip(*w.ctx, w.slip) == slip::DeleteOutcome::Deleted);
        f.timeFloor([&] { floorRegister(*w.floor, fs); });
        floorDelete(*w.floor, fs);
    }
    report(state, w, f);
}

void BM_Read売上伝票(benchmark::State& state) {
    World& w = world(state.range(0));
    const FloorSlip& fs = floorSlip(w);
    slip::SalesSlip registered = w.slip;
    // Registered once before the loop, since reading changes nothing; the step and the floor then
    // read the same stored slip.
    RIVO_BENCH_REQUIRE(slip::Entry売上伝票(*w.ctx, registered) ==
                       slip::RegisterOutcome::Registered);
    bench::StepFigures f;
    for (auto _ : state) {
        // Starts empty except for the number, so each read has to fill the whole slip again.
        slip::SalesSlip s;
        s.txt伝票番号 = w.slip.txt伝票番号;
        f.timeStep(state, [&] {
            if (slip::Read売上伝票(*w.ctx, s) != slip::ReadOutcome::Read)
                state.SkipWithError("read");
        });
        f.timeFloor([&] { floorRead(*w.floor, fs); });
    }
    // Puts the shared data file back, as the next benchmark of this size registers the same
    // number.
    RIVO_BENCH_REQUIRE(slip::DeleteSlip(*w.ctx, w.slip) == slip::DeleteOutcome::Deleted);
    report(state, w, f);
}

void BM_DeleteSlip(benchmark::State& state) {
    World& w = world(state.range(0));
    const FloorSlip& fs = floorSlip(w);
    bench::StepFigures f;
    for (auto _ : state) {
        slip::SalesSlip s = w.slip;
        RIVO_BENCH_REQUIRE(slip::Entry売上伝票(*w.ctx, s) == slip::RegisterOutcome::Registered);
        f.timeStep(state, [&] {
            if (slip::DeleteSlip(*w.ctx, w.slip) != slip::DeleteOutcome::Deleted)
                state.SkipWithError("delete");
        });
        // Gives the floor a slip of its own to delete, untimed. The step has just removed the
        // program's, so the later balances are back where they began.
        floorRegister(*w.floor, fs);
        f.timeFloor([&] { floorDelete(*w.floor, fs); });
    }
    report(state, w, f);
}

void BM_Calc消費税(benchmark::State& state) {
    World& w = world(state.range(0));
    const int closing = bench::LedgerDataset::closingDayOf(kInvoiceCustomerNo);
    const QDate day = kSlipMoment.date();
    // Worked out once for the floor, which is handed the finished period; the timed step gets the
    // day and the closing day instead.
    const core::BillingPeriod period = core::CalcBillingPeriod(day, closing);
    const QDate start = period.start, end = period.end;
    bench::StepFigures f;
    for (auto _ : state) {
        f.timeStep(state, [&] {
            // The transaction and its commit are inside the timed part because the floor's BEGIN
            // and COMMIT are as well.
            db::Transaction t(w.ctx->DataDb);
            RIVO_BENCH_REQUIRE(ledger::Calc消費税(*w.ctx, kInvoiceCustomer, QString(),
                                                  QDateTime(day, QTime(9, 0)), closing,
                                                  core::RoundingMode::Down));
            RIVO_BENCH_REQUIRE(t.commit());
        });
        f.timeFloor([&] { floorInvoiceTax(*w.floor, start, end); });
    }
    report(state, w, f);
}

void BM_GetLedgerBalance(benchmark::State& state) {
    World& w = world(state.range(0));
    const FloorSlip& fs = floorSlip(w);
    bench::StepFigures f;
    // Prepared once outside the loop, so the floor's time holds only binding, one step and the
    // reset.
    sqlite3_stmt* floorQuery =
        w.floor->prepare(core::LedgerBalanceSelect(QStringLiteral("?"), QStringLiteral("''")));
    for (auto _ : state) {
        f.timeStep(state, [&] {
            benchmark::DoNotOptimize(
                core::GetLedgerBalance(*w.ctx, kSlipCustomer, QString(), kSlipMoment));
        });
        f.timeFloor([&] {
            text(floorQuery, 1, fs.customer);
            text(floorQuery, 2, fs.at);
            if (sqlite3_step(floorQuery) == SQLITE_ROW)
                benchmark::DoNotOptimize(sqlite3_column_int64(floorQuery, 0));
            // Without the reset the next iteration's binds would be refused, as SQLite does not
            // bind to a statement that is still running.
            sqlite3_reset(floorQuery);
        });
    }
    report(state, w, f);
}

// Each step at 10^5, 10^6 and 3·10^6 ledger rows; --benchmark_filter=/1000000/ picks one size
// (each size's copy of the data file stays until the run ends: 0.04, 0.4 and 1.2 GB).
void sizes(benchmark::internal::Benchmark* b) {
    // The argument reaches each benchmark as state.range(0), which picks its world.
    for (const qint64 rows : {100000, 1000000, 3000000}) b->Arg(rows);
}

// With manual time the reported figure is the one handed to `state`, so the untimed undoing and
// the floor's turn do not count in it.
BENCHMARK(BM_Entry売上伝票)
    ->Apply(sizes)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1000);
BENCHMARK(BM_Read売上伝票)
    ->Apply(sizes)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(500);
BENCHMARK(BM_DeleteSlip)
    ->Apply(sizes)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1000);
BENCHMARK(BM_Calc消費税)
    ->Apply(sizes)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(500);
BENCHMARK(BM_GetLedgerBalance)
    ->Apply(sizes)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(2000);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The data files are copied when a benchmark first needs one; each closes its floor first.
    return bench::runBenchmarks(argc, argv, nullptr, [] {
        for (auto& [rows, w] : worlds()) {
            w->floor.reset();
            // Also removes the temporary folder with this size's copy of the data file, so both
            // connections have to be closed by then.
            delete w;
        }
    });
}
