/*
 * Turns the texts and dates of the ranking boxes into a row limit and date bounds for a read.
 */
#include "analysis/rankingchoices.h"

#include "core/billingperiod.h"
#include "core/context.h"

namespace rivo::analysis {

namespace {
constexpr int kAll = 999999;
}  // namespace

QStringList RankingChoices::limits() {
    return {QStringLiteral("すべて"), QStringLiteral("１０"), QStringLiteral("５０"),
            QStringLiteral("１００")};
}

int RankingChoices::limitOf(const QString& text) {
    bool ok = false;
    // NFKC folds full-width digits to ASCII before the parse, so "１００" gives 100; "すべて" fails to
    // parse, and "0" or "-5" parses but also ends at kAll.
    const int n = text.normalized(QString::NormalizationForm_KC).trimmed().toInt(&ok);
    return ok && n > 0 ? n : kAll;
}

RankingChoices::Period RankingChoices::completed(const core::Context& ctx, Period boxes) {
    if (!boxes.start && !boxes.end) {
        const QDate today = ctx.today();
        boxes.start = QDate(today.year(), today.month(), 1);
        // The first day counts too: 1 April plus 29 days is 30 April.
        boxes.end = boxes.start->addDays(boxes.start->daysInMonth() - 1);
    } else if (boxes.start && !boxes.end) {
        boxes.end = core::CalcBillingPeriod(*boxes.start, 0).end;
    }
    return boxes;
}

}  // namespace rivo::analysis
