/*
 * Builds input for the slip tests in two ways: slips as a screen would hold them, ready to
 * register, and ledger rows written straight to the database, bypassing registration.
 */
#include "ledgerfixture.h"

#include <gtest/gtest.h>

#include "core/ledgerdefs.h"

namespace rivo::test {

// Boxes not filled here, such as tax, totals and payment, stay empty until the caller sets them or
// runs the calculation. A line without a name still takes its place and amount, and the caller
// must not pass more lines than a slip holds.
slip::SalesSlip makeSlip(const QString& number, const QDate& date, const QString& time,
                         const QString& customer, std::initializer_list<LineInput> lines) {
    slip::SalesSlip s;
    s.txt伝票番号 = number;
    s.txt日付 = date;
    s.txtTime = time;
    s.cmb顧客名 = customer;
    s.cmb税区分 = QStringLiteral("外税");
    s.cmb税処理 = QStringLiteral("伝票");
    s.cmb税端数 = QStringLiteral("切り捨て");
    int i = 0;
    for (const LineInput& l : lines) {
        slip::SlipLine& line = s.lines[i++];
        if (l.name) line.商品名 = QString::fromUtf16(l.name);
        line.金額 = Money::fromYen(l.amount);
    }
    return s;
}

void insertOpeningAndCalendarSlip(core::Context& ctx, const QString& billName, const QDate& day) {
    insertRow(ctx, {.billName = billName,
                    .at = QDateTime(day, core::OpeningBalanceRowTime),
                    .slip = 0,
                    .kind = 0,
                    .line = 0,
                    .amount = yen(100),
                    .balance = yen(100)});
    // No walk runs over these rows, so the balance is given by hand: 100 + 700 = 800.
    insertRow(ctx, {.billName = billName,
                    .at = QDateTime(day, QTime(8, 0)),
                    .slip = 500,
                    .kind = 1,
                    .line = 0,
                    .amount = yen(700),
                    .balance = yen(800),
                    .product = QStringLiteral("カレンダー"),
                    .exempt = false,
                    .origin = QStringLiteral("C")});
    insertHeader(ctx, 500, QStringLiteral("C"));
}

}  // namespace rivo::test
