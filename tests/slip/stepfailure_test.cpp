#include <gtest/gtest.h>

#include <QDir>

#include "core/ledgerdefs.h"
#include "core/messages/showmsg.h"
#include "ledgerfixture.h"
#include "platform/db/query.h"
#include "slip/slipdeletion.h"
#include "slip/slipregistration.h"
#include "support/ledgercheck.h"
#include "support/testcontext.h"

using namespace rivo;
using namespace rivo::test;
using slip::DeleteOutcome;
using slip::RegisterOutcome;

namespace {

const QDate kDay(2024, 6, 10);
const QString kYamada = QStringLiteral("山田商店");

// Every table a registration or a deletion writes, row by row.
QStringList dump(core::Context& ctx) {
    QStringList rows;
    for (const char16_t* table : {u"顧客元帳", u"顧客元帳ヘッダ", u"顧客マスタ", u"商品マスタ",
                                  u"コードマスタ", u"売伝備考", u"自社情報"}) {
        db::Query q = ctx.DataDb.query(
            QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(QString::fromUtf16(table)));
        while (q.next()) {
            QStringList fields{QString::fromUtf16(table)};
            for (int i = 0; i < q.fieldCount(); ++i)
                fields << (q.value(i).isValid() ? q.value(i).toString() : QStringLiteral("<null>"));
            rows << fields.join(u'|');
        }
    }
    return rows;
}

// Masters and code lists that a registration brings up to date, and free code slots for them.
void switchAutoEntryOn(TestContext& t) {
    t->settings.AutoEntryCustomer = true;
    t->settings.AutoEntryProduct = true;
    t->settings.AutoEntryGroup = true;
    t->settings.AutoEntryProductClass = true;
    for (const char* kind : {"グループ名", "商品区分"})
        for (int slot = 1; slot <= 5; ++slot)
            ASSERT_TRUE(t->DataDb.exec(
                QStringLiteral("INSERT INTO \"コードマスタ\" (\"kcode\", \"code\") VALUES (?, ?)"),
                {QString::fromUtf8(kind), slot}));
    ASSERT_TRUE(t->DataDb.exec(
        QStringLiteral("INSERT INTO \"売伝備考\" (\"sname\", \"Cnt\") VALUES ('毎度あり', 1)")));
}

// A slip of 100 priced lines with long names: its rows, products and classes take many pages.
// It replaces the slip stored under its number, as a screen that read that slip back does.
slip::SalesSlip bigSlip(const QString& number) {
    auto s = makeSlip(number, kDay, QStringLiteral("09:00"), kYamada, {});
    s.readBackNumber = s.slipNumber();
    s.cmbグループ名 = QStringLiteral("東地区");
    s.cmb税処理 = QStringLiteral("請求書");
    s.txt備考 = QStringLiteral("毎度あり");
    s.txt住所1 = QStringLiteral("新しい住所");
    for (int i = 0; i < slip::SalesSlip::kLineCount; ++i) {
        slip::SlipLine& line = s.lines[i];
        line.商品名 = QStringLiteral("季節の詰め合わせ商品 第%1号 ").arg(i) + QString(40, u'品');
        line.商品区分 = QStringLiteral("区分%1").arg(i % 3);
        line.単価 = yen(100 + i);
        line.金額 = yen(100 + i);
    }
    return s;
}

// The data file's disk is full: the step says so and where, not that it merely failed.
QString noRoomText(core::Context& ctx, const QString& step) {
    return QStringLiteral(
               "%1 に空きが足りないため、%2できません。空きを作ってから、もう一度%2して"
               "ください。データは変更されていません。")
        .arg(QDir::toNativeSeparators(QDir::cleanPath(ctx.paths.DataFolder)), step);
}

void limitPages(core::Context& ctx, int room) {
    const int pages = ctx.DataDb.scalar(QStringLiteral("PRAGMA page_count"))->toInt();
    ASSERT_TRUE(ctx.DataDb.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages + room)));
}

}  // namespace

// A full disk at any point of a registration: SQLite may end the transaction by itself, and
// nothing of the step may stay, neither rows, masters, balances nor the slip-number counter.
TEST(StepFailure, a_registration_that_meets_a_full_disk_leaves_every_table_as_it_was) {
    TestContext t;
    auto& ctx = t.ctx();
    switchAutoEntryOn(t);
    auto old = makeSlip(QStringLiteral("40"), kDay, QStringLiteral("08:00"), kYamada, {{u"A", 1}});
    old.cmb税処理 = QStringLiteral("請求書");
    ASSERT_EQ(slip::Entry売上伝票(ctx, old), RegisterOutcome::Registered);
    for (int day = 1; day <= 20; ++day) {
        auto later = makeSlip(QString::number(40 + day), kDay.addDays(day), QStringLiteral("09:00"),
                              kYamada, {{u"B", 10 * day}});
        ASSERT_EQ(slip::Entry売上伝票(ctx, later), RegisterOutcome::Registered);
    }

    int failures = 0;
    for (int room = 0;; ++room) {
        ASSERT_LT(room, 300) << "never registered";
        limitPages(ctx, room);
        const QStringList before = dump(ctx);
        t.messages().shown.clear();
        auto s = bigSlip(QStringLiteral("40"));
        if (slip::Entry売上伝票(ctx, s) == RegisterOutcome::Registered) break;
        ++failures;
        EXPECT_EQ(dump(ctx), before) << "room for " << room << " pages";
        ASSERT_FALSE(t.messages().shown.isEmpty());
        EXPECT_EQ(t.messages().shown.last().text, noRoomText(ctx, QStringLiteral("登録")));
    }
    EXPECT_GE(failures, 3);
    EXPECT_EQ(dump(ctx).filter(QStringLiteral("季節の詰め合わせ")).size(), 200);
    EXPECT_TRUE(ledgerConsistent(ctx));
}

// The later balances grow from a few digits to ten when the slip that cancelled the opening
// balance goes, so the walk needs pages the disk does not have.
TEST(StepFailure, a_deletion_that_meets_a_full_disk_leaves_every_table_as_it_was) {
    TestContext t;
    auto& ctx = t.ctx();
    const Money big = yen(9000000000);
    insertRow(ctx, {.billName = kYamada,
                    .at = QDateTime(kDay, core::OpeningBalanceRowTime),
                    .slip = 0,
                    .kind = 0,
                    .amount = big,
                    .balance = big});
    auto cancel =
        makeSlip(QStringLiteral("50"), kDay, QStringLiteral("08:00"), kYamada, {{u"返品", 0}});
    cancel.lines[0].金額 = -big;
    ASSERT_EQ(slip::Entry売上伝票(ctx, cancel), RegisterOutcome::Registered);
    for (int i = 1; i <= 1500; ++i)
        insertRow(ctx, {.billName = kYamada,
                        .at = QDateTime(kDay.addDays(1), QTime(0, 0)).addSecs(i),
                        .slip = 0,
                        .kind = 0,
                        .amount = yen(1),
                        .balance = yen(i)});
    ASSERT_TRUE(ledgerConsistent(ctx));

    int failures = 0;
    for (int room = 0;; ++room) {
        ASSERT_LT(room, 300) << "never deleted";
        limitPages(ctx, room);
        const QStringList before = dump(ctx);
        t.messages().shown.clear();
        t.messages().answer(true);
        if (slip::DeleteSlip(ctx, cancel) == DeleteOutcome::Deleted) break;
        ++failures;
        EXPECT_EQ(dump(ctx), before) << "room for " << room << " pages";
        EXPECT_EQ(t.messages().shown.last().text, noRoomText(ctx, QStringLiteral("削除")));
    }
    EXPECT_GE(failures, 3);
    EXPECT_EQ(ledgerRows(ctx).last().balance, big + yen(1500));
    EXPECT_TRUE(ledgerConsistent(ctx));
}

// A code list write is passed over when it cannot be made; when its failure has ended the
// transaction, the registration stops there instead of writing on outside it.
TEST(StepFailure, a_passed_over_write_that_ends_the_transaction_stops_the_registration) {
    TestContext t;
    auto& ctx = t.ctx();
    switchAutoEntryOn(t);
    auto s = makeSlip(QStringLiteral("40"), kDay, QStringLiteral("08:00"), kYamada, {{u"A", 1}});
    ASSERT_EQ(slip::Entry売上伝票(ctx, s), RegisterOutcome::Registered);
    ASSERT_TRUE(ctx.DataDb.exec(
        QStringLiteral("CREATE TEMP TRIGGER lose BEFORE UPDATE ON \"コードマスタ\" BEGIN SELECT "
                       "RAISE(ROLLBACK, 'lost'); END")));
    const QStringList before = dump(ctx);

    for (const char16_t* group : {u"東地区", u""}) {
        SCOPED_TRACE(QString::fromUtf16(group).toStdString());
        auto again = bigSlip(QStringLiteral("40"));
        again.cmbグループ名 = QString::fromUtf16(group);  // empty: only the product classes
        EXPECT_EQ(slip::Entry売上伝票(ctx, again), RegisterOutcome::Failed);
        EXPECT_EQ(dump(ctx), before);
    }
    EXPECT_TRUE(ledgerConsistent(ctx));
}
