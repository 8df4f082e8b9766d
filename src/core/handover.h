#pragma once

#include <QDate>
#include <QString>

#include "platform/types/money.h"

namespace rivo::core {

// The product found by a look-up by name on the slip and calendar screens.
struct SeekProductRecord {
    QString 名称;
    QString 商品区分;
    QString 単位;
    QString ふりがな;
    Money 単価;
    bool 非課税 = false;
    bool クイック = false;
};

// Values one screen hands to the screen it opens: set just before showing the target, read
// by the target when it loads or activates. An invalid QDate stands for "none" (0).
struct Handover {
    QString HandoverSlipNo;
    QDate HandoverPayDate;
    QString HandoverCustomer;
    QString HandoverGroup;
    QDate HandoverDate;
    QDate HandoverPeriodStart;
    QDate HandoverPeriodEnd;
    int HandoverClosingDay = 0;
    // A calendar slip printed by a batch run: at rest "", false, true. The calendar screen's load
    // reads and prints the slip and leaves the outcome in BatchCalendarOutcome.
    QString BatchCalendarSlipNo;
    bool BatchAutoPrint = false;
    // At rest the printer dialog is shown; a batch run turns it off after its first slip.
    bool ShowPrintDialog = true;
    // What the calendar screen's batch load did with the slip, for the batch run to read.
    enum class [[nodiscard]] BatchOutcome{None, Printed, Cancelled, Failed, NotFound};
    BatchOutcome BatchCalendarOutcome = BatchOutcome::None;
    int TackStartPos = 0;
    SeekProductRecord SeekProduct;
};

}  // namespace rivo::core
