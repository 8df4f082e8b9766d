/*
 * Builds the small shop that the backup tests share and the helpers that run a backup and read its
 * traces. Messages go through the hooked sink to the scripted one, which holds the queued answers
 * and the record of boxes shown. The disk is a temporary folder, so tests can look at the files
 * written to it directly.
 */
#include "backupfixture.h"

#include <gtest/gtest.h>

#include "maintenance/backup/floppybackup.h"
#include "maintenance/backup/floppyrestore.h"
#include "platform/db/query.h"

namespace rivo::test {

// Sorting the names makes the dump independent of the order in which the database lists its
// tables. Each row starts with its table's name, so a row of t holding 1 and NULL becomes "t|1|".
// NULL and empty text look the same here.
QStringList dumpTables(db::Database& db) {
    QStringList rows;
    QStringList tables = db.tables();
    tables.sort();
    for (const auto& table : tables) {
        auto q = db.query(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table));
        while (q.next()) {
            QStringList values{table};
            for (int i = 0; i < q.fieldCount(); ++i) values << q.value(i).toString();
            rows << values.join(QLatin1Char('|'));
        }
    }
    return rows;
}

// Uses EXPECT throughout because the ASSERT macros return from the function, which a constructor
// does not allow.
BackupTest::BackupTest() {
    ctx().messages = &hooked;
    media.disk = m_disks.filePath(QStringLiteral("FD 1"));
    // The scripted media reports a disk as present when its folder exists, so without this step
    // the default is a missing disk.
    QDir().mkpath(media.disk);
    auto& db = ctx().DataDb;
    EXPECT_TRUE(db.exec(QStringLiteral("UPDATE \"自社情報\" SET \"自社名\" = ?"),
                        {QStringLiteral("ひまわり商店")}));
    // Slip number i carries the amount i * 100, so slip 7 holds 700 and the rows stay
    // distinguishable in a dump.
    for (int i = 1; i <= 30; ++i)
        EXPECT_TRUE(db.exec(
            QStringLiteral("INSERT INTO \"顧客元帳\" (\"請求先名\", \"請求先グループ名\", "
                           "\"顧客名\", \"グループ名\", \"日付\", \"伝票番号\", \"伝票区分\", "
                           "\"行番号\", \"商品名\", \"金額\") VALUES (?, '', ?, '', "
                           "'2026-12-01 00:00:00', ?, 1, 1, '牛乳', ?)"),
            {QStringLiteral("山田"), QStringLiteral("山田"), i, i * 100}));
}

void BackupTest::answer(std::initializer_list<bool> answers) {
    for (const bool a : answers) messages().answer(a);
}

// Cuts at the first CR LF only; a text broken by a plain line feed, such as noDiskText, stays
// whole.
QStringList BackupTest::shownTexts() const {
    QStringList texts;
    for (const auto& m : const_cast<TestContext&>(m_test).messages().shown) {
        // The archiver's summary line varies with the data; its first line is the verdict.
        texts << m.text.section(QStringLiteral("\r\n"), 0, 0);
    }
    return texts;
}

QStringList BackupTest::diskFiles() const {
    return QDir(media.disk).entryList(QDir::Files, QDir::Name);
}

void BackupTest::makeTwoDisksLarge() {
    ASSERT_TRUE(ctx().DataDb.exec(QStringLiteral("CREATE TABLE pad (b BLOB)")));
    // Random bytes hardly compress, so the archive ends up above one piece of 1,440,000 bytes and
    // well below two.
    ASSERT_TRUE(ctx().DataDb.exec(QStringLiteral("INSERT INTO pad VALUES (randomblob(1600000))")));
}

void BackupTest::backUp() {
    // With okAll set the boxes never reach the scripted sink, so answers already queued for the
    // test are not used up.
    hooked.okAll = true;
    ASSERT_TRUE(maintenance::FDDBuckUp(ctx(), media, QStringLiteral("A:"), showProgress));
    hooked.okAll = false;
    messages().shown.clear();
    progress.clear();
}

bool BackupTest::restore() {
    return maintenance::RunFloppyRestore(ctx(), media, QStringLiteral("A:"), showProgress);
}

}  // namespace rivo::test
