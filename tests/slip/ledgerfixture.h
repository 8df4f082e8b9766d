#pragma once

#include <QDate>
#include <QString>
#include <initializer_list>

#include "slip/salesslip.h"
#include "support/ledgerrows.h"

namespace rivo::test {

// What the refusal tests start from on `day`: an opening balance of 100 and one line (700)
// of calendar slip 500 with its header, both of `billName`, their balances walked.
void insertOpeningAndCalendarSlip(core::Context& ctx, const QString& billName, const QDate& day);
// A slip of named lines with amounts, taxed "外税" per slip at "切り捨て".
struct LineInput {
    const char16_t* name;  // nullptr: a line without product
    qint64 amount;
};
slip::SalesSlip makeSlip(const QString& number, const QDate& date, const QString& time,
                         const QString& customer, std::initializer_list<LineInput> lines);

}  // namespace rivo::test
