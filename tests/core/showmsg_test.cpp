/*
 * Checks the message catalogue: the wording, title, style and answer that come from a category, a
 * kind and a subject text. One table of expected rows drives two tests, first through ShowMsg,
 * which looks up both keys, and then through the functions for single categories, so both ways in
 * are held to the same texts. The test context records what is shown in messages().shown and
 * replies with the answer a test has set beforehand. The other tests cover unknown keys, how the
 * subject is inserted, failed steps, refused prints and a context with nobody to ask.
 */
#include "core/messages/showmsg.h"

#include <gtest/gtest.h>

#include "support/testcontext.h"

namespace rivo::core {
namespace {

using S = MessageStyle;

// One expected catalogue entry. Category and kind are the lookup key; name never reaches the
// catalogue but becomes part of a gtest case name, so it has to be unique and made of ASCII
// letters, digits and underscores.
struct Row {
    const char* name;
    const char* category;
    const char* kind;
    const char* message;  // as composed from the subject "X"
    const char* title;
    S style;
};

// Decodes the literals as UTF-8. The keys are compared exactly, so reading them in another
// encoding would make the Japanese lookups fail.
QString u(const char* s) { return QString::fromUtf8(s); }

// Every row of the catalogue, composed from the subject "X" (spaces are half-width).
const Row kRows[] = {
    {"entry_confirm", "登録", "確認", "X を登録します。よろしいですか", "登録の確認",
     S::AskYesFirst},
    {"entry_message_confirm", "登録", "メッセージ確認", "Xよろしいですか", "登録の確認",
     S::AskYesFirst},
    {"entry_done", "登録", "完了", "データ  X を登録しました。", "登録完了", S::Notice},
    {"entry_check", "登録", "チェック", "入力必須項目が空白です。", "入力項目のチェック",
     S::Notice},
    {"entry_no_product", "登録", "商品未登録", "登録商品データがありません。", "入力項目のチェック",
     S::Notice},
    {"delete_confirm", "削除", "確認", "すべてのデータを削除します。よろしいですか", "削除の確認",
     S::AskNoFirst},
    {"delete_slip_confirm", "削除", "伝票確認", "伝票 X を削除します。よろしいですか", "削除の確認",
     S::AskNoFirst},
    {"delete_slip_confirm2", "削除", "伝票確認2", "X を削除します。よろしいですか", "削除の確認",
     S::AskNoFirst},
    {"delete_message_confirm", "削除", "メッセージ確認", "Xよろしいですか", "削除の確認",
     S::AskNoFirst},
    {"delete_done", "削除", "完了", "データ X を削除しました。", "削除の完了", S::Notice},
    {"delete_slip_done2", "削除", "伝票完了2", "X を削除しました。", "削除の完了", S::Notice},
    {"delete_refused", "削除", "削除不可能", "X削除できません。", "削除の拒否", S::Notice},
    {"input_missing", "入力", "必須入力なし", "X指定されていません。確認してください", "入力注意",
     S::Warning},
    {"input_duplicate", "入力", "重複", "Xが重複しています。確認してください", "入力注意",
     S::Warning},
    {"input_out_of_range", "入力", "範囲外", "Xが指定範囲外です。確認してください", "入力注意",
     S::Warning},
    {"input_no_class", "入力", "区分なし", "区分が指定されていません。区分を指定してください",
     "入力注意", S::Warning},
    {"line_not_selected", "行指定", "指定なし", "行が指定されていません。行指定してください。",
     "入力注意", S::Warning},
    {"print_confirm", "印刷", "確認", "Xを印刷します。よろしいですか", "印刷の確認", S::AskNoFirst},
    {"other_message", "その他", "メッセージ", "X", "メッセージ", S::Notice},
    {"other_confirm", "その他", "確認", "X、よろしいですか", "確認", S::AskYesFirst},
    {"other_no_file", "その他", "ファイルなし", "Xがありません。確認してください。", "キーチェック",
     S::Notice},
    {"other_copied", "その他", "コピー完了", "Xコピーしました。", "コピー完了", S::Notice},
    {"other_read", "その他", "読込み完了", "X読込みしました。", "読込完了", S::Notice},
};

// Holds no state: each case builds its own context in the test body, so messages recorded for one
// row can't be counted for another.
class ShowMsgRow : public ::testing::TestWithParam<Row> {};

// Shows the row three times: with Yes set, with No set, and with no answer left, because an answer
// serves one question. A Yes-first row such as entry_confirm gives true, false, true; the No-first
// delete_confirm gives true, false, false; the notice entry_done gives false each time.
TEST_P(ShowMsgRow, composes_the_row_and_answers_yes_only_to_questions) {
    const Row& row = GetParam();
    test::TestContext tc(false);
    // Notices and warnings have nothing to confirm, so for them even the Yes set below has to come
    // back as false.
    const bool question = row.style == S::AskYesFirst || row.style == S::AskNoFirst;

    tc.messages().answer(true);
    EXPECT_EQ(ShowMsg(tc.ctx(), u(row.category), u(row.kind), u("X")), question);
    tc.messages().answer(false);
    EXPECT_FALSE(ShowMsg(tc.ctx(), u(row.category), u(row.kind), u("X")));
    // Enter answers the default button: Yes only where Yes comes first.
    EXPECT_EQ(ShowMsg(tc.ctx(), u(row.category), u(row.kind), u("X")), row.style == S::AskYesFirst);

    // Stops here on a wrong count, since first() must not be called on an empty list. Three
    // entries also show that a notice is displayed on each call although its result is fixed.
    ASSERT_EQ(tc.messages().shown.size(), 3);
    const Message& shown = tc.messages().shown.first();
    EXPECT_EQ(shown.category, u(row.category));
    EXPECT_EQ(shown.kind, u(row.kind));
    EXPECT_EQ(shown.text, u(row.message));
    EXPECT_EQ(shown.title, u(row.title));
    EXPECT_EQ(shown.style, row.style);
}

// Cases are named after their rows, ending in /entry_confirm for example, so a failure points to
// its entry and one row can be run with a filter.
INSTANTIATE_TEST_SUITE_P(Catalogue, ShowMsgRow, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShowMsg, category_operations_show_the_same_rows_as_routing) {
    test::TestContext tc(false);
    using Op = bool (*)(Context&, const QString&, const QString&);
    // The category is implied by the function, which takes only the kind and the subject. A
    // category added to kRows needs a pair here too, because rows that match no pair are passed
    // over.
    const std::pair<const char*, Op> ops[] = {
        {"登録", MsgEntry},        {"削除", MsgDelete}, {"入力", MsgInput},
        {"行指定", MsgLineSelect}, {"印刷", MsgPrint},  {"その他", MsgOther},
    };
    for (const auto& [category, op] : ops) {
        for (const Row& row : kRows) {
            // Both sides are turned into QString because comparing the raw pointers would compare
            // addresses, not text.
            if (u(row.category) != u(category)) continue;
            SCOPED_TRACE(row.name);
            // The context is shared by all rows, so the list is emptied for the count of 1 to
            // belong to this row.
            tc.messages().shown.clear();
            op(tc.ctx(), u(row.kind), u("X"));
            ASSERT_EQ(tc.messages().shown.size(), 1);
            EXPECT_EQ(tc.messages().shown.first().text, u(row.message));
        }
    }
}

// Yes is set as the answer first, so a false result comes from the failed lookup and not from
// somebody saying No.
TEST(ShowMsg, unknown_category_or_kind_shows_nothing_and_is_not_confirmed) {
    test::TestContext tc(false);
    tc.messages().answer(true);
    EXPECT_FALSE(ShowMsg(tc.ctx(), u("更新"), u("確認"), u("X")));
    // Both words occur in the table but not together: 印刷 has only 確認. A kind is therefore valid
    // only within its own category.
    EXPECT_FALSE(ShowMsg(tc.ctx(), u("印刷"), u("完了"), u("X")));
    EXPECT_FALSE(ShowMsg(tc.ctx(), u("登録 "), u("確認"), u("X")));  // exact comparison
    EXPECT_FALSE(MsgOther(tc.ctx(), u("確認 "), u("X")));
    EXPECT_TRUE(tc.messages().shown.isEmpty());
}

TEST(ShowMsg, subject_text_is_inserted_untrimmed_or_ignored_where_the_row_has_none) {
    test::TestContext tc(false);
    ShowMsg(tc.ctx(), u("その他"), u("メッセージ"), u(""));
    // The row has two spaces before the subject and one after it. The subject brings one more on
    // each side, which makes three before the name and two after.
    ShowMsg(tc.ctx(), u("登録"), u("完了"), u(" 山田 "));
    ShowMsg(tc.ctx(), u("削除"), u("確認"), u("得意先"));
    const auto& shown = tc.messages().shown;
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[0].text, u(""));
    EXPECT_EQ(shown[0].title, u("メッセージ"));
    EXPECT_EQ(shown[1].text, u("データ   山田  を登録しました。"));
    EXPECT_EQ(shown[2].text, u("すべてのデータを削除します。よろしいですか"));
}

// The kind メッセージ belongs to the table row whose text is the bare subject, so the complete sentence
// is expected unchanged as the text.
TEST(ShowMsg, failed_steps_are_reported_as_one_off_notices) {
    test::TestContext tc(false);
    ShowRegisterFailed(tc.ctx());
    ShowDeleteFailed(tc.ctx());
    const auto& shown = tc.messages().shown;
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].kind, u("メッセージ"));
    EXPECT_EQ(shown[0].text, u("登録できませんでした。データは変更されていません。"));
    EXPECT_EQ(shown[1].text, u("削除できませんでした。データは変更されていません。"));
    EXPECT_EQ(shown[1].style, S::Notice);
}

// A refused print is told in Japanese naming the printer, by what the refusal means; the print
// system's own words follow on a line of their own, and only when it gave some.
TEST(ShowMsg, a_refused_print_names_the_printer_in_japanese_then_the_print_systems_words) {
    using R = report::PrintRefusal;
    // The reason is quoted as it came, in whatever language. The last case passes a single space,
    // which counts as no words, so its text ends after the first sentences with no line break and
    // no brackets.
    const struct {
        R refusal;
        const char* reason;
        const char* text;
    } cases[] = {
        {R::NotAccepting, "用紙切れのため停止中",
         "プリンタ「HQ」は印刷を受け付けない設定になっています。印刷を中止しました。\n"
         "（印刷システムの応答: 用紙切れのため停止中）"},
        {R::NotFound, "The printer or class does not exist.",
         "プリンタ「HQ」が見つかりません（削除されたか、名前が変わった可能性があります）。"
         "印刷を中止しました。\n（印刷システムの応答: The printer or class does not exist.）"},
        {R::Quota, "Quota limit reached.",
         "プリンタ「HQ」で印刷できる量の上限に達しています。印刷を中止しました。\n"
         "（印刷システムの応答: Quota limit reached.）"},
        {R::NotAllowed, "Forbidden",
         "プリンタ「HQ」に印刷する権限がありません。印刷を中止しました。\n"
         "（印刷システムの応答: Forbidden）"},
        {R::NoPrintSystem, "Bad file descriptor",
         "印刷システムが動いていないため、プリンタ「HQ」に印刷できませんでした。"
         "印刷を中止しました。\n（印刷システムの応答: Bad file descriptor）"},
        {R::Other, " ", "プリンタ「HQ」が印刷を受け付けませんでした。印刷を中止しました。"},
    };
    test::TestContext tc(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        tc.messages().shown.clear();
        ShowPrintRefused(tc.ctx(), u("HQ"), c.refusal, u(c.reason));
        ASSERT_EQ(tc.messages().shown.size(), 1);
        EXPECT_EQ(tc.messages().shown[0].text, u(c.text));
    }
}

TEST(ShowMsg, a_context_without_a_screen_answers_the_default_button) {
    // The folders don't have to exist, as composing and answering a message reads nothing from
    // them.
    Context ctx(QStringLiteral("/nonexistent"), QStringLiteral("/nonexistent/data"));
    EXPECT_TRUE(ShowMsg(ctx, u("登録"), u("確認"), u("X")));
    // This kind puts No first, so a deletion is not confirmed when nobody can be asked, while the
    // registration above is.
    EXPECT_FALSE(ShowMsg(ctx, u("削除"), u("伝票確認"), u("X")));
    // A null pointer here is a permitted state and leads to the same default: the row asked next
    // puts Yes first.
    ctx.messages = nullptr;
    EXPECT_TRUE(ShowMsg(ctx, u("その他"), u("確認"), u("X")));
}

}  // namespace
}  // namespace rivo::core
