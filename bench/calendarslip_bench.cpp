// Medians of the calendar slip's ledger steps on the generated data set (a full month of five
// products for a daily customer, a payment, a month of rows after it), each beside the least
// SQL that does the same work in one transaction, and their ratio.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <memory>

#include "benchmain.h"
#include "calendar/calendardays.h"
#include "calendar/calendartotals.h"
#include "calendar/calendarworktable.h"
#include "calendarslip/calendardeletion.h"
#include "calendarslip/calendarreadback.h"
#include "calendarslip/calendarregistration.h"
#include "calendarslip/calendarslipview.h"
#include "core/context.h"
#include "core/ledgerbalance.h"
#include "core/ledgerdefs.h"
#include "core/messages/messagesink.h"
#include "core/schemaupgrade.h"
#include "ledgerdataset.h"
#include "platform/db/statement.h"
#include "platform/db/transaction.h"
#include "platform/types/dbdatetime.h"
#include "require.h"
#include "slipfloor.h"
#include "stepfigures.h"

using namespace rivo;

namespace {

// Answers yes at once, so a question raised inside a timed step doesn't hold it up.
class YesSink : public core::MessageSink {
public:
    bool show(const core::Message&) override { return true; }
};

// The calendar screen reduced to its boxes and the totals of part 1's core.
class BenchView : public calendarslip::CalendarSlipView {
public:
    explicit BenchView(core::Context& ctx) : m_ctx(ctx) {}
    calendarslip::CalendarSlip slip() const override { return m_slip; }
    void setSlip(const calendarslip::CalendarSlip& s) override {
        // The column dates belong to setDays. They are saved and put back, so a slip set from
        // outside replaces everything except them.
        const auto columns = m_slip.columnDates;
        m_slip = s;
        m_slip.columnDates = columns;
    }
    void clearCalendar(bool) override {}
    void setDays(const core::BillingPeriod& p) override {
        const calendar::CalendarDays days(p);
        m_slip.txt開始 = p.start;
        m_slip.txt終了 = p.end;
        // Stores the date text of each day column; floorRegister later skips the columns whose
        // text is empty.
        for (int k = 0; k < calendar::CalendarDays::kColumns; ++k)
            m_slip.columnDates[k] = days.dateText(k);
    }
    void setDayFontSize(int, int) override {}
    void recomputeTotals() override {
        // The rows come from the work table, not from m_slip, so WriteCalendarRows must have run
        // first, as fillMonth does. The three tax settings must be in the slip by then as well.
        const auto t =
            calendar::Calcカレンダ明細(m_ctx, calendar::ReadCalendarRows(m_ctx.WorkDb).value(),
                                       calendar::CalendarDays({m_slip.txt開始, m_slip.txt終了}),
                                       {m_slip.cmb税区分, m_slip.cmb税処理, m_slip.cmb税端数});
        // A total without a value becomes an empty text.
        m_slip.txt税抜計 = t.税抜計 ? t.税抜計->toPlainString() : QString();
        m_slip.txt税計 = t.税計 ? t.税計->toPlainString() : QString();
        m_slip.txt合計 = t.合計 ? t.合計->toPlainString() : QString();
    }
    void setNumberRed(bool) override {}
    void showBusy(const QString&) override {}
    void hideBusy() override {}
    void focus(const QString&) override {}
    std::optional<qint64> readBackNumber() const override { return m_readBack; }
    void setReadBackNumber(std::optional<qint64> number) override { m_readBack = number; }

    calendarslip::CalendarSlip m_slip;
    std::optional<qint64> m_readBack;

private:
    core::Context& m_ctx;
};

// All benchmarks use this one number, so each deletes the slip before it ends and the next one
// starts without it.
const qint64 kSlipNumber = 8100001;
const QDate kMonth(2025, 11, 1);

// The folder is declared first and so is destroyed last, after the context has closed its
// databases in it.
struct World {
    QTemporaryDir dir;
    std::unique_ptr<core::Context> ctx;
    YesSink yes;
};

World& world() {
    static World* w = [] {
        auto* w = new World;
        w->ctx = bench::LedgerDataset::contextOnCopy(QStringLiteral(RIVO_BENCH_CACHE_DIR),
                                                     w->dir.path());
        // The clock stands still at noon on 30 November 2025, so the result doesn't depend on the
        // day the benchmark is run.
        w->ctx->clock = [] { return QDateTime(kMonth.addDays(29), QTime(12, 0)); };
        w->ctx->openDatabases();
        core::CreateNewTable(*w->ctx);
        core::LoadJisyaInfo(*w->ctx);
        w->ctx->settings.AutoEntryCustomer = true;
        w->ctx->settings.AutoEntryProduct = true;
        w->ctx->messages = &w->yes;
        // The calendar's work tables must exist before the first fillMonth writes rows into them.
        RIVO_BENCH_REQUIRE(calendar::EnsureCalendarWorkTables(w->ctx->WorkDb));
        return w;
    }();
    return *w;
}

// Five products every day of November, quantities `q`, and a payment.
void fillMonth(core::Context& ctx, BenchView& view, int customerNo, int q) {
    const int closing = bench::LedgerDataset::closingDayOf(customerNo);
    auto& s = view.m_slip;
    // The slip is emptied first, which also clears the column dates; setDays below fills them
    // again.
    s = {};
    s.txt伝票番号 = QString::number(kSlipNumber);
    s.txt日付 = kMonth.addDays(29);
    s.txtTime = QStringLiteral("06:00:00");
    s.cmb顧客名 = bench::LedgerDataset::customerName(customerNo);
    s.cmb税区分 = QStringLiteral("外税");
    s.cmb税処理 = customerNo < 10 ? QStringLiteral("伝票") : QStringLiteral("請求書");
    s.cmb税端数 = QStringLiteral("切り捨て");
    s.txt締日 = QString::number(closing);
    s.txt入金 = QStringLiteral("10000");
    // The billing period is worked out from 15 November and the customer's own closing day.
    // setDays stores it in the slip, from which the floors also take their dates.
    view.setDays(calendarslip::PostedPeriod(
        core::CalcBillingPeriod(kMonth.addDays(14), closing).start, closing));
    QList<calendar::CalendarRow> rows;
    for (int line = 1; line <= 5; ++line) {
        calendar::CalendarRow row = calendar::EmptyCalendarRow(line);
        row[calendar::kPos商品名] =
            QStringLiteral("商品%1").arg(line * 11, 4, 10, QLatin1Char('0'));
        row[calendar::kPos単価] = 100 + line;
        row[calendar::kPos非課税] = 0;
        // All 31 columns get the quantity, even when the period is shorter. RecalcRow must follow,
        // once the quantities are in place.
        for (int k = 0; k < 31; ++k) row[calendar::kFirstDayPos + k] = q;
        calendar::RecalcRow(row);
        rows << row;
    }
    RIVO_BENCH_REQUIRE(calendar::WriteCalendarRows(ctx.WorkDb, rows));
    // The totals are read back from the work table, so this has to come after the write above.
    view.recomputeTotals();
}

// The least SQL of a registration: rows and header out and in, balances carried in memory,
// later rows moved by the new amounts, the kind-15 row written.
void floorRegister(core::Context& ctx, const BenchView& view) {
    const auto& s = view.m_slip;
    const QString bill = s.cmb顧客名;
    auto& db = ctx.DataDb;
    // Everything from removing the old rows to moving the later balances belongs to one
    // transaction, so the floor pays for a single commit.
    db::Transaction t(db);
    bench::removeSlipRows(db, kSlipNumber);
    const QDateTime from(s.txt開始, QTime(0, 0));
    // The opening balance is read after the slip's old rows are gone. `before` keeps it, so that
    // the slip's net change can be worked out at the end.
    Money running = core::GetLedgerBalance(ctx, bill, QStringLiteral(""), from);
    const Money before = running;
    // Prepared once and run for every row. A period of 30 days takes 30 × (5 products + 1 tax row)
    // = 180 inserts, and the payment makes 181.
    db::Statement insert(
        db,
        QStringLiteral("INSERT INTO \"顧客元帳\" (\"請求先名\", \"請求先グループ名\", "
                       "\"日付\", \"伝票番号\", \"伝票区分\", \"行番号\", \"数量\", "
                       "\"金額\", \"入金額\", \"残高\") VALUES (?, '', ?, ?, ?, ?, ?, ?, ?, ?)"));
    const auto rows = calendar::ReadCalendarRows(ctx.WorkDb).value();
    for (int k = 0; k < 31; ++k) {
        // Columns without a date lie outside the period, although they hold a quantity.
        if (s.columnDates[k].isEmpty()) continue;
        const QString at = toDbDateTime(
            QDate::fromString(s.columnDates[k], QStringLiteral("yyyy/MM/dd")), QTime(6, 0));
        Money day;
        for (int line = 0; line < rows.size(); ++line) {
            const Money amount = calendar::DayAmount(rows[line], k);
            day += amount;
            // Each row stores the balance as it stands after that row, so the inserts must run in
            // date and line order.
            running += amount;
            RIVO_BENCH_REQUIRE(insert.exec({bill, at, kSlipNumber, 1, line, 1, amount.toVariant(),
                                            QVariant(), running.toVariant()}));
        }
        // The floor writes a kind-5 tax row of one twentieth of the day's whole yen for each day,
        // whatever the slip's 税処理 says: 1,000 yen gives 50.
        const Money tax = Money::fromYen(day.wholeYen() / 20);
        running += tax;
        RIVO_BENCH_REQUIRE(insert.exec({bill, at, kSlipNumber, 5, 1, QVariant(), tax.toVariant(),
                                        QVariant(), running.toVariant()}));
    }
    // A payment lowers the balance. The amount must match the 10000 that fillMonth puts into the
    // slip.
    running -= Money::fromYen(10000);
    RIVO_BENCH_REQUIRE(insert.exec({bill, toDbDateTime(s.txt日付, core::PaymentRowTime),
                                    kSlipNumber, 7, 1, QVariant(), QVariant(),
                                    Money::fromYen(10000).toVariant(), running.toVariant()}));
    RIVO_BENCH_REQUIRE(
        db.exec(QStringLiteral("INSERT INTO \"顧客元帳ヘッダ\" (\"伝票番号\", \"日付\", \"名称\", "
                               "\"入力伝票\") VALUES (?, ?, ?, 'C')"),
                {kSlipNumber, toDbDate(s.txt日付), bill}));
    // Setting the amount to itself costs the write of the kind-15 row but leaves its value alone.
    // If the period has no such row, nothing is updated and the statement still succeeds.
    RIVO_BENCH_REQUIRE(db.exec(
        QStringLiteral("UPDATE \"顧客元帳\" SET \"金額\" = \"金額\" WHERE \"請求先名\" = ? "
                       "AND \"請求先グループ名\" = '' AND \"伝票区分\" = 15 AND \"日付\" = ?"),
        {bill, toDbDateTime(s.txt終了, core::InvoiceTaxRowTime)}));
    // Rows after the payment move by the slip's net change: a balance going from 50,000 to 62,000
    // adds 12,000 to each. The slip's own rows already carry their final balances and are excluded
    // by number.
    RIVO_BENCH_REQUIRE(db.exec(
        QStringLiteral("UPDATE \"顧客元帳\" SET \"残高\" = \"残高\" + ? WHERE \"請求先名\" = ? "
                       "AND \"請求先グループ名\" = '' AND \"日付\" > ? AND \"伝票番号\" <> ?"),
        {(running - before).toVariant(), bill, toDbDateTime(s.txt日付, core::PaymentRowTime),
         kSlipNumber}));
    RIVO_BENCH_REQUIRE(t.commit());
}

void floorDelete(core::Context& ctx, const BenchView& view, Money total) {
    auto& db = ctx.DataDb;
    db::Transaction t(db);
    bench::removeSlipRows(db, kSlipNumber);
    // The slip's net total is taken back out of the balances that follow, hence the minus sign.
    bench::shiftBalancesAfter(db, -total, view.m_slip.cmb顧客名,
                              toDbDateTime(view.m_slip.txt開始, QTime()));
    RIVO_BENCH_REQUIRE(t.commit());
}

// What the slip adds to the balance: its total less the payment, so 16,000 gives 6,000. The total
// is parsed without a check, so recomputeTotals must have filled it in.
Money slipTotal(const BenchView& v) {
    return *Money::parse(v.m_slip.txt合計) - Money::fromYen(10000);
}

void BM_Entry売伝カレンダ(benchmark::State& state) {
    World& w = world();
    const int customer = int(state.range(0));
    BenchView view(*w.ctx);
    bench::StepFigures f;
    fillMonth(*w.ctx, view, customer, 1);
    // A first version with quantity 1 is registered before the loop, so that every timed
    // registration replaces an existing slip.
    RIVO_BENCH_REQUIRE(calendarslip::Entry売伝カレンダ(*w.ctx, view) ==
                       calendarslip::CalendarRegisterOutcome::Registered);  // the earlier version
    for (auto _ : state) {
        // Refilling the month stands outside the timed step. The floor then registers the same
        // slip from the same work table, so the next round finds an earlier version again.
        fillMonth(*w.ctx, view, customer, 2);
        f.timeStep(state, [&] {
            if (calendarslip::Entry売伝カレンダ(*w.ctx, view) !=
                calendarslip::CalendarRegisterOutcome::Registered)
                state.SkipWithError("register");
        });
        f.timeFloor([&] { floorRegister(*w.ctx, view); });
    }
    // Removes the slip, so the next benchmark finds a ledger without it.
    RIVO_BENCH_REQUIRE(calendarslip::DeleteCalDen(*w.ctx, view) ==
                       calendarslip::CalendarDeleteOutcome::Deleted);
    f.report(state);
}

void BM_Read売伝カレンダ(benchmark::State& state) {
    World& w = world();
    BenchView view(*w.ctx);
    fillMonth(*w.ctx, view, int(state.range(0)), 1);
    // One registration serves all rounds, since reading leaves the slip in the ledger.
    RIVO_BENCH_REQUIRE(calendarslip::Entry売伝カレンダ(*w.ctx, view) ==
                       calendarslip::CalendarRegisterOutcome::Registered);
    bench::StepFigures f;
    for (auto _ : state) {
        // The read finds the slip through the number in the view, so it is set afresh before each
        // round.
        view.m_slip.txt伝票番号 = QString::number(kSlipNumber);
        f.timeStep(state, [&] {
            if (calendarslip::Read売伝カレンダ(*w.ctx, view) !=
                calendarslip::CalendarReadOutcome::Read)
                state.SkipWithError("read");
        });
    }
    RIVO_BENCH_REQUIRE(calendarslip::DeleteCalDen(*w.ctx, view) ==
                       calendarslip::CalendarDeleteOutcome::Deleted);
    f.report(state);
}

void BM_DeleteCalDen(benchmark::State& state) {
    World& w = world();
    const int customer = int(state.range(0));
    BenchView view(*w.ctx);
    bench::StepFigures f;
    for (auto _ : state) {
        fillMonth(*w.ctx, view, customer, 1);
        // Each deletion uses up the slip, so it is registered anew in every round, outside the
        // timing.
        RIVO_BENCH_REQUIRE(calendarslip::Entry売伝カレンダ(*w.ctx, view) ==
                           calendarslip::CalendarRegisterOutcome::Registered);
        f.timeStep(state, [&] {
            if (calendarslip::DeleteCalDen(*w.ctx, view) !=
                calendarslip::CalendarDeleteOutcome::Deleted)
                state.SkipWithError("delete");
        });
        // The step has just deleted the slip; plain SQL puts it back untimed, so that the floor
        // has rows to delete.
        floorRegister(*w.ctx, view);
        f.timeFloor([&] { floorDelete(*w.ctx, view, slipTotal(view)); });
        // Each round closes with a registration and a deletion by the program's own code, so the
        // slip is gone when the next round begins.
        RIVO_BENCH_REQUIRE(calendarslip::Entry売伝カレンダ(*w.ctx, view) ==
                           calendarslip::CalendarRegisterOutcome::Registered);
        RIVO_BENCH_REQUIRE(calendarslip::DeleteCalDen(*w.ctx, view) ==
                           calendarslip::CalendarDeleteOutcome::Deleted);
    }
    f.report(state);
}

}  // namespace

// Customer 3 is taxed per slip, customer 12 per invoice; both are delivered to every day.
BENCHMARK(BM_Entry売伝カレンダ)
    ->Arg(3)
    ->Arg(12)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(100);
// Manual time counts only the read; the registration before the loop and the deletion after it
// stay out of the figure.
BENCHMARK(BM_Read売伝カレンダ)
    ->Arg(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(100);
BENCHMARK(BM_DeleteCalDen)
    ->Arg(3)
    ->Arg(12)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(100);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The world is built before the first timing and deleted after the last benchmark, which
    // closes the databases and removes the copy.
    return bench::runBenchmarks(
        argc, argv, [] { world(); }, [] { delete &world(); });
}
