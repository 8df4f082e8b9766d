#include <gtest/gtest.h>

#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>

#include "core/counters.h"
#include "core/ledgerdefs.h"
#include "core/messages/showmsg.h"
#include "formsetup.h"
#include "invoicelistfixture.h"
#include "invoicing/batchinvoices.h"
#include "invoicing/batchtotalinvoices.h"
#include "ledger/ledgerwalk.h"
#include "platform/report/pdfwriter.h"
#include "platform/report/qtprinttarget.h"
#include "slip/salesslip.h"
#include "slip/slipregistration.h"
#include "slip/sliptotals.h"
#include "support/ledgercheck.h"
#include "support/printcheck.h"
#include "support/printerdialog.h"
#include "support/privatecups.h"

using namespace rivo;
using test::yen;

namespace {

struct Line {
    const char* product;
    const char* qty;
    qint64 price;
    qint64 amount;
    const char* unit = "個";
};

// Three ticked billing targets of one closing day, registered as the operator would: 山田商店
// twice (its own group and the branch group, each a billing target of its own) and 佐藤. The
// shop's own group has an opening balance before and one inside the period, an outer-tax and an
// inner-tax slip and a payment with a discount; the branch has its tax on the invoice; 佐藤 has
// a name too long for its box, a unit longer than the form's and a tax-exempt line. 鈴木 is
// listed but left unticked.
class BatchPapers : public ::testing::Test, public test::InvoiceListFixture {
protected:
    void SetUp() override {
        t->settings.AutoEntryCustomer = true;  // the slips write the customers
        t->settings.DecimalUseSetting = "数量";
        opening("山田商店", QDate(2005, 9, 30), 10000);
        opening("山田商店", QDate(2005, 10, 25), 700);
        post("101", {2005, 10, 26}, "山田商店", "", "外税", "伝票",
             {{"みかん", "2.5", 1200, 3000, "箱"}, {"りんご", "12", 150, 1800}});
        post("102", {2005, 11, 2}, "山田商店", "", "内税", "伝票", {{"緑茶", "3", 105, 315, "本"}});
        payment("山田商店", 21, 3000);
        payment("山田商店", 23, 500);
        post("103", {2005, 11, 5}, "山田商店", "支店", "外税", "請求書",
             {{"米", "1", 5000, 5000, "袋"}});
        post("104", {2005, 11, 8}, "佐藤", "", "外税", "伝票",
             {{"北海道産じゃがいも男爵いも Lサイズ 業務用 十キログラム詰め", "1", 2400, 2400,
               "ケース"},
              {"配送料", "1", 300, 300, "回"}},
             true);
        post("105", {2005, 11, 9}, "鈴木", "", "外税", "伝票", {{"塩", "1", 100, 100}});

        ASSERT_TRUE(invoicing::Calc請求書(t.ctx(), QDate(2005, 11, 20), 20));
        ASSERT_TRUE(invoicing::OnOff請求一覧(t.ctx(), true));
        ASSERT_TRUE(t->WorkDb.exec("UPDATE \"w請求一覧\" SET \"prn\" = 0 WHERE \"請求先名\" = ?",
                                   {QStringLiteral("鈴木")}));

        panel.dt請求書印刷日 = QDate(2005, 11, 21);
        panel.nm印刷部数 = 1;
        panel.receipt = {"お品代として", Money(), QDate(2005, 11, 25)};
        setForm("B650", {{"領収書番号印刷", true}});
        core::ReceiptNoCounter(t.ctx(), core::CounterOp::Set, "120");
    }

    void opening(const QString& name, QDate day, qint64 amount) {
        test::insertRow(t.ctx(), {.billName = name,
                                  .at = QDateTime(day, core::OpeningBalanceRowTime),
                                  .slip = 0,
                                  .kind = 0,
                                  .amount = yen(amount)});
        ASSERT_TRUE(ledger::Calc残高(t.ctx(), name, "", test::on(1990, 1, 1)));
    }
    void payment(const QString& name, int kind, qint64 paid) {
        test::insertRow(t.ctx(), {.billName = name,
                                  .at = test::on(2005, 11, 10, 23, 59, 59),
                                  .slip = 9999999,
                                  .kind = kind,
                                  .line = kind == 23 ? 1 : 0,
                                  .paid = yen(paid),
                                  .product = kind == 23 ? "値引" : "入金"});
        ASSERT_TRUE(ledger::Calc残高(t.ctx(), name, "", test::on(1990, 1, 1)));
    }
    void post(const QString& number, QDate day, const QString& name, const QString& group,
              const QString& tax, const QString& timing, const QList<Line>& lines,
              bool exemptLast = false) {
        slip::SalesSlip s;
        s.txt伝票番号 = number;
        s.txt日付 = day;
        s.txtTime = "10:00:00";
        s.cmb顧客名 = name;
        s.cmbグループ名 = group;
        s.cmb敬称 = "様";
        s.txtふりがな = name == "佐藤" ? "さとう" : name == "鈴木" ? "すずき" : "やまだしょうてん";
        s.txt郵便番号 = "1500001";
        s.txt住所1 = name + "の住所 渋谷区神宮前1-2-3";
        s.txt住所2 = group.isEmpty() ? QString() : group + "ビル2F";
        s.txt電話番号 = "03-5555-6666";
        s.txt締日 = "20";
        s.cmb税区分 = tax;
        s.cmb税処理 = timing;
        s.cmb税端数 = "切り捨て";
        for (int i = 0; i < lines.size(); ++i) {
            slip::SlipLine& l = s.lines[i];
            l.商品名 = lines[i].product;
            l.数量 = Money::parse(lines[i].qty);
            l.単価 = yen(lines[i].price);
            l.金額 = yen(lines[i].amount);
            l.単位 = lines[i].unit;
            l.非課税 = exemptLast && i == lines.size() - 1;
        }
        slip::Calc明細(t.ctx(), s);
        ASSERT_EQ(slip::Entry売上伝票(t.ctx(), s), slip::RegisterOutcome::Registered);
    }

    // The paper's batch, each invoice's pages after the other's in one document.
    report::Document batch(const QString& paper) {
        target.printed.clear();
        target.dialogsShown = 0;
        progress.clear();
        const invoicing::BatchProgress told = [this](int done, int total) {
            progress << QString::number(done) + "/" + QString::number(total);
        };
        report::Document all;
        if (paper == "B-810") {
            invoicing::Prn一括合計請求書(run, panel, invoicing::TickedTargets(t.ctx()), told);
        } else {
            panel.cmb請求明細用紙 = paper;
            invoicing::Prn一括請求書(run, panel, invoicing::TickedTargets(t.ctx()), {}, told);
        }
        for (const report::Document& d : target.printed) {
            all.setup = d.setup;
            for (const report::Page& p : d.pages()) all.addPage() = p;
        }
        return all;
    }
    QStringList progress;  // how far the last batch said it was, target by target
};

// Each paper's documents against their golden dump, the amount billed of every invoice against
// the balance the list shows, and the PDF read back. RIVO_KEEP_PDF keeps the PDFs for a look.
TEST_F(BatchPapers, three_ticked_targets_on_every_paper) {
    ASSERT_EQ(invoicing::TickedTargets(t.ctx()).size(), 3);
    QStringList listed;
    for (const QStringList& r : rows("w請求一覧", {"prn", "残高"}))
        if (r[0] == "1") listed << QLocale(QLocale::English).toString(r[1].toLongLong());
    ASSERT_EQ(listed, (QStringList{"2,820", "12,555", "5,250"}));
    QTemporaryDir dir;
    if (qEnvironmentVariableIsSet("RIVO_KEEP_PDF")) dir.setAutoRemove(false);
    const struct {
        const char* paper;
        const char* golden;
        int documents;
    } papers[] = {{"B-610", "batch_610", 3}, {"B-620", "batch_620", 3}, {"B-630", "batch_630", 3},
                  {"B-640", "batch_640", 3}, {"B-650", "batch_650", 3}, {"A4白紙", "batch_ba4", 3},
                  {"B-810", "batch_810", 1}};
    for (const auto& p : papers) {
        SCOPED_TRACE(p.paper);
        const report::Document doc = batch(p.paper);
        EXPECT_EQ(target.printed.size(), p.documents);
        EXPECT_EQ(target.dialogsShown, 1) << "one printer dialog a run";
        EXPECT_EQ(progress, (QStringList{"1/3", "2/3", "3/3"})) << "how far the run is";
        test::expectGolden(QString(p.golden) + ".txt", doc.dump());
        QStringList billed;
        for (const report::Page& page : doc.pages())
            for (const char* field : {"txt合計金額", "txt残高計"})
                for (const report::DrawItem& item : page.itemsOf(field)) billed << item.text;
        EXPECT_EQ(billed, listed);

        const QString pdf = dir.path() + "/" + p.golden + ".pdf";
        ASSERT_TRUE(report::writePdf(doc, pdf));
        QProcess text;
        text.start("pdftotext", {"-layout", pdf, "-"});
        text.waitForFinished();
        const QString read = QString::fromUtf8(text.readAllStandardOutput());
        for (const char* name : {"佐藤", "山田商店"}) EXPECT_TRUE(read.contains(name)) << name;
        EXPECT_FALSE(read.contains("鈴木")) << "the unticked target";
    }
    EXPECT_EQ(core::ReceiptNoCounter(t.ctx(), core::CounterOp::Get), "124")
        << "three B650 numbers from 121";
    if (qEnvironmentVariableIsSet("RIVO_KEEP_PDF")) qInfo("kept %s", qPrintable(dir.path()));
    EXPECT_TRUE(test::ledgerConsistent(t.ctx()));
}

// The B-650 batch through a CUPS queue of the test's own: while it rejects jobs the run ends at
// its first invoice, naming the queue and its reason, and uses up no receipt number; taking
// jobs, every invoice reaches it and uses up its number.
TEST_F(BatchPapers, a_queue_that_rejects_jobs_ends_the_batch_and_uses_no_receipt_number) {
    RIVO_PRIVATE_CUPS(cups);
    report::QtPrintTarget queueTarget;
    const ledgerlist::PrintRun queueRun{t.ctx(), context, queueTarget};
    panel.cmb請求明細用紙 = "B-650";
    const auto printBatch = [&](const test::PrinterDialogAnswer& answer) {
        progress.clear();
        test::answerPrinterDialog(answer);
        invoicing::Prn一括請求書(
            queueRun, panel, invoicing::TickedTargets(t.ctx()), {}, [this](int done, int total) {
                progress << QString::number(done) + "/" + QString::number(total);
            });
    };
    ASSERT_TRUE(cups.reject("用紙切れのため停止中"));
    t.messages().shown.clear();
    printBatch({});
    ASSERT_EQ(t.messages().shown.size(), 1);
    EXPECT_EQ(t.messages().shown[0].text,
              core::PrintRefusedText(cups.queue(), report::PrintRefusal::NotAccepting,
                                     "用紙切れのため停止中"));
    EXPECT_EQ(progress, QStringList{"1/3"}) << "the run ends at the refused job";
    EXPECT_EQ(core::ReceiptNoCounter(t.ctx(), core::CounterOp::Get), "121");
    EXPECT_TRUE(cups.jobs().isEmpty());

    // Taking jobs, with two copies chosen in the printer dialog: every invoice's job
    // gets them, not only the first.
    ASSERT_TRUE(cups.accept());
    printBatch(test::PrinterDialogAnswer{.copies = 2});
    EXPECT_EQ(t.messages().shown.size(), 1) << "nothing more to tell";
    const QStringList jobs = cups.waitForJobs(3);
    ASSERT_EQ(jobs.size(), 3);
    for (const QString& job : jobs) {
        const QString options = test::PrivateCups::optionsOf(job);
        EXPECT_TRUE(options.startsWith("copies=2 ")) << options.toStdString();
        EXPECT_TRUE(options.contains(" Collate ")) << options.toStdString();
    }
    EXPECT_EQ(core::ReceiptNoCounter(t.ctx(), core::CounterOp::Get), "124");
    EXPECT_TRUE(test::ledgerConsistent(t.ctx()));
}

// The invoice list's batch with a company whose address and three banks fill their blocks:
// every paper prints fit to hand out, all three banks on every page.
TEST_F(BatchPapers, every_batch_paper_prints_a_long_company_fit_to_hand_out) {
    test::FillLongCompany(t->settings);
    const QSizeF halfA4(11905.5, 8418.9);
    for (const QString paper : {"B-610", "B-620", "B-630", "B-640", "B-650", "A4白紙", "B-810"}) {
        SCOPED_TRACE(paper.toStdString());
        const report::Document doc = batch(paper);
        test::expectFitToHandOut(doc, paper == "B-640" ? halfA4 : test::a4Portrait(),
                                 "batch_" + paper);
        test::expectEveryBankPrinted(doc, t->settings, "batch_" + paper);
    }
    EXPECT_TRUE(test::ledgerConsistent(t.ctx()));
}

}  // namespace
