#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <utility>

#include "platform/report/printtarget.h"

namespace rivo::report {

// What the print system (CUPS) answers for a queue or a job. Qt hands its jobs to CUPS and
// drops the answer, so a queue that refuses them would look like one that printed; prints to a
// queue ask CUPS itself here.
struct CupsAnswer {
    bool accepted = false;
    QString reason;  // CUPS's own words when not accepted
    PrintFailure::Refusal refusal = PrintFailure::Refusal::Other;
};

using CupsOptions = QList<std::pair<QByteArray, QByteArray>>;

// Whether `queue` ("name" or "name/instance", as the printer dialog names it) exists and takes
// jobs now. A paused queue takes them and holds them, so it counts as accepting.
[[nodiscard]] CupsAnswer CheckCupsQueue(const QString& queue);

// The options saved for `queue` with lpoptions (for "name/instance", the instance's), as CUPS
// gives them to `lp -d queue`; empty when none are saved or CUPS does not answer.
[[nodiscard]] CupsOptions SavedCupsOptions(const QString& queue);

// Sends the PDF file `pdf` to `queue` as one job named `title` with `options` (name, value).
// Accepted only when CUPS gave the job an id.
[[nodiscard]] CupsAnswer SubmitCupsJob(const QString& queue, const QString& pdf,
                                       const QString& title, const CupsOptions& options);

}  // namespace rivo::report
