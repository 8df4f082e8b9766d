#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "conversion/keyedtakeover.h"
#include "conversion/takeoverreport.h"
#include "conversion/takeoverwatch.h"

namespace rivo::core {
class Context;
}

namespace rivo::conversion {

inline constexpr char16_t kReaderLogName[] = u"legacyread.log";

using StepProcedure = std::function<bool(db::Database&, legacy::LegacyFile&, const db::Transaction&,
                                         const RowProgress&, TakeOverReport*)>;

// One step of a take-over run: the text shown while it runs, the step, and the old table it
// takes over.
struct TakeOverStep {
    QString text;
    StepProcedure run;
    QString table;
};

// What the screen shows while a run goes on.
struct ConversionView {
    std::function<void()> opened;                  // the old file is open: show the frame
    std::function<void(const QString&)> stepText;  // a step begins
    std::function<void(const QString&)> rowName;   // a row is taken over
    // Told from the opening of the old file to the end of the last step, often enough for the
    // screen to keep its windows alive (see TakeOverWatch); false stops the run.
    TakeOverAlive alive;
};

enum class [[nodiscard]] ConversionOutcome{
    Finished,  // committed; "コンバートが終了しました" shown, and what was left out or cut
    NoFile,     // nothing at the path (told)
    NotOpened,  // the file is no database the reader knows, holds none of the steps' tables,
                // or could not be read within the reader's limits (told); nothing written
    Failed,     // rolled back and told; the data file is as it was
    Cancelled,  // stopped through `alive`: rolled back and told; the data file is as it was
};

// The run every take-over shares: opens the old file at `path` (a path of this machine) for
// reading, runs the steps in order in one transaction and reports. A missing file is told with
// `noFileText` and the file looked for; a file without any of the steps' tables, or one the
// reader gave up on, with "指定されたファイルはデータとして読み込めません。"; a failed step
// rolls the whole run back.
// The closing message lists the steps' tables the file lacks and, by table, the rows left out
// and why, the values left empty and the texts cut (TakeOverReport). A run stopped through the
// view's `alive` rolls back too and says so. What the reader of .mdb files prints goes to
// kReaderLogName in the data folder.
ConversionOutcome RunTakeOver(core::Context& ctx, const QString& path,
                              const QList<TakeOverStep>& steps, const QString& noFileText,
                              const ConversionView& view);

}  // namespace rivo::conversion
