#pragma once

#include <QByteArray>
#include <QIODevice>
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
};

// The limits the readers use; tests narrow them. Process-wide, changed only between reads.
ChildLimits& ReadLimits();

enum class ChildStatus {
    Done,       // the work returned true and its whole output came back
    OverLimit,  // stopped at the time limit, or its output passed the memory limit
    Failed,     // the work returned false, ran out of memory, or crashed
};

struct ChildResult {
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
// and nothing it changes reaches the program. Reading a whole table this way costs its
// output twice in the program's memory at the end (the bytes and what is decoded from them);
// a reader that decodes while it streams can replace `output` without changing the child's
// side.
ChildResult RunInChild(const std::function<bool(QIODevice& out)>& work,
                       const ChildLimits& limits = ReadLimits());

}  // namespace rivo::legacy
