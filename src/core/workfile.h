#pragma once

#include <functional>

namespace rivo::core {

class Context;

// The work file holds only what the program makes again from the data file and its own
// template: lists, print tables, the lines of a screen not yet registered, the shipped
// catalogues. Nothing posted lives there, so it is written without disk flushes and made again
// from its template when it is found damaged or gone.

// Opens ctx.WorkDb at start. A work file the last run left open (its journal still beside it:
// that run ended abruptly, its last writes never flushed), or one that does not open as a
// database, or one this account may not write, is first made again from its template; a
// missing one is laid out. False when no work file could be opened (the start tells why).
[[nodiscard]] bool OpenWorkFile(Context& ctx);

// True when the work file is gone from the data folder, no longer starts as a database (cut
// short or written over), or its connection found it damaged.
[[nodiscard]] bool WorkFileLost(const Context& ctx);

// Makes the work file again from its template, with empty tables of the names this run had
// made in it where they still read, and opens ctx.WorkDb on it; the data file's connection
// lets go of the old file first. False when it cannot, or no new work file opened. Counts in
// ctx.workFileGeneration once the old file is let go: the screens' rows went with it.
[[nodiscard]] bool RebuildWorkFile(Context& ctx);

// Runs `fill`, a step that refills work tables, on a whole work file: one found gone or
// damaged is made again first, and a fill that fails on a file it then finds gone or damaged
// runs once more on the file made again. The outcome is the last run's.
[[nodiscard]] bool RefillWorkTables(Context& ctx, const std::function<bool()>& fill);

}  // namespace rivo::core
