/*
 * Checks the formatting of postal codes, the lookup of an address by code and the building of the
 * dictionary file behind it. The lookup tests differ in the state of that file: shipped, removed,
 * overwritten with junk or freshly built. Each puts the file in that state before its first
 * lookup, then compares the address and, in three of them, the messages shown.
 */
#include "core/postal/postalcode.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "core/shippedfiles.h"
#include "support/buildfolder.h"
#include "support/testcontext.h"

using rivo::core::FormatPostalCode;
using rivo::core::LookupAddress;
using rivo::test::programBuildFolder;
using rivo::test::TestContext;

namespace {

QString q(const char16_t* s) { return QString::fromUtf16(s); }

// Puts the template the build laid out (the national list) in place of the test's empty one.
void useShippedDictionary(TestContext& t) {
    const QString shipped = programBuildFolder() + QStringLiteral("/templates/yubin2000.mdb");
    ASSERT_TRUE(QFile::exists(shipped)) << shipped.toStdString();
    // QFile::copy does not overwrite, so the file in place has to go first; if it could not be
    // removed, the copy fails and the assertion tells.
    QFile::remove(t->paths.PostalDbPath);
    ASSERT_TRUE(QFile::copy(shipped, t->paths.PostalDbPath));
}

bool writeGzip(const QString& path, const QByteArray& text) {
    gzFile out = gzopen(QFile::encodeName(path).constData(), "wb");
    if (!out) return false;
    const bool ok = gzwrite(out, text.constData(), unsigned(text.size())) == int(text.size());
    // gzclose writes out what zlib still buffers, so its result counts as well. It stands before
    // ok so that the file is closed even after a short write.
    return gzclose(out) == Z_OK && ok;
}

}  // namespace

TEST(PostalCode, format_puts_the_hyphen_after_three_of_seven_characters) {
    struct Case {
        const char16_t* code;
        const char16_t* shown;
    };
    // A hyphen goes in only when there are exactly seven characters and none of them is a hyphen:
    // "1-23456" is seven long and stays as it is. Digits are not required, as "abcdefg" shows.
    const Case cases[] = {
        {u"1234567", u"123-4567"}, {u"123-4567", u"123-4567"}, {u"12345", u"12345"},     {u"", u""},
        {u"abcdefg", u"abc-defg"}, {u"12345678", u"12345678"}, {u"1-23456", u"1-23456"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatPostalCode(q(c.code)), q(c.shown));
}

TEST(PostalCode, real_codes_find_their_address_in_the_shipped_dictionary) {
    TestContext t;
    useShippedDictionary(t);
    struct Case {
        const char16_t* code;
        const char16_t* address;
    };
    const Case cases[] = {
        {u"1000001", u"東京都千代田区千代田"},
        {u"0600000", u"北海道札幌市中央区"},  // no town: prefecture and city alone
        {u"9071801", u"沖縄県八重山郡与那国町与那国"},
        {u"5300001", u"大阪府大阪市北区梅田"},
        {u"100-0001", u""},  // the code is looked up exactly as typed
        {u"0000000", u""},
        {u"", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(q(c.code).toStdString());
        EXPECT_EQ(LookupAddress(t.ctx(), q(c.code)), q(c.address));
    }
    // A code that is not in the list, or is empty, gives an empty address and no message.
    EXPECT_TRUE(t.messages().shown.isEmpty());
}

TEST(PostalCode, missing_dictionary_is_told_on_every_lookup) {
    TestContext t;
    ASSERT_TRUE(QFile::remove(t->paths.PostalDbPath));
    EXPECT_TRUE(LookupAddress(t.ctx(), QStringLiteral("1000001")).isEmpty());
    t->closeDatabases();
    t->openDatabases();  // a new start does not make up an empty dictionary either
    EXPECT_TRUE(LookupAddress(t.ctx(), QStringLiteral("1000001")).isEmpty());
    // Two lookups, two messages: closing and reopening the databases adds none of its own.
    ASSERT_EQ(t.messages().shown.size(), 2);
    const auto& shown = t.messages().shown.first();
    EXPECT_EQ(shown.category, q(u"その他"));
    EXPECT_EQ(shown.kind, q(u"ファイルなし"));
    // The message names the file looked for.
    EXPECT_EQ(shown.text, q(u"郵便番号辞書（%1）がありません。確認してください。")
                              .arg(QDir::toNativeSeparators(t->paths.PostalDbPath)));
    EXPECT_FALSE(QFile::exists(t->paths.PostalDbPath));  // the lookup never makes the file
}

// The file exists here, so the message about a missing dictionary does not apply.
TEST(PostalCode, unreadable_dictionary_gives_nothing_without_a_message) {
    TestContext t;
    QFile file(t->paths.PostalDbPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("not a database");
    file.close();
    EXPECT_TRUE(LookupAddress(t.ctx(), QStringLiteral("1000001")).isEmpty());
    EXPECT_TRUE(t.messages().shown.isEmpty());
}

TEST(PostalCode, dictionary_is_built_from_the_list_or_not_at_all) {
    TestContext t(false);
    const QString dir = t.programFolder();
    const QString good = dir + QStringLiteral("/good.tsv.gz");
    // A line has four fields parted by tabs: code, prefecture, city and town. The town may be
    // empty, as in the first line, and the address is then the prefecture and city alone.
    ASSERT_TRUE(writeGzip(
        good, QByteArray("1234567\t東京都\t千代田区\t\n7654321\t大阪府\t大阪市北区\t梅田\n")));
    ASSERT_TRUE(QDir().mkpath(t->paths.DataFolder));
    ASSERT_TRUE(rivo::core::createPostalDatabase(t->paths.PostalDbPath, good));
    EXPECT_EQ(LookupAddress(t.ctx(), QStringLiteral("1234567")), q(u"東京都千代田区"));
    EXPECT_EQ(LookupAddress(t.ctx(), QStringLiteral("7654321")), q(u"大阪府大阪市北区梅田"));

    const QString bad = dir + QStringLiteral("/bad.tsv.gz");
    // The first line is good and the second has no tabs: one broken line fails the whole build,
    // and no file with the good row stays behind.
    ASSERT_TRUE(writeGzip(bad, QByteArray("1234567\t東京都\t千代田区\t\nbroken line\n")));
    const QString other = t->paths.DataFolder + QStringLiteral("other.mdb");
    EXPECT_FALSE(rivo::core::createPostalDatabase(other, bad));
    EXPECT_FALSE(QFile::exists(other));
    EXPECT_FALSE(rivo::core::createPostalDatabase(other, dir + QStringLiteral("/none.tsv.gz")));
    EXPECT_FALSE(QFile::exists(other));
}
