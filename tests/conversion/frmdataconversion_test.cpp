/*
 * Drives the data conversion form through its real buttons inside an application shell and checks
 * what the operator sees and what the data file holds. The form is reached from the 保守 window,
 * source files are built in temporary folders, and folder choices and messages go through the
 * doubles of the test context. The builder of a source file has to be destroyed before the run
 * reads that file.
 */
#include "conversion/ui/frmdataconversion.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "core/context.h"
#include "core/ui/appshell.h"
#include "lookup/common/lookups.h"
#include "maintenance/ui/hosyu.h"
#include "platform/db/query.h"
#include "platform/widgets/busypanel.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/tabcontrol.h"
#include "settings/ui/hintwindow.h"
#include "support/ledgercheck.h"
#include "support/legacyfilebuilder.h"
#include "support/nolookups.h"
#include "support/recordinginputmethod.h"
#include "support/testcontext.h"

namespace rivo::conversion {
namespace {

const QString kName = QStringLiteral("Frmデータ変換");

class FrmDataConversionTest : public ::testing::Test {
protected:
    void SetUp() override {
        shell.addScreen(QString::fromUtf16(maintenance::kHosyuName),
                        [this](core::AppShell& s) { return new maintenance::Hosyu(s, lookups); });
        shell.addScreen(kName, [](core::AppShell& s) { return new FrmDataConversion(s); });
        shell.addScreen(QString::fromUtf16(core::kHintName),
                        [](core::AppShell& s) { return new settings::HintWindow(s); });
    }
    // Closed windows are deleted only when their deferred delete is delivered. Forcing it here
    // destroys them while the shell, the lookups and the test context they were built on still
    // exist.
    void TearDown() override {
        shell.windows.closeAllExcept(nullptr);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Opened as the operator does: 保守, its last page, データ変換.
    FrmDataConversion* openFromHosyu() {
        // The page has to be opened and the button clicked in this order to follow the operator's
        // path. The form is then looked up by name among the shell's windows, so the result is
        // null if the click opened nothing.
        auto* hosyu = static_cast<maintenance::Hosyu*>(
            shell.showScreen(QString::fromUtf16(maintenance::kHosyuName), false));
        hosyu->SSTab1->setCurrentIndex(3);
        hosyu->cmdデータ変換->click();
        return qobject_cast<FrmDataConversion*>(shell.windows.find(kName));
    }
    // The previous version's file in `folder`, holding the customer 山田; complete once the
    // builder is gone.
    static std::unique_ptr<test::LegacyFileBuilder> customerFile(const QTemporaryDir& folder) {
        auto old = std::make_unique<test::LegacyFileBuilder>(
            folder.filePath(QStringLiteral("RivoData.mdb")),
            test::LegacyFileBuilder::Schema::PreviousVersion);
        old->row(QStringLiteral("顧客マスタ"),
                 {QStringLiteral("名称"), QStringLiteral("グループ名")},
                 {QStringLiteral("山田"), QStringLiteral("")});
        return old;
    }
    // Gives the texts of all messages shown so far, not just the newest; a test that checks a
    // second run clears the list in between.
    QStringList told() {
        QStringList texts;
        for (const core::Message& m : t.messages().shown) texts.append(m.text);
        return texts;
    }

    test::TestContext t;
    test::RecordingInputMethod ime;
    core::AppShell shell{t.ctx(), ime};
    test::NoLookups lookups;
};

TEST_F(FrmDataConversionTest, opens_beside_hosyu_once_and_offers_the_default_folder_at_each_load) {
    FrmDataConversion* w = openFromHosyu();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("データ変換"));
    // At 15 twips to the pixel, 7050 / 15 = 470 and 4830 / 15 = 322.
    EXPECT_EQ(w->size(), QSize(470, 322));  // 7050 × 4830 twips
    EXPECT_EQ(w->Label1->text(), QStringLiteral("フリー版からVanto版へのデータ変換"));
    EXPECT_EQ(w->txtDataPath->text(), QStringLiteral("c:\\HanbaiRivo\\data"));
    EXPECT_TRUE(w->Lbl説明->text().isEmpty());
    EXPECT_EQ(w->cmd実行->text(), QStringLiteral("実　行"));
    EXPECT_EQ(w->cmd閉じる->toolTip(), QStringLiteral("データ変換フォームを閉じます。"));
    // The form opens beside 保守: nothing is put on the form stack and 保守 stays visible.
    EXPECT_TRUE(shell.formStack.isEmpty());
    EXPECT_TRUE(shell.windows.find(QStringLiteral("Hosyu"))->isVisible());

    w->txtDataPath->setText(QStringLiteral("d:\\typed"));
    EXPECT_EQ(openFromHosyu(), w);  // brought forward, not loaded again
    EXPECT_EQ(w->txtDataPath->text(), QStringLiteral("d:\\typed"));
    w->cmd閉じる->click();
    // Until the deferred delete is delivered the closed form still exists. Once it is gone, the
    // next opening loads a new form with the default folder in place of d:\typed.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(openFromHosyu()->txtDataPath->text(), QStringLiteral("c:\\HanbaiRivo\\data"));
}

TEST_F(FrmDataConversionTest, browsing_fills_or_empties_the_box_and_a_missing_file_is_told_alone) {
    FrmDataConversion* w = openFromHosyu();
    // Just one folder is queued. The first click uses it up, so the second gets none and must
    // empty the box instead of keeping /srv/free.
    t.dialogs().folders.enqueue(QStringLiteral("/srv/free"));
    w->cmdCnv参照->click();
    EXPECT_EQ(w->txtDataPath->text(), QStringLiteral("/srv/free"));
    w->cmdCnv参照->click();  // cancelled
    EXPECT_TRUE(w->txtDataPath->text().isEmpty());
    w->cmd実行->click();
    // An empty box looks in the root folder, and says so.
    EXPECT_EQ(told(), QStringList{QStringLiteral("Access97のデータは見つかりませんでした。\n"
                                                 "探したファイル: /RivoData.mdb")});
    EXPECT_TRUE(w->Lbl説明->text().isEmpty());
}

TEST_F(FrmDataConversionTest, a_run_takes_the_file_over_reports_and_empties_the_progress_line) {
    QTemporaryDir folder;
    // The returned builder is not kept, so it is destroyed at the end of this statement and the
    // file is complete before the run.
    customerFile(folder);
    FrmDataConversion* w = openFromHosyu();
    w->txtDataPath->setText(folder.path());
    w->cmd実行->click();
    // The source holds 顧客マスタ alone. The six other tables are listed as not found, yet the run ends
    // normally and the customer is taken over.
    EXPECT_EQ(told(),
              QStringList{QStringLiteral(
                  "コンバートが終了しました\n次の表は見つかりませんでした。\n・自社情報\n"
                  "・商品マスタ\n・コードマスタ\n・顧客元帳ヘッダ\n・顧客元帳\n・売伝備考")});
    EXPECT_TRUE(w->Lbl説明->text().isEmpty());
    EXPECT_EQ(t->DataDb.scalar(QStringLiteral("SELECT COUNT(*) FROM \"顧客マスタ\"")), 1);
}

// A run keeps the windows alive: a timer ticks all along and the busy panel tells the table and
// its rows. Cancelled part-way through the ledger, after the customers and headers were
// written, the run leaves the data file as it was; run again to its end it takes every row.
TEST_F(FrmDataConversionTest,
       a_run_keeps_the_windows_alive_and_a_cancel_leaves_the_data_as_it_was) {
    QTemporaryDir folder;
    {
        // The block ends the builder's life, which completes the file before the form reads it.
        const auto file = customerFile(folder);
        test::LegacyFileBuilder& old = *file;
        old.row(QStringLiteral("顧客元帳ヘッダ"),
                {QStringLiteral("伝票番号"), QStringLiteral("名称")}, {5, QStringLiteral("山田")});
        // The raw INSERT below bypasses the builder's row(), so the table has to be created first.
        old.table(QStringLiteral("顧客元帳"));
        // Three batches of the reader: one line of slip 5 and its balance per row.
        ASSERT_TRUE(old.db().exec(QStringLiteral(
            "INSERT INTO \"顧客元帳\" (\"請求先名\", \"請求先グループ名\", \"日付\", "
            "\"伝票番号\", \"伝票区分\", \"行番号\", \"金額\", \"残高\") WITH RECURSIVE "
            "n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000) "
            "SELECT '山田', '', '2003-04-01 00:00:00', 5, 1, i, 1, i FROM n")));
    }
    // Takes every column of four tables in storage order, so that a row changed, added or moved by
    // the cancelled run would show up in the comparison.
    const auto stored = [this] {
        QList<QVariantList> all;
        for (const char* table : {"自社情報", "顧客マスタ", "顧客元帳ヘッダ", "顧客元帳"}) {
            db::Query q = t->DataDb.query(u"SELECT * FROM \"" + QString::fromUtf8(table) +
                                          u"\" ORDER BY rowid");
            while (q.next()) {
                QVariantList row;
                for (int i = 0; i < q.fieldCount(); ++i) row.append(q.value(i));
                all.append(row);
            }
        }
        return all;
    };
    const auto before = stored();
    FrmDataConversion* w = openFromHosyu();
    w->txtDataPath->setText(folder.path());

    QStringList seen;  // the panel's text at each tick while it shows
    bool cancelInLedger = true;
    QTimer tick;
    // With interval 0 the timer fires each time events are processed. The click on cmd実行 returns
    // after the run has ended, so ticks that see the panel come from events handled during the
    // run.
    tick.setInterval(0);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        if (!w->CnRunMsg->isVisible()) return;
        seen.append(w->CnRunMsg->text());
        // Cancels after the first batch of the ledger. With batches of 4,096 the 10,000 rows are
        // told at 4,096, 8,192 and 10,000, the last batch holding 1,808; after the cancel 8,192
        // must never appear.
        if (cancelInLedger && seen.last() == QStringLiteral("顧客元帳　4,096 行"))
            w->CnRunMsg->cancelButton()->click();
    });
    tick.start();
    w->cmd実行->click();
    EXPECT_EQ(
        told(),
        QStringList{QStringLiteral("コンバートを中止しました。データは変更されていません。")});
    // The customer was already written when the cancel came, so the unchanged tables below show
    // that earlier steps are undone too.
    EXPECT_TRUE(seen.contains(QStringLiteral("顧客マスタ　1 行")));
    EXPECT_FALSE(seen.contains(QStringLiteral("顧客元帳　8,192 行")));
    EXPECT_EQ(stored(), before);
    EXPECT_FALSE(w->CnRunMsg->isVisible());

    // The message of the cancelled run is still listed; without clearing it the size check below
    // would find two.
    t.messages().shown.clear();
    seen.clear();
    cancelInLedger = false;
    w->cmd実行->click();
    ASSERT_EQ(told().size(), 1);
    EXPECT_TRUE(told().first().startsWith(QStringLiteral("コンバートが終了しました")));
    for (const QString& text :
         {QStringLiteral("顧客元帳　4,096 行"), QStringLiteral("顧客元帳　8,192 行"),
          QStringLiteral("顧客元帳　10,000 行")})
        EXPECT_TRUE(seen.contains(text)) << text.toStdString();
    EXPECT_EQ(t->DataDb.scalar(QStringLiteral("SELECT COUNT(*) FROM \"顧客元帳\"")), 10000);
    // Each source row has amount 1 and balance i, so row 3 carries 1 + 1 + 1 = 3 and the balances
    // already agree with a running sum.
    EXPECT_TRUE(test::ledgerConsistent(t.ctx()));
}

TEST_F(FrmDataConversionTest, the_hint_button_opens_the_shipped_hint_of_the_dialog) {
    FrmDataConversion* w = openFromHosyu();
    w->cmdHint->click();
    EXPECT_TRUE(shell.windows.isLoaded(QString::fromUtf16(core::kHintName)));
    // The button hands the shell the form's name, the control's name and the window title; the
    // first two are also the key of the hint's row in OrmHint.
    EXPECT_EQ(shell.hint.HintFormName, kName);
    EXPECT_EQ(shell.hint.HintCtlName, QStringLiteral("cmdHint"));
    EXPECT_EQ(shell.hint.HintFormTitle, QStringLiteral("データ変換"));
    const auto text = t->DataDb.scalar(
        QStringLiteral("SELECT \"Contents\" FROM \"OrmHint\" WHERE \"FormName\" = ? AND "
                       "\"CtlName\" = 'cmdHint'"),
        {kName});
    // Stops the test when the row is missing, as the next line dereferences the optional.
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->toString().contains(QStringLiteral("RivoData.mdb")));
}

}  // namespace
}  // namespace rivo::conversion
