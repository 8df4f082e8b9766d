/*
 * Registers slips and checks what is left in the ledger rows, the header, the number counter, the
 * customer master and the messages. A registration validates the slip, replaces the rows stored
 * under its number, walks the balances of the affected billing target and recomputes its
 * invoice-period tax, all or nothing. A successful one also marks the slip as read back, which
 * lets the same object be registered again. Expected balances are worked out by hand in the tests,
 * and ledgerConsistent then checks the ledger as a whole. Tests that vary the settings use a fresh
 * context per case, so no rows carry over.
 */
#include <gtest/gtest.h>

#include "core/counters.h"
#include "core/ledgerdefs.h"
#include "core/messages/showmsg.h"
#include "core/totallimit.h"
#include "ledger/storedslip.h"
#include "ledgerfixture.h"
#include "platform/db/query.h"
#include "slip/slipcheck.h"
#include "slip/slipreadback.h"
#include "slip/slipregistration.h"
#include "slip/sliptotals.h"
#include "support/ledgercheck.h"
#include "support/scriptedmessagesink.h"
#include "support/testcontext.h"

using namespace rivo;
using namespace rivo::test;
using slip::Entry売上伝票;
using slip::RegisterOutcome;

namespace {

const QDate kDay(2005, 6, 10);
const QString kYamada = QStringLiteral("山田商店");

// Gives a test its own context and a sink that records messages. Tests that build further contexts
// must set messages on those themselves if they want to look at them.
class Registration : public ::testing::Test {
protected:
    void SetUp() override { t->messages = &sink; }
    core::Context& ctx() { return t.ctx(); }
    // Reads one header field. The fallback text marks a missing header, while a NULL field in an
    // existing header is an invalid QVariant, so tests can tell the two cases apart. The field
    // name is pasted in because it cannot be bound; the number is.
    QVariant header(qint64 number, const char16_t* field) {
        return ctx()
            .DataDb
            .scalar(QStringLiteral("SELECT \"%1\" FROM \"顧客元帳ヘッダ\" WHERE \"伝票番号\" = ?")
                        .arg(QString::fromUtf16(field)),
                    {number})
            .value_or(QVariant(QStringLiteral("<no header>")));
    }
    TestContext t;
    ScriptedMessageSink sink;
};

}  // namespace

TEST_F(Registration, writes_lines_tax_payment_header_and_balances) {
    auto s = makeSlip(QStringLiteral("1203"), kDay, QStringLiteral("10:15:00"), kYamada,
                      {{u"牛乳", 1000}, {u"パン", 500}});
    // Totals are typed in rather than calculated: registration stores what the boxes hold. The 75
    // is 5 % of 1,500.
    s.txt税計 = QStringLiteral("75");
    s.txt税抜計 = QStringLiteral("1500");
    s.txt合計 = QStringLiteral("1575");
    s.txt入金 = QStringLiteral("1000");
    ASSERT_EQ(Entry売上伝票(ctx(), s), RegisterOutcome::Registered);

    const auto rows = ledgerRows(ctx());
    ASSERT_EQ(rows.size(), 4);
    struct Expected {
        int kind;
        int line;
        const char16_t* product;
        qint64 balance;
    };
    // Kind 1 is a product line, 5 the tax and 7 the payment. Goods and tax add up to 1,575 and the
    // payment takes off 1,000, leaving 575. The tax and payment names are compared with their
    // leading spaces.
    const Expected expected[] = {{1, 0, u"牛乳", 1000},
                                 {1, 1, u"パン", 1500},
                                 {5, 1, u"　消費税", 1575},
                                 {7, 1, u" 伝票入金", 575}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(rows[i].kind, expected[i].kind);
        EXPECT_EQ(rows[i].line, expected[i].line);
        EXPECT_EQ(rows[i].product, QString::fromUtf16(expected[i].product));
        EXPECT_EQ(rows[i].balance, yen(expected[i].balance));
        EXPECT_EQ(rows[i].at, QDateTime(kDay, QTime(10, 15)));
        EXPECT_EQ(rows[i].slip, 1203);
        EXPECT_EQ(rows[i].billName, kYamada);
        EXPECT_EQ(rows[i].billGroup, QStringLiteral(""));
    }
    EXPECT_EQ(rows[0].origin, QStringLiteral("U"));
    // Only the product lines carry the entry's origin mark; on the tax row it is empty.
    EXPECT_EQ(rows[2].origin, QString());
    EXPECT_EQ(rows[2].amount, yen(75));
    EXPECT_EQ(rows[3].paid, yen(1000));
    EXPECT_EQ(header(1203, u"入力伝票").toString(), QStringLiteral("U"));
    EXPECT_EQ(header(1203, u"日付").toString(), QStringLiteral("2005-06-10"));
    // The header holds the total before the payment, unlike the last balance.
    EXPECT_EQ(header(1203, u"金額").toLongLong(), 1575);
    // Storing 1203 moves the next proposed number on to 1204.
    EXPECT_EQ(core::SlipNoCounter(ctx(), QStringLiteral("売伝番号"), core::CounterOp::Get),
              QStringLiteral("1204"));
    ASSERT_EQ(sink.shown.size(), 1);
    EXPECT_EQ(sink.shown[0].kind, QStringLiteral("完了"));
    EXPECT_TRUE(sink.shown[0].text.contains(kYamada));
    EXPECT_TRUE(ledgerConsistent(ctx()));
}

TEST_F(Registration, blank_lines_are_skipped_and_totals_count_the_posted_lines) {
    // Lines four and six have amounts but no usable name, one missing and one of blanks only, so
    // 999 and 50 must count nowhere.
    auto s = makeSlip(QStringLiteral("7"), kDay, QStringLiteral("09:00:00"), kYamada,
                      {{u"A", 100},
                       {u"B", 200},
                       {u"C", 300},
                       {nullptr, 999},
                       {u"E", 400},
                       {u"  ", 50},
                       {u"G", 500}});
    slip::Calc明細(ctx(), s);
    // 100 + 200 + 300 + 400 + 500 = 1,500, with tax 75: the calculation leaves out the same lines
    // the posting does. If the two disagreed, the header would not match its rows.
    EXPECT_EQ(s.txt税抜計, QStringLiteral("1500"));
    EXPECT_EQ(s.txt税計, QStringLiteral("75"));
    ASSERT_EQ(Entry売上伝票(ctx(), s), RegisterOutcome::Registered);
    QStringList names;
    QList<int> lineNumbers;
    Money posted;
    for (const auto& r : ledgerRows(ctx()))
        if (r.kind == 1) {
            names << r.product;
            lineNumbers << r.line;
            posted += *r.amount;
        }
    EXPECT_EQ(names, (QStringList{"A", "B", "C", "E", "G"}));
    EXPECT_EQ(lineNumbers, (QList<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(Money::fromVariant(header(7, u"税抜計")), posted);
    // The tax row comes last and brings the balance to 1,575.
    EXPECT_EQ(ledgerRows(ctx()).last().balance, yen(1575));
    EXPECT_TRUE(ledgerConsistent(ctx()));
}

// A slip whose first line posts nothing is told so and stores nothing, not even a header, and
// a stored slip of its number stays.
TEST_F(Registration, a_slip_without_a_posted_first_line_stores_nothing_and_says_so) {
    auto stored =
        makeSlip(QStringLiteral("8"), kDay, QStringLiteral("09:00:00"), kYamada, {{u"牛乳", 100}});
    ASSERT_EQ(Entry売上伝票(ctx(), stored), RegisterOutcome::Registered);
    const auto before = ledgerRows(ctx());
    // 9 is a free number and 8 a stored slip; both must be refused for the missing line.
    for (const QString& number : {QStringLiteral("9"), QStringLiteral("8")}) {
        SCOPED_TRACE(number.toStdString());
        // The second line alone would be valid; the empty first line decides.
        auto s = makeSlip(number, kDay, QStringLiteral("10:00:00"), kYamada,
                          {{nullptr, 999}, {u"パン", 500}});
        // Registration recorded number 8 in the stored slip. Copying it lets the attempt on 8 pass
        // as read back, so the missing line is what stops it.
        s.readBackNumber = stored.readBackNumber;
        sink.shown.clear();
        EXPECT_EQ(Entry売上伝票(ctx(), s), RegisterOutcome::NoLine);
        ASSERT_EQ(sink.shown.size(), 1);
        EXPECT_EQ(sink.shown[0].text, QStringLiteral("登録商品データがありません。"));
        EXPECT_EQ(ledgerRows(ctx()).size(), before.size());
        EXPECT_EQ(header(9, u"伝票番号"), QVariant(QStringLiteral("<no header>")));
    }
    EXPECT_TRUE(ledgerConsistent(ctx()));
}

// A named line without an amount (a note) holds no balance; the next slip's walk starts from
// the balance before it.
TEST_F(Registration, a_later_slip_carries_the_balance_across_a_note_line) {
    auto first = makeSlip(QStringLiteral("1"), QDate(2024, 1, 10), QStringLiteral("09:00"), kYamada,
                          {{u"りんご", 1000}, {u"※メモ", 0}});
    first.cmb税区分 = QStringLiteral("非課税");
    // makeSlip gives a line an amount even when it is 0; clearing it makes the note line, which
    // has no amount at all.
    first.lines[1].金額.reset();
    ASSERT_EQ(Entry売上伝票(ctx(), first), RegisterOutcome::Registered);
    auto second = makeSlip(QStringLiteral("2"), QDate(2024, 1, 20), QStringLiteral("09:00"),
                           kYamada, {{u"みかん", 500}});
    ASSERT_EQ(Entry売上伝票(ctx(), second), RegisterOutcome::Registered);

    const auto rows = ledgerRows(ctx());
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[1].product, QStringLiteral("※メモ"));
    EXPECT_FALSE(rows[1].balance.has_value());
    // 1,000 + 500: the walk looks past the note to the last balance before it, and does not start
    // from nothing.
    EXPECT_EQ(rows[2].balance, yen(1500));
    EXPECT_TRUE(ledgerConsistent(ctx()));
}

// A slip entered before rows already stored moves their balances by its total. Whole-yen rows
// that each hold a balance are moved by one shift; a fractional amount or a row without a
// balance among them makes the walk run over them instead. Either way every row ends as the
// walk gives it.
TEST_F(Registration, an_earlier_slip_moves_the_balances_of_the_rows_after_it) {
    struct Case {
        const char* name;
        std::optional<Money> secondLine;  // of the later slip; a note line when none
        std::optional<Money> lastBalance;
    };
    // With 500 put in front, the last balance becomes 500 + 1,000 + 200 = 1,700 for whole yen. In
    // raw units of a ten-thousandth, 2005000 is 200.5, which gives 1,700.5. The note line keeps no
    // balance.
    const Case cases[] = {
        {"whole yen", yen(200), yen(1700)},
        {"fractional", Money::fromRaw(2005000), Money::fromRaw(17005000)},
        {"note line", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestContext fresh;
        fresh->messages = &sink;
        // The later slip is stored first, so the earlier one has to change balances that already
        // exist: 1,000 becomes 1,500.
        auto later = makeSlip(QStringLiteral("2"), QDate(2024, 1, 20), QStringLiteral("09:00"),
                              kYamada, {{u"りんご", 1000}, {u"みかん", 0}});
        later.cmb税区分 = QStringLiteral("非課税");
        // Assigning an empty optional removes the amount and turns the line into a note.
        later.lines[1].金額 = c.secondLine;
        ASSERT_EQ(Entry売上伝票(fresh.ctx(), later), RegisterOutcome::Registered);
        auto earlier = makeSlip(QStringLiteral("1"), QDate(2024, 1, 10), QStringLiteral("09:00"),
                                kYamada, {{u"ぶどう", 500}});
        earlier.cmb税区分 = QStringLiteral("非課税");
        ASSERT_EQ(Entry売上伝票(fresh.ctx(), earlier), RegisterOutcome::Registered);

        const auto rows = ledgerRows(fresh.ctx());
        ASSERT_EQ(rows.size(), 3);
        EXPECT_EQ(rows[0].balance, yen(500));
        EXPECT_EQ(rows[1].balance, yen(1500));
        EXPECT_EQ(rows[2].balance, c.lastBalance);
        EXPECT_TRUE(ledgerConsistent(fresh.ctx()));
    }
}

// A slip stored at the same moment under a lower number comes before the new slip's rows,
// which the balance before that moment does not hold: the walk still gives every row its
// balance in ledger order.
TEST_F(Registration, a_slip_sharing_its_moment_with_a_lower_number_follows_it) {
    // 20 is stored first with balance 100; then 10 arrives at the same time of day and sorts
    // before it.
    for (const auto& [number, amount] : {std::pair{u"20", 100}, std::pair{u"10", 200}}) {
        auto s = makeSlip(QString::fromUtf16(number), kDay, QStringLiteral("10:00"), kYamada,
                          {{u"A", amount}});
        s.cmb税区分 = QStringLiteral("非課税");
        slip::Calc明細(ctx(), s);
        ASSERT_EQ(Entry売上伝票(ctx(), s), RegisterOutcome::Registered);
    }
    const auto rows = ledgerRows(ctx());
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].slip, 10);
    // Slip 10 starts at 200, and slip 20 is moved from 100 to 300 although it was stored earlier.
    EXPECT_EQ(rows[0].balance, yen(200));
    EXPECT_EQ(rows[1].slip, 20);
    EXPECT_EQ(rows[1].balance, yen(300));
    EXPECT_TRUE(ledgerConsistent(ctx()));
}

// For the tax box, empty and "0" differ: empty writes no row, "0" writes a row of 0. For the
// payment box both write none, and a negative payment is stored as it is.
TEST_F(Registration, box_values_decide_the_optional_rows_and_header_fields) {
    struct Case {
        const char16_t* taxMode;
        bool equivalent;
        const char* tax;
        const char* paid;
        int taxKind;              // 0: no tax row
        const char16_t* taxName;  // nullptr: Null
        std::optional<qint64> paidRow;
    };
    // Tax on top of the price gives kind 5 and included tax kind 6. The included row gets its name
    // only when the setting shows the tax equivalent. The first case stores 80 although 5 % of
    // 1,000 is 50, because the box is taken as it stands.
    const Case cases[] = {
        {u"外税", false, "80", "", 5, u"　消費税", {}},
        {u"内税", false, "47", "0", 6, nullptr, {}},
        {u"内税", true, "47", "", 6, u"　消費税相当額", {}},
        {u"外税", false, "0", "-500", 5, u"　消費税", -500},
        {u"外税", false, "", "300", 0, nullptr, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.taxMode).toStdString() + " tax " + c.tax + " paid " +
                     c.paid + (c.equivalent ? " equivalent shown" : ""));
        TestContext local;
        local->settings.ShowTaxEquivalent = c.equivalent;
        auto s = makeSlip(QStringLiteral("3"), kDay, QStringLiteral("08:00:00"), kYamada,
                          {{u"A", 1000}});
        s.cmb税区分 = QString::fromUtf16(c.taxMode);
        s.txt税計 = QString::fromLatin1(c.tax);
        s.txt入金 = QString::fromLatin1(c.paid);
        ASSERT_EQ(Entry売上伝票(local.ctx(), s), RegisterOutcome::Registered);
        const auto rows = ledgerRows(local.ctx());
        // These stay at 0 and empty unless a matching row turns up, which is how the cases expect
        // an absent row.
        int taxKind = 0;
        std::optional<qint64> paidRow;
        for (const auto& r : rows) {
            if (r.kind == 5 || r.kind == 6) {
                taxKind = r.kind;
                EXPECT_EQ(r.product, c.taxName ? QString::fromUtf16(c.taxName) : QString());
                EXPECT_EQ(r.amount, Money::parse(QString::fromLatin1(c.tax)));
            }
            if (r.kind == 7) paidRow = r.paid->wholeYen();
        }
        EXPECT_EQ(taxKind, c.taxKind);
        EXPECT_EQ(paidRow, c.paidRow);
        EXPECT_TRUE(ledgerConsistent(local.ctx()));
    }
}

TEST_F(Registration, empty_boxes_give_null_header_fields_and_the_time_is_filled_in) {
    auto s = makeSlip(QStringLiteral("120"), kDay, QString(), kYamada, {{u"A", 1000}});
    s.cmbグループ名 = QStringLiteral("本店");
    // No billing target is named, so the customer and its group 本店 take that place and this text
    // is dropped.
    s.txt請求先グループ名 = QStringLiteral("無視される");
    ASSERT_EQ(Entry売上伝票(ctx(), s), RegisterOutcome::Registered);
    // The time used is written back into the slip and also dates its rows.
    EXPECT_EQ(s.txtTime, QStringLiteral("10:00:00"));  // the context clock
    EXPECT_EQ(ledgerRows(ctx())[0].at, QDateTime(kDay, QTime(10, 0)));
    EXPECT_EQ(ledgerRows(ctx())[0].billGroup, QStringLiteral("本店"));
    // An empty box is stored as NULL here, not as 0 or an empty text; even the total stays NULL
    // although the line has 1,000.
    for (const char16_t* field :
         {u"締日", u"備考", u"入金日", u"領収証番号", u"消費税", u"税抜計", u"金額"})
        EXPECT_FALSE(header(120, field).isValid()) << QString::fromUtf16(field).toStdString();
    // The proviso is the exception: left empty, it is stored as an empty text.
    EXPECT_EQ(header(120, u"但書").toString(), QStringLiteral(""));
    EXPECT_EQ(header(120, u"請求先グループ名").toString(), QStringLiteral("本店"));

    auto later =
        makeSlip(QStringLiteral("50"), kDay, QStringLiteral("11:00"), kYamada, {{u"A", 1}});
    later.txt締日 = QStringLiteral("20");
    later.txt入金日付 = QDate(2005, 6, 30);
    later.num領収証番号 = QStringLiteral("77");
    later.txt請求先 = QStringLiteral("本社");
    ASSERT_EQ(Entry売上伝票(ctx(), later), RegisterOutcome::Registered);
    EXPECT_EQ(header(50, u"締日").toInt(), 20);
    EXPECT_EQ(header(50, u"入金日").toString(), QStringLiteral("2005-06-30"));
    EXPECT_EQ(header(50, u"領収証番号").toInt(), 77);
    EXPECT_EQ(header(50, u"請求先名").toString(), QStringLiteral("本社"));
    // A named billing target owns the row, so it is found under 本社 and not under the customer.
    EXPECT_EQ(ledgerRows(ctx(), QStringLiteral("本社")).size(), 1);
    // Storing 120 set the counter to 121, and the later, lower 50 does not pull it back.
    EXPECT_EQ(core::SlipNoCounter(ctx(), QStringLiteral("売伝番号"), core::CounterOp::Get),
              QStringLiteral("121"));
    EXPECT_TRUE(ledgerConsistent(ctx()));
}

// Moving a slip to another billing target recomputes the target it left as well.
TEST_F(Registration, registering_a_number_again_replaces_it_and_recomputes_the_old_target) {
    auto first =
        makeSlip(QStringLiteral("10"), kDay, QStringLiteral("09:00"), kYamada, {{u"A", 1000}});
    first.cmb税処理 = QStringLiteral("請求書");
    ASSERT_EQ(Entry売上伝票(ctx(), first), RegisterOutcome::Registered);
    auto later = makeSlip(QStringLiteral("11"), kDay.addDays(10), QStringLiteral("09:00"), kYamada,
                          {{u"B", 500}});
    ASSERT_EQ(Entry売上伝票(ctx(), later), RegisterOutcome::Registered);
    auto yamada = ledgerRows(ctx(), kYamada);
    // The balance runs 1,000, 1,500 and then 1,550 after 5 % tax on the first slip's 1,000. The
    // second slip is not taxed by period and adds nothing to that tax.
    ASSERT_EQ(yamada.size(), 3);  // line, later line, invoice-period tax at month end
    EXPECT_EQ(yamada[2].kind, 15);
    EXPECT_EQ(yamada[2].balance, yen(1550));

    // Copied after registration, so it carries the read-back mark that allows slip 10 to be
    // replaced.
    auto moved = first;
    moved.cmb顧客名 = QStringLiteral("鈴木商店");
    moved.lines[0].金額 = yen(2000);
    ASSERT_EQ(Entry売上伝票(ctx(), moved), RegisterOutcome::Registered);
    yamada = ledgerRows(ctx(), kYamada);
    // With slip 10 gone the period has nothing left to tax: its tax row disappears and the later
    // line falls back to 500.
    ASSERT_EQ(yamada.size(), 1);
    EXPECT_EQ(yamada[0].balance, yen(500));
    const auto suzuki = ledgerRows(ctx(), QStringLiteral("鈴木商店"));
    ASSERT_EQ(suzuki.size(), 2);
    EXPECT_EQ(suzuki[1].kind, 15);
    // 2,000 plus 5 % tax of 100, now under the new target.
    EXPECT_EQ(suzuki[1].balance, yen(2100));
    EXPECT_EQ(
        countRows(ctx(), QStringLiteral("顧客元帳ヘッダ"), QStringLiteral("\"伝票番号\" = 10")), 1);
    EXPECT_TRUE(ledgerConsistent(ctx()));
}

// A slip registered again under a new date, rounding or closing day: automatic registration
// makes its boxes the customer's own terms, which decide the periods computed after it; its
// lines are taxed at the rate of their date, and a period that already has its row keeps it,
// amount and all, while its lines stay as they were.
TEST_F(Registration, the_slip_registered_again_decides_its_invoice_period_tax) {
    struct Case {
        const char* what;
        QDate firstDay, againDay;
        const char16_t *firstRounding, *againRounding;
        const char *firstClosing, *againClosing;
        qint64 amount;
        QDate rowDay;
        qint64 tax;
    };
    // The rate is 5 % until February 15, 2024 and 8 % from then on. The move to February 20 taxes
    // 10,000 at 8 %, giving 800 instead of 500. 1,010 at 5 % is 50.5: rounded down it was stored
    // as 50 and stays 50, though rounding up would give 51.
    const Case cases[] = {
        {"moved past the rate switch", QDate(2024, 2, 5), QDate(2024, 2, 20), u"切り捨て",
         u"切り捨て", "", "", 10000, QDate(2024, 2, 29), 800},
        {"rounded up instead of down, the lines unchanged", QDate(2024, 1, 10), QDate(2024, 1, 10),
         u"切り捨て", u"切り上げ", "", "", 1010, QDate(2024, 1, 31), 50},
        {"closing day 20 given up", QDate(2024, 3, 10), QDate(2024, 3, 10), u"切り捨て",
         u"切り捨て", "20", "", 10000, QDate(2024, 3, 20), 800},
        {"closing day 20 given up, moved to the next period", QDate(2024, 3, 10),
         QDate(2024, 3, 25), u"切り捨て", u"切り捨て", "20", "", 10000, QDate(2024, 3, 31), 800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestContext local;
        // Automatic entry makes the slip's rounding and closing day the customer's terms, which
        // the periods computed afterwards go by.
        local->settings.AutoEntryCustomer = true;
        local->settings.TaxRateSetting = 5;
        local->settings.TaxStartDateSetting = QDate(2024, 2, 15);
        local->settings.TaxRate2Setting = 8;
        auto s = makeSlip(QStringLiteral("30"), c.firstDay, QStringLiteral("09:00"), kYamada,
                          {{u"A", c.amount}});
        s.cmb税処理 = QStringLiteral("請求書");
        s.cmb税端数 = QString::fromUtf16(c.firstRounding);
        // Closing day 20 ends the period of a March 10 slip on March 20; without a closing day the
        // period ends with the month.
        s.txt締日 = QString::fromLatin1(c.firstClosing);
        ASSERT_EQ(Entry売上伝票(local.ctx(), s), RegisterOutcome::Registered);
        // The same object is changed and registered again, which is allowed because the first
        // registration marked it as read back.
        s.txt日付 = c.againDay;
        s.cmb税端数 = QString::fromUtf16(c.againRounding);
        s.txt締日 = QString::fromLatin1(c.againClosing);
        ASSERT_EQ(Entry売上伝票(local.ctx(), s), RegisterOutcome::Registered);

        QList<LedgerRow> taxRows;
        for (const LedgerRow& r : ledgerRows(local.ctx()))
            if (r.kind == 15) taxRows << r;
        // One row in the whole ledger: a move to another period must also take away the tax row of
        // the period it left.
        ASSERT_EQ(taxRows.size(), 1);
        EXPECT_EQ(taxRows[0].at, QDateTime(c.rowDay, core::InvoiceTaxRowTime));
        EXPECT_EQ(taxRows[0].amount, yen(c.tax));
        EXPECT_EQ(taxRows[0].balance, yen(c.amount + c.tax));
        // The check is given the first rounding because the kept row was computed with it;
        // rounding up would call for 51 where 50 is stored.
        EXPECT_TRUE(ledgerConsistent(
            local.ctx(), {core::roundingModeFromText(QString::fromUtf16(c.firstRounding))}));
    }
}

TEST_F(Registration, reserved_and_calendar_numbers_are_refused_and_nothing_changes) {
    // These rows are written without registration, so their balances must already fit: 100, 800,
    // then 1,000 after slip 501 and 950 after the payment of 50.
    insertOpeningAndCalendarSlip(ctx(), kYamada, kDay);
    insertRow(ctx(), {.billName = kYamada,
                      .at = QDateTime(kDay, core::PaymentRowTime),
                      .slip = core::PaymentSlipNumber,
                      .kind = 21,
                      .line = 0,
                      .paid = yen(50),
                      .balance = yen(950)});
    // 501's rows do not say whose they are; its header does.
    insertRow(ctx(), {.billName = kYamada,
                      .at = QDateTime(kDay, QTime(8, 30)),
                      .slip = 501,
                      .amount = yen(200),
                      .balance = yen(1000)});
    // The header's 'C' is the only mark that 501 belongs to the calendar, since its row was
    // inserted without an origin.
    ASSERT_TRUE(ctx().DataDb.exec(QStringLiteral(
        "INSERT INTO \"顧客元帳ヘッダ\" (\"伝票番号\", \"入力伝票\") VALUES (501, 'C')")));
    const auto before = ledgerRows(ctx());

    struct Case {
        const char* number;
        RegisterOutcome outcome;
    };
    const Case cases[] = {{"0", RegisterOutcome::ReservedNumber},
                          {"9999999", RegisterOutcome::ReservedNumber},
                          {"500", RegisterOutcome::CalendarSlip},
                          {"501", RegisterOutcome::CalendarSlip}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        // Cleared in each round, so exactly one message per refusal can be checked.
        sink.shown.clear();
        auto s = makeSlip(QString::fromLatin1(c.number), kDay, QStringLiteral("09:00"), kYamada,
                          {{u"A", 1}});
        EXPECT_EQ(Entry売上伝票(ctx(), s), c.outcome);
        ASSERT_EQ(sink.shown.size(), 1);
        EXPECT_EQ(sink.shown[0].category, QStringLiteral("その他"));
    }
    // The sink still holds the last round's message, the one for 501, so a slip known only by its
    // header gets the calendar text too.
    EXPECT_TRUE(
        sink.shown[0].text.startsWith(QStringLiteral("この伝票番号は売上カレンダーで使用")));
    const auto after = ledgerRows(ctx());
    ASSERT_EQ(after.size(), before.size());
    for (int i = 0; i < after.size(); ++i) EXPECT_EQ(after[i].product, before[i].product);
    // The headers of 500 and 501; no refused slip left one of its own.
    EXPECT_EQ(countRows(ctx(), QStringLiteral("顧客元帳ヘッダ")), 2);
    EXPECT_TRUE(ledgerConsistent(ctx()));
}

// A stored slip is replaced only by a slip read back from it. A slip under its number that was
// not read back from it (a screen that proposed the number before a restore or another screen
// stored the slip, or one that read another slip) is refused before printing and at
// registration, and nothing changes.
TEST_F(Registration, a_stored_slip_not_read_back_is_never_replaced) {
    auto first =
        makeSlip(QStringLiteral("31"), kDay, QStringLiteral("09:00"), kYamada, {{u"牛乳", 1000}});
    first.txt入金 = QStringLiteral("500");
    ASSERT_EQ(Entry売上伝票(ctx(), first), RegisterOutcome::Registered);
    const auto before = ledgerRows(ctx());
    const QString refusal = QString::fromUtf16(ledger::kUnreadSlipRefusalText);

    // First a slip that was never read back, then one read back from a different slip, 30.
    for (const std::optional<qint64> readBack :
         {std::optional<qint64>(), std::optional<qint64>(30)}) {
        SCOPED_TRACE(readBack.value_or(0));
        auto s = makeSlip(QStringLiteral("31"), kDay, QStringLiteral("10:00"),
                          QStringLiteral("佐藤食堂"), {{u"パン", 80}});
        s.readBackNumber = readBack;
        sink.shown.clear();
        EXPECT_EQ(slip::EntryCheck(ctx(), s), slip::MissingField::SlipNumber);
        EXPECT_EQ(Entry売上伝票(ctx(), s), RegisterOutcome::UnreadSlip);
        // One refusal from the check and one from the registration, so skipping the check would
        // not let the slip through.
        ASSERT_EQ(sink.shown.size(), 2);
        EXPECT_EQ(sink.shown[0].text, refusal);
        EXPECT_EQ(sink.shown[1].text, refusal);
    }
    const auto after = ledgerRows(ctx());
    ASSERT_EQ(after.size(), before.size());
    for (int i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].product, before[i].product);
        EXPECT_EQ(after[i].balance, before[i].balance);
    }
    // The attempts used another customer, so the old name shows that the header was not replaced.
    EXPECT_EQ(header(31, u"名称").toString(), kYamada);

    // Read back, the slip is its own to register again, and once more after that.
    slip::SalesSlip back;
    back.txt伝票番号 = QStringLiteral("31");
    ASSERT_EQ(slip::Read売上伝票(ctx(), back), slip::ReadOutcome::Read);
    back.txt入金 = QStringLiteral("700");
    EXPECT_EQ(slip::EntryCheck(ctx(), back), slip::MissingField::None);
    ASSERT_EQ(Entry売上伝票(ctx(), back), RegisterOutcome::Registered);
    // Works without reading again, because registering keeps the slip marked as read back.
    EXPECT_EQ(Entry売上伝票(ctx(), back), RegisterOutcome::Registered);
    EXPECT_EQ(ledgerRows(ctx(), kYamada).last().paid, yen(700));
    // The first registration had an empty tax box and no tax row. Reading back recomputed the tax
    // as 50, so now 1,000 + 50 - 700 = 350.
    EXPECT_EQ(ledgerRows(ctx(), kYamada).last().balance, yen(350));
    EXPECT_TRUE(ledgerConsistent(ctx()));
}

TEST_F(Registration, a_failing_statement_rolls_the_whole_registration_back) {
    t->settings.AutoEntryCustomer = true;
    auto s = makeSlip(QStringLiteral("20"), kDay, QStringLiteral("09:00"), kYamada, {{u"A", 1000}});
    s.txt住所1 = QStringLiteral("旧住所");
    ASSERT_EQ(Entry売上伝票(ctx(), s), RegisterOutcome::Registered);
    // The trigger strikes at the header insert. RAISE(ABORT) undoes that statement alone, so
    // restoring the old rows, header and customer depends on the surrounding transaction.
    ASSERT_TRUE(
        ctx().DataDb.exec(QStringLiteral("CREATE TRIGGER boom BEFORE INSERT ON \"顧客元帳ヘッダ\" "
                                         "BEGIN SELECT RAISE(ABORT, 'boom'); END")));

    sink.shown.clear();
    auto again = makeSlip(QStringLiteral("20"), kDay, QString(), kYamada, {{u"X", 5}, {u"Y", 6}});
    // Set by hand so the slip passes as read back and gets as far as the failing statement.
    again.readBackNumber = 20;
    again.txt住所1 = QStringLiteral("新住所");
    EXPECT_EQ(Entry売上伝票(ctx(), again), RegisterOutcome::Failed);
    // The time box was left empty, and after a failure it stays so: the clock's time is not
    // written into the slip.
    EXPECT_EQ(again.txtTime, QString());
    const auto rows = ledgerRows(ctx());
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].product, QStringLiteral("A"));
    EXPECT_EQ(rows[0].balance, yen(1000));
    // The old header is back as well, not merely the old line.
    EXPECT_EQ(header(20, u"入力伝票").toString(), QStringLiteral("U"));
    // Automatic entry would have put the new address into the customer master; the rollback covers
    // that table too.
    EXPECT_EQ(
        ctx().DataDb.scalar(QStringLiteral("SELECT \"住所1\" FROM \"顧客マスタ\""))->toString(),
        QStringLiteral("旧住所"));
    // The failure text alone, with no completion message.
    ASSERT_EQ(sink.shown.size(), 1);
    EXPECT_EQ(sink.shown[0].text, QString::fromUtf16(core::kRegisterFailedText));
    EXPECT_TRUE(ledgerConsistent(ctx()));
}

// A total past what an amount holds would be taxed 0 or stored other than shown: the step
// names it and stores nothing; at the limit the header holds what the boxes show.
TEST_F(Registration, totals_beyond_the_amount_limit_are_refused_by_name) {
    insertOpeningAndCalendarSlip(ctx(), kYamada, kDay);
    const auto before = ledgerRows(ctx());
    struct Case {
        const char* what;
        QList<qint64> taxed, exempt;
        const char* paid;
        const char16_t* named;  // nullptr: registered
    };
    const QList<qint64> eleven(11, 9'999'999'000);
    // The largest amount is 9,999,999,999. In the second case the taxable lines reach
    // 19,999,999,998, though the exempt line brings the sum back to the limit. In the third, 5 %
    // tax lifts 9,999,999,000 to 10,499,998,950. In the last, 9,523,809,523 plus tax of
    // 476,190,476, rounded down, lands exactly on it. That case must stay last, since it stores
    // slip 20 and the refused cases expect an unchanged row count.
    const Case cases[] = {
        {"eleven lines of 9,999,999,000", eleven, {}, "", u"税抜計"},
        {"taxable part past the limit, the sum within it",
         {9'999'999'999, 9'999'999'999},
         {-9'999'999'999},
         "",
         u"課税対象額"},
        {"the tax carries the total past", {9'999'999'000}, {}, "", u"税込合計"},
        {"a payment past the limit", {1000}, {}, "10000000000", u"入金"},
        {"the total at the limit", {9'523'809'523}, {}, "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sink.shown.clear();
        // At the limit on a target of its own, whose balance it then is.
        const QString customer = c.named ? kYamada : QStringLiteral("川田商店");
        auto s = makeSlip(QStringLiteral("20"), kDay, QStringLiteral("09:00"), customer, {});
        int i = 0;
        // Fills the next free line. The index is shared by the two loops below, so exempt lines
        // follow the taxed ones.
        auto put = [&](qint64 amount, bool exempt) {
            slip::SlipLine& line = s.lines[i++];
            line.商品名 = exempt ? QStringLiteral("B") : QStringLiteral("A");
            line.金額 = yen(amount);
            line.非課税 = exempt;
        };
        for (qint64 a : c.taxed) put(a, false);
        for (qint64 a : c.exempt) put(a, true);
        s.txt入金 = QString::fromLatin1(c.paid);
        // Fills the total boxes from the lines before they are judged; the payment box was set by
        // hand.
        slip::Calc明細(ctx(), s);
        EXPECT_EQ(slip::EntryCheck(ctx(), s),
                  c.named ? slip::MissingField::Totals : slip::MissingField::None);
        const RegisterOutcome outcome = Entry売上伝票(ctx(), s);
        if (!c.named) {
            ASSERT_EQ(outcome, RegisterOutcome::Registered);
            EXPECT_EQ(s.txt合計, QStringLiteral("9999999999"));
            // Tax and total in the header must read the same as the boxes, with no digit lost at
            // the limit.
            EXPECT_EQ(header(20, u"消費税").toString(), s.txt税計);
            EXPECT_EQ(header(20, u"金額").toString(), s.txt合計);
            EXPECT_EQ(ledgerRows(ctx(), customer).last().balance, yen(9'999'999'999));
            continue;
        }
        EXPECT_EQ(outcome, RegisterOutcome::TotalTooLarge);
        ASSERT_EQ(sink.shown.size(), 2);  // the check before printing, and the step's own
        EXPECT_TRUE(sink.shown[1].text.startsWith(QStringLiteral("合計金額が大きすぎるため")));
        EXPECT_TRUE(sink.shown[1].text.contains(QString::fromUtf16(c.named) + u' '));
        // A refused slip stores nothing, so number 20 stays free for the next case.
        EXPECT_EQ(ledgerRows(ctx()).size(), before.size());
    }
    EXPECT_TRUE(ledgerConsistent(ctx()));
}

// Each slip of an invoice period is within the limit, their period is not: the second slip
// is refused with the period named and rolled back.
TEST_F(Registration, an_invoice_period_past_the_amount_limit_refuses_the_slip_that_forms_it) {
    // 6,000,000,000 fits, but two such slips in one period make 12,000,000,000, above the limit of
    // 9,999,999,999.
    auto first = makeSlip(QStringLiteral("31"), kDay, QStringLiteral("09:00"), kYamada,
                          {{u"A", 6'000'000'000}});
    first.cmb税処理 = QStringLiteral("請求書");
    ASSERT_EQ(Entry売上伝票(ctx(), first), RegisterOutcome::Registered);
    const auto before = ledgerRows(ctx());
    auto second = first;
    second.txt伝票番号 = QStringLiteral("32");
    // The copy took over the first slip's read-back number, which does not apply to the new slip
    // 32.
    second.readBackNumber.reset();
    sink.shown.clear();
    // The outcome is Failed and not TotalTooLarge, because the slip's own totals are within the
    // limit.
    EXPECT_EQ(Entry売上伝票(ctx(), second), RegisterOutcome::Failed);
    // The first message names the period's taxable amount, the second is the general failure text.
    ASSERT_EQ(sink.shown.size(), 2);
    EXPECT_TRUE(sink.shown[0].text.contains(QStringLiteral("請求期間の課税対象額")));
    EXPECT_EQ(sink.shown[1].text, QString::fromUtf16(core::kRegisterFailedText));
    const auto after = ledgerRows(ctx());
    ASSERT_EQ(after.size(), before.size());
    for (int i = 0; i < after.size(); ++i) EXPECT_EQ(after[i].amount, before[i].amount);
    // The slip that broke the limit leaves no header behind, and the rows of slip 31 keep their
    // amounts.
    EXPECT_EQ(header(32, u"金額").toString(), QStringLiteral("<no header>"));
    EXPECT_TRUE(ledgerConsistent(ctx()));
}

// Each slip is within the limit, the balance it carries its target to is not: the slip is
// refused with the balance named and rolled back.
TEST_F(Registration, a_balance_carried_past_the_amount_limit_refuses_the_slip) {
    // The opening balance is 499 below the limit, so a slip of 1,000 would carry it to
    // 10,000,000,500.
    insertRow(ctx(), {.billName = kYamada,
                      .at = QDateTime(kDay, core::OpeningBalanceRowTime),
                      .slip = 0,
                      .kind = 0,
                      .line = 0,
                      .amount = yen(9'999'999'500),
                      .balance = yen(9'999'999'500)});
    auto s = makeSlip(QStringLiteral("33"), kDay, QStringLiteral("09:00"), kYamada, {{u"A", 1000}});
    // Exempt, so no tax takes part and the line amount alone pushes the balance over.
    s.cmb税区分 = QStringLiteral("非課税");
    sink.shown.clear();
    EXPECT_EQ(Entry売上伝票(ctx(), s), RegisterOutcome::Failed);
    ASSERT_EQ(sink.shown.size(), 2);
    // The message names whose balance it is, followed by the general failure text.
    EXPECT_EQ(sink.shown[0].text, core::TotalTooLargeText(QStringLiteral("「山田商店」の残高")));
    EXPECT_EQ(sink.shown[1].text, QString::fromUtf16(core::kRegisterFailedText));
    // Only the opening row is left; the line of slip 33 was rolled back with its header.
    EXPECT_EQ(ledgerRows(ctx()).size(), 1);
    EXPECT_EQ(header(33, u"金額").toString(), QStringLiteral("<no header>"));
    EXPECT_TRUE(ledgerConsistent(ctx()));
}
