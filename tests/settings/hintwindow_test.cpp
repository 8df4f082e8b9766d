/*
 * Opens the hint window for a screen and a button, then stores, clears and deletes its text in the
 * OrmHint table. The window takes its context from the shell's hint when it opens and holds on to
 * it until it is closed, so a case that wants another context, or the stored text shown afresh,
 * closes it first. Questions are answered through the test's message object, whose answer has to
 * be set before the call that asks. Results are read from the table as well as from the window.
 */
#include "settings/ui/hintwindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>

#include "core/context.h"
#include "core/ui/appshell.h"
#include "core/ui/navigation.h"
#include "core/ui/screenstyle.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/picturebutton.h"
#include "settings/hintstore.h"
#include "support/recordinginputmethod.h"
#include "support/testcontext.h"

using namespace rivo;
using settings::HintWindow;

namespace {

struct Hints {
    test::TestContext tc;
    test::RecordingInputMethod ime;
    core::AppShell shell{tc.ctx(), ime};
    QWidget* screen = new QWidget;

    // EXPECT is used here because ASSERT returns from the function, which a constructor does not
    // allow.
    Hints() {
        widgets::registerFontSubstitutions();
        shell.addScreen(QStringLiteral("Hint"),
                        [](core::AppShell& s) { return new HintWindow(s); });
        // The name given here, not the widget's class or title, is what the hint window shows as
        // form name and stores as FormName.
        shell.windows.add(QStringLiteral("KokyakuJuni"), screen);
        screen->setWindowTitle(QStringLiteral("顧客別売上順位"));
        // The screen's shipped hint is not what these cases are about.
        EXPECT_TRUE(tc->DataDb.exec(
            QStringLiteral("DELETE FROM \"OrmHint\" WHERE \"FormName\" = 'KokyakuJuni'")));
    }
    ~Hints() {
        shell.windows.closeAllExcept(nullptr);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Goes through ShowHint as a hint button would. If a hint window is already open, that one is
    // returned with its old context.
    HintWindow* open(QWidget* from = nullptr, const QString& button = QStringLiteral("cmdHint")) {
        core::ShowHint(shell, from ? from : screen, button);
        return static_cast<HintWindow*>(shell.windows.find(QStringLiteral("Hint")));
    }
    // The window is deleted by the time this returns, so the pointer must not be used again; the
    // cases take a new one from open().
    void close(HintWindow* w) {
        w->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Counts by form alone, so it would also find rows of the form's other buttons.
    int rows(const QString& form) {
        return tc->DataDb
            .scalar(QStringLiteral("SELECT count(*) FROM \"OrmHint\" WHERE \"FormName\" = ?"),
                    {form})
            ->toInt();
    }
    // Takes the first row of the form and is only definite while there is one. The field name is
    // put in by arg since it cannot be bound; the result is dereferenced unchecked, so the query
    // must succeed.
    QVariant stored(const QString& field, const QString& form) {
        return *tc->DataDb.scalar(
            QStringLiteral("SELECT \"%1\" FROM \"OrmHint\" WHERE \"FormName\" = ?").arg(field),
            {form});
    }
};

}  // namespace

TEST(HintWindow, opens_on_the_pressed_screen_and_button_showing_contents_when_nothing_is_stored) {
    Hints h;
    HintWindow* w = h.open();
    EXPECT_EQ(w->formNameLabel()->text(), QStringLiteral("KokyakuJuni"));
    EXPECT_EQ(w->ctlNameLabel()->text(), QStringLiteral("cmdHint"));
    EXPECT_EQ(w->formTitleLabel()->text(), QStringLiteral("顧客別売上順位"));
    EXPECT_EQ(w->contents()->toPlainText(), QStringLiteral("Contents"));
    EXPECT_TRUE(w->contents()->isReadOnly());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("ヒント        "));

    // Storing in the reading state stores the shown text; twice leaves one row.
    h.tc.messages().answer(true);
    // Nothing was typed, so the placeholder "Contents" itself becomes the stored text.
    w->store();
    // Changed while the hint is closed or about to be, so the second opening picks up the new
    // title. The second store must then update the row: still one row, but with 新しい題 in FormTitle.
    h.screen->setWindowTitle(QStringLiteral("新しい題"));
    h.close(w);
    w = h.open();
    h.tc.messages().answer(true);
    w->store();
    EXPECT_EQ(h.rows(QStringLiteral("KokyakuJuni")), 1);
    EXPECT_EQ(h.stored(QStringLiteral("Contents"), QStringLiteral("KokyakuJuni")).toString(),
              QStringLiteral("Contents"));
    EXPECT_EQ(h.stored(QStringLiteral("FormTitle"), QStringLiteral("KokyakuJuni")).toString(),
              QStringLiteral("新しい題"));
    const auto& shown = h.tc.messages().shown;
    EXPECT_EQ(shown.last().text, QStringLiteral("データ  ヒント を登録しました。"));
}

TEST(HintWindow, clear_then_close_keeps_the_text_clear_then_store_keeps_an_empty_row) {
    Hints h;
    ASSERT_TRUE(settings::EntryHint(h.tc.ctx(), QStringLiteral("KokyakuJuni"),
                                    QStringLiteral("cmdHint"), {}, QStringLiteral("順位の見方")));
    HintWindow* w = h.open();
    EXPECT_EQ(w->contents()->toPlainText(), QStringLiteral("順位の見方"));
    // Clearing touches only the shown text. Closing without a store must leave 順位の見方 in the table,
    // which the reopening shows.
    w->clearText();
    h.close(w);
    w = h.open();
    EXPECT_EQ(w->contents()->toPlainText(), QStringLiteral("順位の見方"));
    w->clearText();
    h.tc.messages().answer(true);
    w->store();
    h.close(w);
    // Storing a cleared text keeps the row with an empty text, where a delete would remove it. The
    // difference shows on the next opening: empty here, "Contents" after a delete.
    EXPECT_EQ(h.rows(QStringLiteral("KokyakuJuni")), 1);
    EXPECT_EQ(h.stored(QStringLiteral("Contents"), QStringLiteral("KokyakuJuni")),
              QVariant(QString()));
    w = h.open();
    EXPECT_EQ(w->contents()->toPlainText(), QString());  // a stored empty text shows empty
}

TEST(HintWindow, delete_removes_the_row_and_the_next_opening_shows_contents) {
    Hints h;
    ASSERT_TRUE(settings::EntryHint(h.tc.ctx(), QStringLiteral("KokyakuJuni"),
                                    QStringLiteral("cmdHint"), {}, QStringLiteral("x")));
    HintWindow* w = h.open();
    // Answering no first shows that the row goes only after a yes.
    h.tc.messages().answer(false);
    w->remove();
    EXPECT_EQ(h.rows(QStringLiteral("KokyakuJuni")), 1);
    h.tc.messages().answer(true);
    w->remove();
    EXPECT_EQ(h.rows(QStringLiteral("KokyakuJuni")), 0);
    // The window stays open and turns empty after the delete; the placeholder comes back only with
    // a new opening.
    EXPECT_EQ(w->contents()->toPlainText(), QString());
    EXPECT_EQ(h.tc.messages().shown.last().text, QStringLiteral("データ ヒント を削除しました。"));
    h.close(w);
    EXPECT_EQ(h.open()->contents()->toPlainText(), QStringLiteral("Contents"));
}

TEST(HintWindow, a_store_the_database_refuses_is_not_reported_as_done) {
    Hints h;
    HintWindow* w = h.open();
    // Dropped after the window has opened, so only the store meets the missing table.
    ASSERT_TRUE(h.tc->DataDb.exec(QStringLiteral("DROP TABLE \"OrmHint\"")));
    h.tc.messages().answer(true);
    w->store();
    // The yes was given, yet the last message must be the refusal and not the one that reports a
    // stored hint.
    EXPECT_EQ(h.tc.messages().shown.last().text,
              QStringLiteral("登録できませんでした。データは変更されていません。"));
}

TEST(HintWindow, keeps_its_first_context_while_open_and_takes_the_next_after_closing) {
    Hints h;
    auto* other = new QWidget;
    h.shell.windows.add(QStringLiteral("Uden"), other);
    HintWindow* w = h.open();
    // The second call comes from another screen but must return the same window, still on
    // KokyakuJuni.
    EXPECT_EQ(h.open(other), w);
    EXPECT_EQ(w->formNameLabel()->text(), QStringLiteral("KokyakuJuni"));
    h.close(w);
    EXPECT_EQ(h.open(other)->formNameLabel()->text(), QStringLiteral("Uden"));
}

TEST(HintWindow, edit_switch_keeps_its_state_in_the_button_colour) {
    Hints h;
    HintWindow* w = h.open();
    EXPECT_EQ(w->editButton()->backColor(), core::PanelBackColor);
    // Each toggle has to change two things together: whether the text can be edited and the colour
    // of the button. Checking both after both toggles shows that they do not drift apart.
    w->toggleEdit();
    EXPECT_FALSE(w->contents()->isReadOnly());
    EXPECT_EQ(w->editButton()->backColor(), core::HintEditBackColor);
    w->toggleEdit();
    EXPECT_TRUE(w->contents()->isReadOnly());
    EXPECT_EQ(w->editButton()->backColor(), core::PanelBackColor);
}

TEST(HintWindow, main_menu_hint_is_shipped_and_the_memo_is_a_pair_of_its_own) {
    Hints h;
    // Set directly in place of ShowHint, as there is no main menu widget here. It must be filled
    // before showScreen, because the window reads it while opening. The three texts are form name,
    // button name and title.
    h.shell.hint = {QStringLiteral("MainMenu"), QStringLiteral("cmdHint"),
                    QStringLiteral("  メインメニュー")};
    h.shell.showScreen(QStringLiteral("Hint"), false);
    auto* w = static_cast<HintWindow*>(h.shell.windows.find(QStringLiteral("Hint")));
    EXPECT_TRUE(w->contents()->toPlainText().startsWith(QStringLiteral("メインメニューから")));
    if (const QString dir = qEnvironmentVariable("RIVO_SCREENSHOT_DIR"); !dir.isEmpty())
        w->grab().save(QDir(dir).filePath(QStringLiteral("hint.png")));
    // Without this the window would keep the main menu's context and the memo below would never be
    // shown.
    h.close(w);

    h.shell.hint = {QStringLiteral("メモ"), QStringLiteral("cmdMEMO"),
                    QStringLiteral("  メインメニュー")};
    h.shell.showScreen(QStringLiteral("Hint"), false);
    w = static_cast<HintWindow*>(h.shell.windows.find(QStringLiteral("Hint")));
    EXPECT_EQ(w->contents()->toPlainText(), QStringLiteral("Contents"));
    EXPECT_EQ(w->formTitleLabel()->text(), QStringLiteral("  メインメニュー"));
    h.tc.messages().answer(true);
    // The read-only state stops only the user's typing, so the text can be set without switching
    // to editing.
    w->contents()->setPlainText(QStringLiteral("牛乳 10本 追加"));
    w->store();
    // Found under the form name メモ, so the memo does not share a row with the main menu's hint
    // although both show the same title.
    EXPECT_EQ(h.stored(QStringLiteral("Contents"), QStringLiteral("メモ")).toString(),
              QStringLiteral("牛乳 10本 追加"));
}

// Every hint button of the program opens on a text of its own, never the bare "Contents".
TEST(HintWindow, every_screens_hint_button_opens_on_its_shipped_text) {
    Hints h;
    // SetDenpyo and Hosyu appear with several buttons, so it takes form and button together to
    // name a text.
    const std::pair<const char16_t*, const char16_t*> pairs[] = {
        {u"MainMenu", u"cmdHint"},   {u"CalInput", u"cmdHint"},   {u"syohin", u"cmdHint"},
        {u"Kokyaku", u"cmdHint"},    {u"CodeMaster", u"cmdHint"}, {u"UriageList", u"cmdHint"},
        {u"Uden", u"cmdHint"},       {u"Nden", u"cmdHint"},       {u"NyukinList", u"cmdHint"},
        {u"SeikyuList", u"cmdHint"}, {u"SyohinJuni", u"cmdHint"}, {u"DaysList", u"cmdHint"},
        {u"MonthList", u"cmdHint"},  {u"SettingInfo", u"SSTab1"}, {u"SetDenpyo", u"cmdHint"},
        {u"SetDenpyo", u"cmdHint1"}, {u"Hosyu", u"cmdHint1"},     {u"Hosyu", u"cmdHint2"},
        {u"Hosyu", u"cmdHint3"},     {u"Hosyu", u"cmdHint4"},
    };
    for (const auto& [form, button] : pairs) {
        SCOPED_TRACE(QString::fromUtf16(form).toStdString() + ' ' +
                     QString::fromUtf16(button).toStdString());
        h.shell.hint = {QString::fromUtf16(form), QString::fromUtf16(button), QString()};
        h.shell.showScreen(QStringLiteral("Hint"), false);
        auto* w = static_cast<HintWindow*>(h.shell.windows.find(QStringLiteral("Hint")));
        ASSERT_NE(w, nullptr);
        // Proves that the window took this pair's context and is not still showing the one before.
        EXPECT_EQ(w->formNameLabel()->text(), QString::fromUtf16(form));
        const QString text = w->contents()->toPlainText();
        EXPECT_NE(text, QStringLiteral("Contents"));
        // Being different from "Contents" is not enough: a shipped text must have more than 40
        // characters, so an empty one fails too.
        EXPECT_GT(text.size(), 40);
        // Needed in every round, since an open window keeps its first context and the next pair
        // would be checked against this text.
        h.close(w);
    }
}
