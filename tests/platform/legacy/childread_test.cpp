/*
 * Runs reader code in a child process and checks what the program gets back when that code
 * finishes, hangs, crashes, floods its output or uses too much memory. RunInChild returns the
 * output whole, while StreamFromChild hands it to a taker piece by piece and can also ask a
 * callback whether to go on. Limits passed to a call hold for that run; ReadLimits() holds the
 * shared ones that reading an .mdb file goes by, which is why the last test narrows those instead.
 */
#include "platform/legacy/childread.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <cstdio>
#include <vector>

#include "platform/legacy/legacyopen.h"

#if defined(__SANITIZE_ADDRESS__)
// Compilers announce AddressSanitizer in two ways. The second is tested in a nested #if because a
// compiler without __has_feature could not parse the call in the same condition.
#define RIVO_TEST_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RIVO_TEST_UNDER_ASAN 1
#endif
#endif

namespace rivo::legacy {
namespace {

// Narrows the readers' limits for one test.
struct NarrowLimits {
    // The old limits are copied before the new ones are written over them, and the destructor puts
    // them back even when a failed assertion leaves the test early.
    explicit NarrowLimits(ChildLimits narrow) : kept(ReadLimits()) { ReadLimits() = narrow; }
    ~NarrowLimits() { ReadLimits() = kept; }
    ChildLimits kept;
};

TEST(ChildRead, output_comes_back_and_what_loops_crashes_or_grows_is_stopped) {
    const auto done = RunInChild([](QIODevice& out) { return out.write("rows") == 4; });
    EXPECT_EQ(done.status, ChildStatus::Done);
    EXPECT_EQ(done.output, QByteArray("rows"));

    QElapsedTimer clock;
    clock.start();
    const auto looped = RunInChild(
        [](QIODevice&) {
            // The volatile flag keeps the compiler from assuming that the loop ends and dropping
            // it.
            for (volatile bool on = true; on;) {
            }
            return true;
        },
        {.milliseconds = 300});
    EXPECT_EQ(looped.status, ChildStatus::OverLimit);
    // The bound is far above the 300 ms limit on purpose: it tells a stopped child from one left
    // running, without failing on a slow machine.
    EXPECT_LT(clock.elapsed(), 60'000);

    const auto crashed = RunInChild([](QIODevice&) {
        ::raise(SIGSEGV);
        return true;
    });
    EXPECT_EQ(crashed.status, ChildStatus::Failed);

    const auto talkative = RunInChild(
        [](QIODevice& out) {
            // Blocks of 64 KiB against a limit of 1 MiB: sixteen fill it and the next goes past.
            // The output gathered until then is not handed over.
            const QByteArray block(1 << 16, 'x');
            for (;;)
                if (out.write(block) != block.size()) return false;
        },
        {.memoryBytes = 1 << 20});
    EXPECT_EQ(talkative.status, ChildStatus::OverLimit);
    EXPECT_TRUE(talkative.output.isEmpty());
}

// Output taken as it comes is never held whole: four times the memory limit passes through,
// and a taker that refuses ends the run as failed.
TEST(ChildRead, streamed_output_passes_the_limit_when_taken_and_a_refusal_fails) {
    // Writes 64 blocks of 64 KiB, 4 MiB in all, and reports failure if a write falls short.
    const auto talk = [](QIODevice& out) {
        const QByteArray block(1 << 16, 'x');
        for (int i = 0; i < 64; ++i)
            if (out.write(block) != block.size()) return false;
        return true;
    };
    qint64 taken = 0;
    const auto streamed = StreamFromChild(talk,
                                          [&taken](QByteArray& pending) {
                                              // The taker empties the buffer itself; what it
                                              // leaves there would stay pending and count as held.
                                              taken += pending.size();
                                              pending.clear();
                                              return true;
                                          },
                                          {.memoryBytes = 1 << 20});
    EXPECT_EQ(streamed.status, ChildStatus::Done);
    EXPECT_EQ(taken, qint64(64) << 16);
    const auto refused = StreamFromChild(talk, [](QByteArray&) { return false; });
    EXPECT_EQ(refused.status, ChildStatus::Failed);
}

// The program is told at short intervals while a child that says nothing runs, and can stop it.
TEST(ChildRead, the_program_is_told_while_a_silent_child_runs_and_may_stop_it) {
    int told = 0;
    // The callback answers true at 1 and 2 and false at 3, so a count of exactly 3 also shows that
    // it is not asked again after its refusal.
    const auto stopped = StreamFromChild(
        [](QIODevice&) {
            for (volatile bool on = true; on;) {
            }
            return true;
        },
        [](QByteArray&) { return true; }, ReadLimits(), [&told] { return ++told < 3; });
    EXPECT_EQ(stopped.status, ChildStatus::Stopped);
    EXPECT_EQ(told, 3);
}

// What the child prints goes to its log, which stops growing at its size, and never to the
// program's own output; the child goes on past the log's end.
TEST(ChildRead, the_childs_complaints_go_to_a_bounded_log) {
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("reader.log"));
    QTemporaryFile ownErr;
    ASSERT_TRUE(ownErr.open());
    // Flushed before the descriptor is swapped, so that text already buffered does not land in the
    // file that must stay empty.
    std::fflush(stderr);
    // A copy of the real error output, put back before the first check below so that failures are
    // reported where they belong.
    const int keptErr = ::dup(STDERR_FILENO);
    ::dup2(ownErr.handle(), STDERR_FILENO);
    const auto talked = RunInChild(
        [](QIODevice& out) {
            // Each line has at least 23 bytes, so 20,000 of them make over 460,000 bytes against a
            // log of 65,536.
            for (int i = 0; i < 20'000; ++i) std::fprintf(stderr, "warning: page %d is odd\n", i);
            std::printf("said on the output as well\n");
            std::fflush(stdout);
            return out.write("done") == 4;
        },
        {.logPath = log, .logBytes = 64 << 10});
    ::dup2(keptErr, STDERR_FILENO);
    ::close(keptErr);
    EXPECT_EQ(talked.status, ChildStatus::Done);
    EXPECT_EQ(talked.output, QByteArray("done"));
    EXPECT_EQ(QFileInfo(log).size(), 64 << 10);
    EXPECT_EQ(QFileInfo(ownErr.fileName()).size(), 0);
}

TEST(ChildRead, memory_beyond_the_limit_ends_the_child_only) {
#ifdef RIVO_TEST_UNDER_ASAN
    GTEST_SKIP() << "the address space is not capped under AddressSanitizer";
#endif
    const auto grown = RunInChild(
        [](QIODevice&) {
            std::vector<std::vector<char>> blocks;
            // Would come to 4 GiB in blocks of 64 MiB under a limit of 256 MiB. Filling them makes
            // the memory really used. How the child ends may vary, so the check is only that it is
            // not Done.
            for (int i = 0; i < 64; ++i) blocks.emplace_back(size_t(64) << 20, 'x');
            return true;
        },
        {.memoryBytes = qint64(256) << 20});
    EXPECT_NE(grown.status, ChildStatus::Done);
}

TEST(ChildRead, an_mdb_file_past_the_limits_is_unreadable_and_opens_no_further) {
    const QString file = QStringLiteral(LEGACY_FIXTURES "/testV2000.mdb");
    auto opened = open(file);
    ASSERT_TRUE(opened);
    {
        // The file was opened under the normal limits, so it is the read that runs out of time.
        // The block ends the narrowing before the file is opened afresh below.
        NarrowLimits none({.milliseconds = 0});
        EXPECT_EQ(opened->read(QStringLiteral("Table1")).status, TableRead::Status::Unreadable);
        EXPECT_TRUE(opened->unreadable());
        EXPECT_FALSE(open(file));
    }
    EXPECT_TRUE(open(file)->read(QStringLiteral("Table1")).ok());
}

}  // namespace
}  // namespace rivo::legacy
