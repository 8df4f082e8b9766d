/*
 * Drives the company profile screen and the paper settings screen as a user would, with clicks,
 * keys and focus changes, against a test database whose "自社情報" table holds the profile row. A test
 * prepares that row with SQL, opens a screen through the shell, acts on its controls, and then
 * compares the boxes, the stored fields, the settings in memory and the recorded messages. The row
 * has to be prepared before the screen opens, because the expected box texts are the ones loaded
 * at opening. Answers to questions are given ahead of the click or key that asks them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTest>

#include "core/context.h"
#include "core/ui/appshell.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/textbox.h"
#include "settings/ui/jisyainfo.h"
#include "settings/ui/setdenpyo.h"
#include "support/recordinginputmethod.h"
#include "support/testcontext.h"

using namespace rivo;
using settings::JisyaInfo;
using settings::SetDenpyo;

namespace {

// Members are destroyed in reverse order, so the shell goes before the input method and the
// context it was built on. The destructor body runs earlier still, while the three are alive.
struct Fixture {
    test::TestContext tc;
    test::RecordingInputMethod ime;
    core::AppShell shell{tc.ctx(), ime};
    Fixture() {
        shell.addScreen(QStringLiteral("JisyaInfo"),
                        [](core::AppShell& s) { return new JisyaInfo(s); });
    }
    // Closing can leave widgets waiting on a posted deferred deletion, and no event loop runs here
    // to deliver it. Sending those events now destroys the screens while the shell and database
    // still exist.
    ~Fixture() {
        shell.windows.closeAllExcept(nullptr);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The cast is unchecked: the name must be registered with a factory that makes a W.
    template <class W>
    W* open(const QString& name) {
        return static_cast<W*>(shell.showScreen(name));
    }
    // The column name is pasted in because SQL cannot bind an identifier. A NULL field comes out
    // as an invalid QVariant, and so does an absent result, so a caller cannot tell the two apart.
    QVariant stored(const QString& field) {
        return tc->DataDb.scalar(QStringLiteral("SELECT \"%1\" FROM \"自社情報\"").arg(field))
            .value_or(QVariant());
    }
    void screenshot(QWidget* w, const QString& file) {
        // Pictures are taken only when the variable names a directory; ordinary runs write none.
        if (const QString dir = qEnvironmentVariable("RIVO_SCREENSHOT_DIR"); !dir.isEmpty())
            w->grab().save(QDir(dir).filePath(file));
    }
};

}  // namespace

TEST(JisyaInfo, null_fields_are_shown_one_by_one_and_empty_boxes_store_empty_texts) {
    Fixture f;
    ASSERT_TRUE(f.tc->DataDb.exec(QStringLiteral(
        "UPDATE \"自社情報\" SET \"自社名\" = NULL, \"自社名2\" = '本店', \"税区分\" = '内税'")));
    auto* screen = f.open<JisyaInfo>(QStringLiteral("JisyaInfo"));
    EXPECT_EQ(screen->boxes[0]->text(), QString());
    EXPECT_EQ(screen->boxes[1]->text(), QStringLiteral("本店"));
    EXPECT_EQ(screen->boxes[0]->maxLengthLimit(), 40);
    screen->cmdクリア->click();
    screen->cmd登録->click();
    // QVariant equality separates an empty text from NULL, so the nine fields must hold '' once
    // the cleared boxes are registered.
    for (const char* field : {"自社名", "自社名2", "郵便番号", "住所", "電話番号", "fax",
                              "取引銀行1", "取引銀行2", "取引銀行3"})
        EXPECT_EQ(f.stored(QString::fromUtf8(field)), QVariant(QStringLiteral(""))) << field;
    // The tax mode is not one of the nine fields, and registering must leave its stored value
    // alone.
    EXPECT_EQ(f.stored(QStringLiteral("税区分")).toString(), QStringLiteral("内税"));
    f.screenshot(screen, QStringLiteral("jisyainfo.png"));
}

TEST(JisyaInfo, postal_code_fills_only_an_empty_address_and_a_missing_dictionary_is_reported) {
    Fixture f;
    ASSERT_TRUE(f.tc->DataDb.exec(QStringLiteral("UPDATE \"自社情報\" SET \"郵便番号\" = NULL")));
    auto* screen = f.open<JisyaInfo>(QStringLiteral("JisyaInfo"));
    QFile::remove(f.tc->paths.PostalDbPath);
    screen->txt郵便番号()->setText(QStringLiteral("1000001"));
    // Emitting the signal stands in for the focus leaving the box, which is what starts the
    // dictionary lookup.
    Q_EMIT screen->txt郵便番号()->left();
    ASSERT_EQ(f.tc.messages().shown.size(), 1);
    EXPECT_EQ(f.tc.messages().shown[0].text,
              QStringLiteral("郵便番号辞書（%1）がありません。確認してください。")
                  .arg(f.tc->paths.PostalDbPath));
    // With text in the address the lookup is not reported again: the dictionary is still absent,
    // yet the message count stays at one.
    screen->txt住所()->setText(QStringLiteral("手書きの住所"));
    Q_EMIT screen->txt郵便番号()->left();
    EXPECT_EQ(f.tc.messages().shown.size(), 1);
    EXPECT_EQ(screen->txt住所()->text(), QStringLiteral("手書きの住所"));
}

TEST(JisyaInfo, delete_keeps_one_row_with_an_empty_name_and_function_keys_press_buttons) {
    Fixture f;
    ASSERT_TRUE(
        f.tc->DataDb.exec(QStringLiteral("UPDATE \"自社情報\" SET \"自社名\" = '山田商店', "
                                         "\"領収証番号max\" = 41")));
    auto* screen = f.open<JisyaInfo>(QStringLiteral("JisyaInfo"));
    // Focus takes effect only in the active window, so activation comes before setFocus().
    QApplication::setActiveWindow(screen);
    screen->boxes[0]->setFocus();
    f.tc.messages().answer(true);
    QTest::keyClick(screen->boxes[0], Qt::Key_F6);
    // Deleting blanks the profile instead of removing its row: the name becomes '' while the
    // receipt counter keeps its 41.
    EXPECT_EQ(f.tc->DataDb.scalar(QStringLiteral("SELECT count(*) FROM \"自社情報\""))->toInt(), 1);
    EXPECT_EQ(f.stored(QStringLiteral("自社名")), QVariant(QStringLiteral("")));
    EXPECT_EQ(f.stored(QStringLiteral("領収証番号max")).toInt(), 41);
    EXPECT_EQ(screen->boxes[0]->text(), QString());
    EXPECT_EQ(f.tc.messages().shown.last().text,
              QStringLiteral("データ 自社情報 を削除しました。"));
    QTest::keyClick(screen->boxes[0], Qt::Key_Escape);
    // The closed screen's destruction is only posted, so it is delivered by hand; the screen
    // pointer must not be used afterwards.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(f.shell.windows.isLoaded(QStringLiteral("JisyaInfo")));
}

TEST(SetDenpyo, null_papers_show_the_initial_choices_and_registration_sets_the_settings) {
    Fixture f;
    ASSERT_TRUE(
        f.tc->DataDb.exec(QStringLiteral("UPDATE \"自社情報\" SET \"売上伝票用紙\" = NULL, "
                                         "\"請求書用紙\" = NULL, \"売上一覧用紙\" = 'LC-999'")));
    f.shell.addScreen(QStringLiteral("SetDenpyo"),
                      [](core::AppShell& s) { return new SetDenpyo(s); });
    auto* screen = f.open<SetDenpyo>(QStringLiteral("SetDenpyo"));
    EXPECT_EQ(screen->cmb売上伝票用紙->text(), QStringLiteral("D-610"));
    EXPECT_EQ(screen->cmb請求書用紙->text(), QStringLiteral("B-610"));
    EXPECT_EQ(screen->cmb売上一覧用紙->text(), QStringLiteral("LC-999"));

    // Answering No leaves the column NULL, yet the settings in memory take the shown D-610.
    f.tc.messages().answer(false);
    screen->cmd登録->click();
    EXPECT_FALSE(f.stored(QStringLiteral("売上伝票用紙")).isValid());
    EXPECT_EQ(f.tc->settings.SlipPaperSetting, QStringLiteral("D-610"));
    EXPECT_EQ(f.tc->settings.ListPaperSetting, QStringLiteral("LC-999"));

    screen->cmb売上伝票用紙->setText(QStringLiteral("D-630"));
    // No answer is given this time, so the question's own default applies and the save goes
    // through.
    screen->cmd登録->click();
    EXPECT_EQ(f.stored(QStringLiteral("売上伝票用紙")).toString(), QStringLiteral("D-630"));
    EXPECT_EQ(f.stored(QStringLiteral("売上一覧用紙")).toString(), QStringLiteral("LC-999"));
    EXPECT_EQ(f.tc->settings.SlipPaperSetting, QStringLiteral("D-630"));
    f.screenshot(screen, QStringLiteral("setdenpyo.png"));
}

TEST(SetDenpyo, launch_buttons_open_registered_windows_once_and_stay_off_for_missing_ones) {
    Fixture f;
    int loads = 0;
    // Registered before the paper screen opens, so CmdD620 has a target. Nothing is registered for
    // CmdD610, which is why that button is disabled.
    f.shell.addScreen(QStringLiteral("SetPrnD620"), [&loads](core::AppShell&) {
        ++loads;
        return new QWidget;
    });
    f.shell.addScreen(QStringLiteral("SetDenpyo"),
                      [](core::AppShell& s) { return new SetDenpyo(s); });
    auto* screen = f.open<SetDenpyo>(QStringLiteral("SetDenpyo"));
    EXPECT_EQ(screen->launchers.size(), 18);
    EXPECT_TRUE(screen->launchers.value(QStringLiteral("CmdD620"))->isEnabled());
    EXPECT_FALSE(screen->launchers.value(QStringLiteral("CmdD610"))->isEnabled());
    screen->launchers.value(QStringLiteral("CmdD620"))->click();
    // The window is already loaded at the second click, so the factory does not run again and
    // loads stays 1.
    screen->launchers.value(QStringLiteral("CmdD620"))->click();
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(f.shell.windows.isLoaded(QStringLiteral("SetPrnD620")));

    // The launched window may have taken the activation, so it is handed back before keys are
    // sent.
    QApplication::setActiveWindow(screen);
    screen->cmb売上伝票用紙->setFocus();
    QTest::keyClick(screen->cmb売上伝票用紙, Qt::Key_A);
    QTest::keyClick(screen->cmb売上伝票用紙, Qt::Key_Delete);
    EXPECT_EQ(screen->cmb売上伝票用紙->text(), QStringLiteral("D-610"));
}
