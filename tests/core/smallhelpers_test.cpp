/*
 * Checks four independent helpers: cutting a text at a separator, measuring a file, looking up a
 * help text and finding a checked row. The text helper works on strings alone, the file helper
 * uses the test context's program folder, and the other two read its work database.
 */
#include "core/helpers/smallhelpers.h"

#include <gtest/gtest.h>

#include <QFile>

#include "core/context.h"
#include "platform/db/recordset.h"
#include "support/testcontext.h"

using namespace rivo;

// A text without the separator comes back whole, and with several separators only the first
// counts, so "a b c" gives "a".
TEST(SmallHelpers, split_text_takes_the_part_before_the_first_separator) {
    const struct {
        const char16_t *text, *sep, *expected;
    } cases[] = {
        {u"C:\\data\\x.mdb 2", u" ", u"C:\\data\\x.mdb"},
        {u"a b c", u" ", u"a"},
        {u"nosep", u" ", u"nosep"},
        {u"", u" ", u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::SplitText(QString::fromUtf16(c.text), QString::fromUtf16(c.sep)),
                  QString::fromUtf16(c.expected));
}

// The result tells a missing file (-1) from an empty one (0), so the same path is measured before
// and after the file is created.
TEST(SmallHelpers, file_size_is_minus_one_for_a_missing_file) {
    test::TestContext tc(false);
    const QString path = tc.programFolder() + QStringLiteral("/empty.bin");
    EXPECT_EQ(core::FileSizeOf(path), -1);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(core::FileSizeOf(path), 0);
}

// Both keys have to match. The last call uses D610, which does have a row, and still gets no text
// because the topic is another one.
TEST(SmallHelpers, help_text_only_for_print_settings_and_known_codes) {
    test::TestContext tc;
    // The shipped row of D610 gives way to this one.
    ASSERT_TRUE(tc->WorkDb.exec(QStringLiteral("DELETE FROM \"専用伝票HELP\"")));
    ASSERT_TRUE(tc->WorkDb.exec(
        QStringLiteral("INSERT INTO \"専用伝票HELP\" (\"型番\", \"内容\") VALUES (?, ?)"),
        {QStringLiteral("D610"), QStringLiteral("三枚複写の納品書です。")}));
    EXPECT_EQ(core::GetHelpText(tc.ctx(), QStringLiteral("印刷設定"), QStringLiteral("D610")),
              QStringLiteral("三枚複写の納品書です。"));
    EXPECT_EQ(core::GetHelpText(tc.ctx(), QStringLiteral("印刷設定"), QStringLiteral("X1")),
              QString());
    EXPECT_EQ(core::GetHelpText(tc.ctx(), QStringLiteral("その他"), QStringLiteral("D610")),
              QString());
}

// Only the third row is checked, so the result 1 can't be its position. Reading 名称 afterwards
// shows that the record set was left standing on that row.
TEST(SmallHelpers, find_checked_stands_on_the_first_checked_row) {
    test::TestContext tc;
    ASSERT_TRUE(tc->WorkDb.exec(QStringLiteral("CREATE TABLE w (名称 TEXT, チェック INTEGER)")));
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(tc->WorkDb.exec(QStringLiteral("INSERT INTO w VALUES (?, ?)"),
                                    {QString::number(i), i == 2 ? 1 : 0}));
    auto rows =
        db::RecordSet::open(tc->WorkDb, QStringLiteral("w"), {}, {}, QStringLiteral("rowid"));
    EXPECT_EQ(core::FindChecked(rows, QStringLiteral("チェック")), 1);
    EXPECT_EQ(rows.value(QStringLiteral("名称")).toString(), QStringLiteral("2"));
    ASSERT_TRUE(tc->WorkDb.exec(QStringLiteral("UPDATE w SET チェック = 0")));
    // Opened anew after the update, so the search runs over rows that are all unchecked.
    auto none = db::RecordSet::open(tc->WorkDb, QStringLiteral("w"));
    EXPECT_EQ(core::FindChecked(none, QStringLiteral("チェック")), 0);
}
