#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <functional>

namespace rivo::legacy {

// How long and how much memory reading an outside file may take. A crafted or damaged file
// can make an outside reading library loop for ever or grow without bound; past these limits
// the read is given up and the file called unreadable.
struct ChildLimits {
    int milliseconds = 10 * 60 * 1000;
    // Memory the child may take beyond what it shares with the program when it starts, and
    // the most output the program takes from it.
    qint64 memoryBytes = qint64(4) << 30;
    // Where the child's complaints (what an outside library prints on its standard output and
    // error) go, and the most that file may hold: a damaged file can make a library print
    // millions of lines, which never reach the program's own output. Dropped without a path.
    QString logPath{};
    qint64 logBytes = qint64(1) << 20;
};

// The limits the readers use; tests narrow them. Process-wide, changed only between reads.
ChildLimits& ReadLimits();

enum class [[nodiscard]] ChildStatus{
    Done,       // the work returned true and its whole output came back
    OverLimit,  // stopped at the time limit, or its output passed the memory limit
    Failed,     // the work returned false, ran out of memory, or crashed
    Stopped,    // the program's `waiting` asked to stop
};

struct [[nodiscard]] ChildResult {
    ChildStatus status = ChildStatus::Failed;
    QByteArray output;
};

// Runs `work` in a child process made by fork(), so that what an outside library does with a
// hostile file never reaches the program: a loop is cut at the time limit, growth stops at
// the memory limit (the child's address space is capped at what it inherits plus
// `memoryBytes`; not under AddressSanitizer, which reserves more than any cap), a crash ends
// the child only. `work` writes its result to the device it is given, which streams to the
// program through a pipe; the program holds all of it in `output` before it returns.
//
// The child must use only what fork() leaves usable: no other thread of the program runs in
// it and it ends with _exit(), so it must not wait on a lock another thread might have held,
// and nothing it changes reaches the program.
ChildResult RunInChild(const std::function<bool(QIODevice& out)>& work,
                       const ChildLimits& limits = ReadLimits());

// Takes the child's output as it comes: `pending` holds what came and was not taken yet, and
// the taker removes from its front what it has used. False stops the child.
using ChildOutput = std::function<bool(QByteArray& pending)>;
// Called while the program waits for the child, at least every kWaitingMs whatever the child
// does, so that the program can keep its windows alive; false stops the child.
using ChildWaiting = std::function<bool()>;
inline constexpr int kWaitingMs = 50;

// As RunInChild, but the output is handed to `take` as it comes rather than held whole, so a
// large table costs the program only what waits to be taken. The memory limit applies to what
// waits; a `take` that returns false makes the run Failed, a `waiting` that does Stopped.
// Whatever `take` left is in `output`.
ChildResult StreamFromChild(const std::function<bool(QIODevice& out)>& work,
                            const ChildOutput& take, const ChildLimits& limits = ReadLimits(),
                            const ChildWaiting& waiting = {});

}  // namespace rivo::legacy
