#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "conversion/keyedtakeover.h"

namespace rivo::core {
class Context;
}

namespace rivo::conversion {

using StepProcedure = std::function<bool(db::Database&, legacy::LegacyFile&, const db::Transaction&,
                                         const RowProgress&)>;

// One step of a take-over run: the text shown while it runs, and the step.
struct TakeOverStep {
    QString text;
    StepProcedure run;
};

// What the screen shows while a run goes on.
struct ConversionView {
    std::function<void()> opened;                  // the old file is open: show the frame
    std::function<void(const QString&)> stepText;  // a step begins
    std::function<void(const QString&)> rowName;   // a row is taken over
};

enum class ConversionOutcome {
    Finished,   // committed; "コンバートが終了しました" shown
    NoFile,     // nothing at the path (told)
    NotOpened,  // the file is no database the reader knows (told)
    Failed,     // rolled back and told; the data file is as it was
};

// The run every take-over shares: opens the old file at `path` (a path of this machine) for
// reading, runs the steps in order in one transaction and reports. A missing file is told with
// `noFileText`; a failed step rolls the whole run back.
ConversionOutcome RunTakeOver(core::Context& ctx, const QString& path,
                              const QList<TakeOverStep>& steps, const QString& noFileText,
                              const ConversionView& view);

}  // namespace rivo::conversion
