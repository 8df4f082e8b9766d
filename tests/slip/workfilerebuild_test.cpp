#include <gtest/gtest.h>

#include <QFile>

#include "core/workfile.h"
#include "ledgerfixture.h"
#include "masters/productnames.h"
#include "platform/db/query.h"
#include "slip/slipregistration.h"
#include "support/ledgercheck.h"
#include "support/ledgerrows.h"
#include "support/testcontext.h"

using namespace rivo;
using namespace rivo::test;

namespace {

const QDate kDay(2005, 6, 10);

// What befalls the work file while the program has it open.
struct Loss {
    const char* name;
    void (*befall)(const QString& path);
};

void deleteFile(const QString& path) {
    for (const char* suffix : {"", "-wal", "-shm"}) QFile::remove(path + QLatin1String(suffix));
}

// Every byte of the file and its journals overwritten, as a failing disk might leave them.
void overwriteFile(const QString& path) {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        QFile f(path + QLatin1String(suffix));
        if (!f.open(QIODevice::ReadWrite)) continue;
        const qint64 size = f.size();
        f.seek(0);
        f.write(QByteArray(size, 'z'));
    }
}

void PrintTo(const Loss& loss, std::ostream* os) { *os << loss.name; }

const Loss kLosses[] = {{"deleted", &deleteFile}, {"overwritten", &overwriteFile}};

class WorkFileRebuild : public ::testing::TestWithParam<Loss> {
protected:
    core::Context& ctx() { return t.ctx(); }
    int productsListed() {
        return ctx()
            .WorkDb.scalar(QStringLiteral("SELECT COUNT(*) FROM \"w売伝商品\""))
            .value_or(-1)
            .toInt();
    }
    TestContext t;
};

TEST_P(WorkFileRebuild, the_next_fill_makes_the_work_file_again_and_no_posting_is_lost) {
    ASSERT_TRUE(ctx().DataDb.exec(
        QStringLiteral("INSERT INTO \"商品マスタ\" (\"名称\", \"ふりがな\") VALUES (?, ?), (?, ?)"),
        {QStringLiteral("牛乳"), QStringLiteral("ぎゅうにゅう"), QStringLiteral("パン"),
         QStringLiteral("ぱん")}));
    auto slip = makeSlip(QStringLiteral("1203"), kDay, QStringLiteral("10:15:00"),
                         QStringLiteral("山田商店"), {{u"牛乳", 1000}});
    ASSERT_EQ(slip::Entry売上伝票(ctx(), slip), slip::RegisterOutcome::Registered);
    ASSERT_TRUE(masters::Read商品名(ctx(), QStringLiteral("すべて")));
    // A scratch table of the run, also read through the data file's connection (as the remark
    // and hint steps read the work file).
    ASSERT_TRUE(ctx().WorkDb.exec(QStringLiteral("CREATE TABLE \"w退避\" (x)")));
    ASSERT_TRUE(ctx().WorkDb.exec(QStringLiteral("INSERT INTO \"w退避\" VALUES (1)")));
    const auto keptRows = [this] {
        return ctx().DataDb.attach(QStringLiteral("rivo_work"), ctx().paths.WorkDbPath)
                   ? ctx()
                         .DataDb.scalar(QStringLiteral("SELECT COUNT(*) FROM rivo_work.\"w退避\""))
                         .value_or(-1)
                         .toInt()
                   : -1;
    };
    ASSERT_EQ(keptRows(), 1);
    const auto postedBefore = ledgerRows(ctx());
    ASSERT_FALSE(postedBefore.isEmpty());

    GetParam().befall(ctx().paths.WorkDbPath);
    ASSERT_TRUE(masters::Read商品名(ctx(), QStringLiteral("すべて")));

    EXPECT_FALSE(core::WorkFileLost(ctx()));
    EXPECT_EQ(productsListed(), 2);
    // The shipped catalogue is back, and the file on disk is the one the connection writes.
    EXPECT_GT(ctx()
                  .WorkDb.scalar(QStringLiteral("SELECT COUNT(*) FROM \"専用伝票\""))
                  .value_or(0)
                  .toInt(),
              0);
    db::Database onDisk;
    ASSERT_TRUE(onDisk.openReadOnly(ctx().paths.WorkDbPath));
    EXPECT_EQ(onDisk.scalar(QStringLiteral("SELECT COUNT(*) FROM \"w売伝商品\"")).value_or(-1), 2);
    // The data file's connection reads the new file, not the one it had attached: the refilled
    // list, and no row of the old scratch table (made again empty where the old file still read).
    EXPECT_NE(keptRows(), 1);
    EXPECT_EQ(ctx()
                  .DataDb.scalar(QStringLiteral("SELECT COUNT(*) FROM rivo_work.\"w売伝商品\""))
                  .value_or(-1),
              2);
    EXPECT_EQ(ledgerRows(ctx()).size(), postedBefore.size());
    EXPECT_TRUE(ledgerConsistent(ctx()));
}

INSTANTIATE_TEST_SUITE_P(Losses, WorkFileRebuild, ::testing::ValuesIn(kLosses),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
