// An entry screen filled before the work file was made again (the file lost under the running
// program, made again when another screen opens) posts and deletes nothing from what it shows.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFile>

#include "app/programscreens.h"
#include "calendar/ui/calinput.h"
#include "calendar/ui/calinputregisterpanel.h"
#include "core/context.h"
#include "core/messages/rowsread.h"
#include "core/messages/showmsg.h"
#include "core/ui/appshell.h"
#include "core/ui/registerchoicepanel.h"
#include "layouts/frame/printcontext.h"
#include "maintenance/ui/hosyu.h"
#include "masters/ui/codemaster.h"
#include "masters/ui/customerdetailpanel.h"
#include "masters/ui/kokyaku.h"
#include "masters/ui/syohin.h"
#include "payments/paymentline.h"
#include "payments/paymentlinetable.h"
#include "payments/ui/nden.h"
#include "platform/db/query.h"
#include "platform/grid/datagrid.h"
#include "platform/report/recordingprinttarget.h"
#include "platform/widgets/datebox.h"
#include "platform/widgets/textbox.h"
#include "slip/salesslip.h"
#include "slip/slipregistration.h"
#include "slip/ui/uden.h"
#include "slip/ui/udenregisterpanel.h"
#include "slip/ui/udenui.h"
#include "support/fixedfontfaces.h"
#include "support/ledgercheck.h"
#include "support/nolookups.h"
#include "support/recordinginputmethod.h"
#include "support/testcontext.h"

namespace rivo {
namespace {

const QDate kDay(2005, 6, 10);

QString u(const char* text) { return QString::fromUtf8(text); }

// What befalls the work file while the program has it open.
struct Loss {
    const char* name;
    void (*befall)(const QString& path);
};

void deleteFile(const QString& path) {
    for (const char* suffix : {"", "-wal", "-shm"}) QFile::remove(path + QLatin1String(suffix));
}

void truncateFile(const QString& path) { QFile::resize(path, 0); }

// Every byte of the file and its journals overwritten, as a failing disk might leave them.
void overwriteFile(const QString& path) {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        QFile f(path + QLatin1String(suffix));
        if (!f.open(QIODevice::ReadWrite)) continue;
        const qint64 size = f.size();
        f.write(QByteArray(size, 'z'));
    }
}

const Loss kLosses[] = {
    {"deleted", &deleteFile}, {"truncated", &truncateFile}, {"garbage", &overwriteFile}};

enum class Step { Register, Delete };

class RemadeUnderScreen;

// One entry screen: how it is filled with stored rows, and its register and delete steps as
// the operator starts them. `opener` is another screen whose opening makes the work file again.
struct Screen {
    const char* name;
    const char* opener;
    void (*fill)(RemadeUnderScreen& f, QWidget* screen);
    void (*registerStep)(RemadeUnderScreen& f, QWidget* screen);
    void (*deleteStep)(RemadeUnderScreen& f, QWidget* screen);
    // Its registration takes boxes, not rows of the work file: it stores what is shown.
    bool registersBoxes = false;
};

struct Case {
    Screen screen;
    Loss loss;
    Step step;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.screen.name << ' ' << c.loss.name
        << (c.step == Step::Register ? " register" : " delete");
}

class RemadeUnderScreen : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        t->settings.EraDisplaySetting = u("西暦");
        t.setNow(QDateTime(kDay, QTime(10, 0)));
        shell.printTarget = &printer;
        shell.printContext = &print;
        app::AddProgramScreens(shell, lookups, fonts);
        storeShop();
    }
    void TearDown() override {
        shell.windows.closeAllExcept(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // One customer with a sale, products, units: something for every screen to show.
    void storeShop() {
        core::Context& ctx = t.ctx();
        ASSERT_TRUE(ctx.DataDb.exec(
            u("INSERT INTO \"顧客マスタ\" (\"名称\", \"グループ名\", \"請求先名\", "
              "\"請求先グループ名\", \"ふりがな\") VALUES ('田中', '', '田中', '', 'たなか'), "
              "('山田', '', '山田', '', 'やまだ')")));
        ASSERT_TRUE(
            ctx.DataDb.exec(u("INSERT INTO \"商品マスタ\" (\"名称\", \"ふりがな\") "
                              "VALUES ('牛乳', 'ぎゅうにゅう'), ('パン', 'ぱん')")));
        ASSERT_TRUE(
            ctx.DataDb.exec(u("INSERT INTO \"コードマスタ\" (\"kcode\", \"code\", "
                              "\"sname\") VALUES ('単位', '01', '本'), ('単位', '02', "
                              "'個')")));
        slip::SalesSlip s;
        s.txt伝票番号 = u("1203");
        s.txt日付 = kDay;
        s.txtTime = u("09:00:00");
        s.cmb顧客名 = u("田中");
        s.cmb税区分 = u("外税");
        s.cmb税処理 = u("伝票");
        s.cmb税端数 = u("切り捨て");
        s.lines[0].商品名 = u("牛乳");
        s.lines[0].金額 = Money::fromYen(1000);
        ASSERT_EQ(slip::Entry売上伝票(ctx, s), slip::RegisterOutcome::Registered);
    }

public:
    // Every stored row of the data file, table by table, a line each.
    std::string stored() {
        QStringList rows;
        db::Database& data = t->DataDb;
        for (const QString& table : data.tables()) {
            db::Query q = data.query(u("SELECT * FROM \"%1\" ORDER BY rowid").arg(table));
            while (q.next()) {
                QStringList values;
                for (int i = 0; i < q.fieldCount(); ++i) values << q.value(i).toString();
                rows << table + u": " + values.join(u'|');
            }
            EXPECT_TRUE(q.ok()) << table.toStdString();
        }
        return rows.join(u'\n').toStdString();
    }
    std::string shownTexts() {
        QStringList texts;
        for (const core::Message& m : t.messages().shown) texts << m.text;
        return texts.join(u'\n').toStdString();
    }
    void yes() { t.messages().answer(true); }

    test::TestContext t;
    test::RecordingInputMethod ime;
    core::AppShell shell{t.ctx(), ime};
    test::NoLookups lookups;
    test::FixedFontFaces fonts{{u("IPAGothic")}};
    report::RecordingPrintTarget printer;
    layouts::PrintContext print;
};

template <class W>
W& as(QWidget* w) {
    return *qobject_cast<W*>(w);
}

payments::PaymentLine paymentOf(const QString& customer, qint64 yen) {
    payments::PaymentLine line;
    line.名称 = line.請求先名 = customer;
    line.グループ名 = line.請求先グループ名 = u("");
    line.入金額 = Money::fromYen(yen);
    line.金種 = u("現金");
    return line;
}

// The payment slip: the day's stored payment of 田中 read back.
const Screen kPaymentSlip{
    "Nden", "Kokyaku",
    [](RemadeUnderScreen& f, QWidget* w) {
        auto& s = as<payments::Nden>(w);
        ASSERT_TRUE(payments::WritePaymentLines(f.t->WorkDb, {paymentOf(u("田中"), 700)}));
        s.txt日付->setValue(kDay);
        f.yes();
        s.cmd登録_Click();
        s.txt日付->setValue(kDay);
        s.Read入金伝票();
        ASSERT_EQ(s.Grid入金->rowCount(), 1);
    },
    [](RemadeUnderScreen& f, QWidget* w) {
        // A line the operator adds to what the screen shows, where the file made again kept
        // the screen's table (one written over keeps none).
        (void)payments::WritePaymentLines(f.t->WorkDb, {paymentOf(u("山田"), 1000)});
        f.yes();
        as<payments::Nden>(w).cmd登録_Click();
    },
    [](RemadeUnderScreen& f, QWidget* w) {
        f.yes();
        as<payments::Nden>(w).cmd削除_Click();
    }};

// The opening balances: 田中's registered balance on the page.
const Screen kOpeningBalances{
    "Hosyu", "Kokyaku",
    [](RemadeUnderScreen& f, QWidget* w) {
        auto& s = as<maintenance::Hosyu>(w);
        ASSERT_TRUE(f.t->WorkDb.exec(u("INSERT INTO \"w売上期首\" (\"請求先名\", \"グループ名\", "
                                       "\"残高\") VALUES (?, ?, ?)"),
                                     {u("田中"), u(""), Money::fromYen(1000).toVariant()}));
        s.txt日付->setValue(kDay.addMonths(-1));
        f.yes();
        s.cmd登録_Click();
        s.Read売上期首();
        ASSERT_EQ(s.Grid明細->rowCount(), 1);
    },
    [](RemadeUnderScreen& f, QWidget* w) {
        // A line the operator adds on the page.
        ASSERT_TRUE(f.t->WorkDb.exec(u("INSERT INTO \"w売上期首\" (\"請求先名\", \"グループ名\", "
                                       "\"残高\") VALUES (?, ?, ?)"),
                                     {u("山田"), u(""), Money::fromYen(300).toVariant()}));
        f.yes();
        as<maintenance::Hosyu>(w).cmd登録_Click();
    },
    [](RemadeUnderScreen& f, QWidget* w) {
        auto& s = as<maintenance::Hosyu>(w);
        ASSERT_TRUE(f.t->WorkDb.exec(u("UPDATE \"w売上期首\" SET \"チェック\" = 1")));
        f.yes();
        s.cmd削除_Click();
    }};

// The sales slip: slip 1203 read back.
const Screen kSalesSlip{
    "Uden", "Kokyaku",
    [](RemadeUnderScreen&, QWidget* w) {
        auto& s = as<slip::Uden>(w);
        s.ui().txt伝票番号->setText(u("1203"));
        s.Read売上伝票();
        ASSERT_EQ(s.slipFromScreen().lines.first().商品名, u("牛乳"));
    },
    [](RemadeUnderScreen& f, QWidget* w) {
        f.yes();
        as<slip::Uden>(w).registerPanel().cmd登録サブ_Click(core::RegisterChoicePanel::Register);
    },
    [](RemadeUnderScreen& f, QWidget* w) {
        f.yes();
        as<slip::Uden>(w).DeleteUden();
    }};

// The calendar: a new slip for 田中 being typed.
const Screen kCalendar{"CalInput", "Kokyaku", [](RemadeUnderScreen&, QWidget*) {},
                       [](RemadeUnderScreen& f, QWidget* w) {
                           f.yes();
                           as<calendar::CalInput>(w).registerPanel().cmd登録サブ_Click(
                               core::RegisterChoicePanel::Register);
                       },
                       [](RemadeUnderScreen& f, QWidget* w) {
                           f.yes();
                           as<calendar::CalInput>(w).registerPanel().DeleteCalDen();
                       }};

// The code table: the units read, one of them marked.
const Screen kCodeTable{
    "CodeMaster", "Kokyaku",
    [](RemadeUnderScreen& f, QWidget* w) {
        auto& s = as<masters::CodeMaster>(w);
        s.Readコードマスタ();
        ASSERT_TRUE(f.t->WorkDb.exec(
            u("UPDATE \"wコードマスタ\" SET \"チェック\" = 1 WHERE \"code\" = '01'")));
    },
    [](RemadeUnderScreen& f, QWidget* w) {
        f.yes();
        as<masters::CodeMaster>(w).Entryコードマスタ(true);
    },
    [](RemadeUnderScreen& f, QWidget* w) {
        f.yes();
        as<masters::CodeMaster>(w).Deleteコードマスタ();
    }};

// The product list: the products read, the first one current.
const Screen kProductList{"syohin", "Kokyaku",
                          [](RemadeUnderScreen&, QWidget* w) {
                              auto& s = as<masters::Syohin>(w);
                              ASSERT_EQ(s.Grid商品マスタ->rowCount(), 2);
                              s.Grid商品マスタ->setRow(0);
                          },
                          [](RemadeUnderScreen& f, QWidget* w) {
                              f.yes();
                              as<masters::Syohin>(w).cmd登録_Click();
                          },
                          [](RemadeUnderScreen& f, QWidget* w) {
                              f.yes();
                              as<masters::Syohin>(w).cmd削除_Click();
                          }};

// The customer screen: 山田 (stored once from the panel, so that the panel shows what is
// stored) ticked in the list and shown in the detail panel.
const Screen kCustomerDetail{
    "Kokyaku",
    "Uden",
    [](RemadeUnderScreen& f, QWidget* w) {
        auto& s = as<masters::Kokyaku>(w);
        ASSERT_EQ(s.Grid顧客一覧->rowCount(), 2);
        const auto showYamada = [&] {
            s.Cn顧客詳細->txt顧客名->setText(u("山田"));
            s.Read顧客詳細();
        };
        showYamada();
        f.yes();
        s.cmd登録_Click();
        ASSERT_TRUE(f.t->WorkDb.exec(
            u("UPDATE \"w顧客一覧\" SET \"チェック\" = 1 WHERE \"名称\" = '山田'")));
        showYamada();
    },
    [](RemadeUnderScreen& f, QWidget* w) {
        f.yes();
        as<masters::Kokyaku>(w).cmd登録_Click();
    },
    [](RemadeUnderScreen& f, QWidget* w) {
        f.yes();
        as<masters::Kokyaku>(w).Delete顧客削除();
    },
    true};

const Screen kScreens[] = {kSalesSlip, kPaymentSlip, kCalendar,      kOpeningBalances,
                           kCodeTable, kProductList, kCustomerDetail};

std::vector<Case> allCases() {
    std::vector<Case> cases;
    for (const Screen& s : kScreens)
        for (const Loss& l : kLosses)
            for (Step step : {Step::Register, Step::Delete}) cases.push_back({s, l, step});
    return cases;
}

TEST_P(RemadeUnderScreen, posts_and_deletes_nothing_from_rows_read_before) {
    const Case& c = GetParam();
    QWidget* screen = shell.showScreen(u(c.screen.name));
    ASSERT_NE(screen, nullptr);
    c.screen.fill(*this, screen);
    if (HasFatalFailure()) return;
    const std::string before = stored();
    const quint64 generation = t->workFileGeneration;

    c.loss.befall(t->paths.WorkDbPath);
    ASSERT_NE(shell.showScreen(u(c.screen.opener)), nullptr);
    ASSERT_EQ(t->workFileGeneration, generation + 1) << "the opening made the work file again";
    shell.windows.raise(u(c.screen.name), false);

    t.messages().shown.clear();
    const bool registering = c.step == Step::Register;
    (registering ? c.screen.registerStep : c.screen.deleteStep)(*this, screen);

    const std::string told = shownTexts();
    if (registering && c.screen.registersBoxes) {
        // The detail panel's boxes are what it stores; the list behind it plays no part.
        EXPECT_EQ(told.find(QString::fromUtf16(core::kRemadeRegisterText).toStdString()),
                  std::string::npos);
        EXPECT_EQ(stored(), before) << "the customer stored as shown: as it was";
    } else {
        using Rows = core::RowsRead;
        const QString text =
            Rows::remadeRefusal(registering ? Rows::Step::Register : Rows::Step::Delete, true);
        EXPECT_EQ(told, text.toStdString()) << "told, nothing asked";
        EXPECT_EQ(stored(), before);
    }
    EXPECT_TRUE(test::ledgerConsistent(t.ctx()));
}

INSTANTIATE_TEST_SUITE_P(Screens, RemadeUnderScreen, ::testing::ValuesIn(allCases()),
                         [](const auto& info) {
                             const Case& c = info.param;
                             return std::string(c.screen.name) + "_" + c.loss.name + "_" +
                                    (c.step == Step::Register ? "register" : "delete");
                         });

}  // namespace
}  // namespace rivo
