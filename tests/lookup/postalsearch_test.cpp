/*
 * Checks the postal code search against a small dictionary file written by fillDictionary. The
 * tests cover what a search text matches, that reading leaves the file's journal mode alone, and
 * that a missing file is not created.
 */
#include "lookup/common/postalsearch.h"

#include <gtest/gtest.h>

#include <QFile>

#include "platform/db/database.h"
#include "support/testcontext.h"

namespace rivo::lookup {
namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// Empties the existing table first, so the results depend on these four rows only. Codes are
// stored as text, which keeps the leading zero of 0600000.
void fillDictionary(const QString& path) {
    db::Database postal;
    ASSERT_TRUE(postal.open(path));
    ASSERT_TRUE(postal.exec(u("DELETE FROM \"郵便番号\"")));
    const char* rows[][4] = {
        {"1000001", "東京都", "千代田区", "千代田"},
        {"1000002", "東京都", "千代田区", "皇居外苑"},
        {"0600000", "北海道", "札幌市中央区", "以下に掲載がない場合"},
        {"5300001", "大阪府", "大阪市北区", "梅田"},
    };
    for (const auto& r : rows)
        ASSERT_TRUE(postal.exec(u("INSERT INTO \"郵便番号\" VALUES (?, ?, ?, ?)"),
                                {u(r[0]), u(r[1]), u(r[2]), u(r[3])}));
}

TEST(SearchPostal, finds_by_code_prefix_or_address_text) {
    test::TestContext t;
    const QString path = t->paths.PostalDbPath;
    fillDictionary(path);
    struct Case {
        const char* text;
        QStringList codes;
    };
    // The hyphen in "100-0002" is ignored. 千代田 finds 1000002 as well, through its ward 千代田区. An
    // empty text or a bare wildcard lists nothing.
    const Case cases[] = {
        {"100", {u("1000001"), u("1000002")}},
        {"100-0002", {u("1000002")}},
        {"1000001", {u("1000001")}},
        {"千代田", {u("1000001"), u("1000002")}},
        {"札幌市", {u("0600000")}},
        {"%", {}},
        {"_", {}},
        {"", {}},
        {"999", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QStringList codes;
        for (const PostalEntry& e : SearchPostal(path, u(c.text))) codes << e.code;
        EXPECT_EQ(codes, c.codes);
    }
    const auto one = SearchPostal(path, u("5300001"));
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one[0].address, u("大阪府大阪市北区梅田"));
    EXPECT_EQ(SearchPostal(path, u("1"), 2).size(), 2);
}

TEST(SearchPostal, reads_the_dictionary_without_changing_its_journal) {
    test::TestContext t;
    const QString path = t->paths.PostalDbPath;
    fillDictionary(path);
    {
        // The inner scope ends this connection before the search opens the file.
        db::Database postal;
        ASSERT_TRUE(postal.open(path));
        ASSERT_TRUE(postal.exec(u("PRAGMA journal_mode=DELETE")));
    }
    EXPECT_EQ(SearchPostal(path, u("100")).size(), 2);
    EXPECT_FALSE(QFile::exists(path + u("-wal")));
    // SQLite removes the -wal file when the last connection closes, so its absence alone proves
    // little. WAL mode is recorded in the database itself, and a read-only connection can ask for
    // the mode without changing it.
    db::Database reader;
    ASSERT_TRUE(reader.openReadOnly(path));
    EXPECT_EQ(reader.scalar(u("PRAGMA journal_mode")).value_or(QVariant()).toString(), u("delete"));
}

TEST(SearchPostal, missing_dictionary_gives_nothing_and_creates_no_file) {
    test::TestContext t;
    const QString path = t->paths.PostalFolder + u("none.mdb");
    EXPECT_TRUE(SearchPostal(path, u("100")).isEmpty());
    EXPECT_FALSE(QFile::exists(path));
}

}  // namespace
}  // namespace rivo::lookup
