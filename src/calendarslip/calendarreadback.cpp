/*
 * Loads a stored calendar slip back into the screen in two passes. The header goes first, because
 * its start date and closing day fix the period and so the date of each day column. The slip is
 * then taken from the view again, and the ledger rows are matched to those column dates to rebuild
 * the grid. Totals and the read-back number follow only once the grid is in the work table.
 */
#include "calendarslip/calendarreadback.h"

#include <QHash>

#include "calendar/calendarperiod.h"
#include "calendar/calendarworktable.h"
#include "calendar/typedproduct.h"
#include "calendarslip/calendarslipview.h"
#include "core/context.h"
#include "core/messages/showmsg.h"
#include "platform/db/query.h"
#include "platform/types/dbdatetime.h"
#include "platform/types/money.h"

namespace rivo::calendarslip {

namespace {

using namespace calendar;

// The header fields read, in this order.
const QString kHeaderFields = QStringLiteral(
    "\"入力伝票\", \"日付\", \"請求先名\", \"名称\", \"グループ名\", \"請求先グループ名\", "
    "\"印刷名称\", \"ふりがな\", \"担当者\", \"郵便番号\", \"住所1\", \"住所2\", \"顧客区分\", "
    "\"税区分\", \"税処理\", \"税端数\", \"電話番号\", \"締日\", \"敬称\", \"fax\", "
    "\"クイック\", \"Email\", \"備考\", \"入金日\", \"カレンダ開始日付\", \"領収証日付\", "
    "\"領収証金額\", \"但書\", \"領収証番号\"");

// A Null field leaves the box as the caller left it.
void keepOrSet(QString& box, const QVariant& v) {
    if (v.isValid()) box = v.toString();
}
QString textOrEmpty(const QVariant& v) { return v.isValid() ? v.toString() : QString(); }
QDate dateOrEmpty(const QVariant& v) { return fromDbDate(v).value_or(QDate()); }
QString moneyText(const QVariant& v) {
    const auto m = Money::fromVariant(v);
    return m ? m->toPlainString() : QString();
}

// Fields are taken by position, so the numbers here must move together with kHeaderFields;
// position 0 is tested by the caller. Boxes set through textOrEmpty, dateOrEmpty or moneyText are
// emptied by a Null field, so a closing day, remark or receipt amount left on the screen does not
// carry over into this slip.
void applyHeader(CalendarSlip& s, const db::Query& h) {
    s.txt日付 = dateOrEmpty(h.value(1));
    keepOrSet(s.txt請求先, h.value(2));
    keepOrSet(s.cmb顧客名, h.value(3));
    keepOrSet(s.cmbグループ名, h.value(4));
    keepOrSet(s.txt請求先グループ名, h.value(5));
    keepOrSet(s.txt印刷名称, h.value(6));
    keepOrSet(s.txtふりがな, h.value(7));
    keepOrSet(s.cmb担当, h.value(8));
    keepOrSet(s.txt郵便番号, h.value(9));
    keepOrSet(s.txt住所1, h.value(10));
    keepOrSet(s.txt住所2, h.value(11));
    keepOrSet(s.cmb顧客区分, h.value(12));
    keepOrSet(s.cmb税区分, h.value(13));
    keepOrSet(s.cmb税処理, h.value(14));
    keepOrSet(s.cmb税端数, h.value(15));
    keepOrSet(s.txt電話番号, h.value(16));
    s.txt締日 = textOrEmpty(h.value(17));
    keepOrSet(s.cmb敬称, h.value(18));
    keepOrSet(s.txtFAX, h.value(19));
    s.Chk顧客クイック = h.value(20).isValid() && h.value(20).toBool();
    keepOrSet(s.txtMail, h.value(21));
    s.txt備考 = textOrEmpty(h.value(22));
    s.txt入金日付 = dateOrEmpty(h.value(23));
    s.txt開始 = dateOrEmpty(h.value(24));
    s.Dt領収証日付 = dateOrEmpty(h.value(25));
    s.num領収証金額 = moneyText(h.value(26));
    keepOrSet(s.cmb但書, h.value(27));
    s.num領収書番号MAX = textOrEmpty(h.value(28));
}

// The five grid rows rebuilt from the slip's sales and payment rows.
struct RebuiltRows {
    QList<CalendarRow> rows;
    QHash<int, int> fontSizes;  // day column → points, the last quantity placed decides
    int unplaced = 0;           // stored sales rows that found no day column or grid row
    QDate paymentDate;
    QString payment;
    bool ok = false;
};

RebuiltRows rebuild(core::Context& ctx, qint64 number, const CalendarSlip& shown) {
    RebuiltRows out;
    for (int line = 1; line <= kCalendarRows; ++line) out.rows << EmptyCalendarRow(line);
    QHash<QString, int> columnOf;
    // Counting down makes the lowest column win when two show the same date, since insert replaces
    // the earlier entry: with one date in columns 3 and 7, 3 stays.
    for (int k = kDayColumns - 1; k >= 0; --k)
        if (!shown.columnDates[k].isEmpty()) columnOf.insert(shown.columnDates[k], k);

    db::Query q = ctx.DataDb.query(
        QStringLiteral("SELECT \"伝票区分\", \"行番号\", \"日付\", \"商品名\", \"商品区分\", "
                       "\"単位\", \"単価\", \"非課税\", \"数量\", \"入金額\" FROM \"顧客元帳\" "
                       "WHERE \"伝票番号\" = ? AND \"伝票区分\" IN (1, 7) ORDER BY \"行番号\", "
                       "\"日付\""),
        {number});
    int current = -1;
    std::optional<int> building;
    Money quantitySum;
    Money amount;
    bool anyAmount = false;
    // Writes the totals of the row just completed; called when the line number changes and once
    // after the loop for the last row. The guard covers the state before the first row and lines
    // beyond the grid. An amount is written whenever a placed quantity had a price, even if it
    // comes to 0, while a zero quantity sum leaves the total cell as it was.
    const auto finish = [&] {
        if (current < 0 || current >= out.rows.size()) return;
        CalendarRow& row = out.rows[current];
        if (!quantitySum.isZero()) row[kPos数量計] = quantitySum.toVariant();
        if (anyAmount) row[kPos金額] = amount.toVariant();
    };
    while (q.next()) {
        const auto at = fromDbDateTime(q.value(2));
        // The payment row belongs to no product, so it is taken out before the line number is
        // looked at and cannot open a grid row.
        if (q.value(0).toInt() == 7) {
            if (at) out.paymentDate = at->date();
            out.payment = moneyText(q.value(9));
            continue;
        }
        const int line = q.value(1).toInt();
        if (!building || *building != line) {
            finish();
            building = line;
            ++current;
            quantitySum = Money();
            amount = Money();
            anyAmount = false;
            if (current < out.rows.size()) {
                CalendarRow& row = out.rows[current];
                row[kPos商品名] = q.value(3);
                row[kPos商品区分] = q.value(4);
                row[kPos単位] = q.value(5);
                row[kPos単価] = q.value(6);
                row[kPos非課税] = q.value(7);
            }
        }
        const auto quantity = Money::fromVariant(q.value(8));
        const auto column =
            at ? columnOf.constFind(at->date().toString(QStringLiteral("yyyy/MM/dd")))
               : columnOf.constEnd();
        // Checked before the quantity, so a stored row without one still counts as unplaced when
        // its date has no column or its line falls beyond the grid.
        if (current >= out.rows.size() || column == columnOf.constEnd()) {
            ++out.unplaced;
            continue;
        }
        if (!quantity) continue;
        CalendarRow& row = out.rows[current];
        row[kFirstDayPos + *column] = quantity->toVariant();
        // A quantity of 9 gives 12 points, 9.5 or 10 gives 10 points. Rows arrive by line number,
        // so with 12 in the first row and 3 in the second on the same day, the column ends at 12
        // points.
        out.fontSizes[*column] = *quantity > Money::fromYen(9) ? 10 : 12;
        quantitySum += *quantity;
        const auto price = Money::fromVariant(q.value(6));
        amount += DayAmount(row, *column);
        anyAmount = anyAmount || price.has_value();
    }
    finish();
    out.ok = q.ok();
    // Rows stored without an exempt flag show, and post again, with the master's.
    SettleExemptFlags(ctx, out.rows);
    return out;
}

}  // namespace

core::BillingPeriod PostedPeriod(const QDate& start, std::optional<int> closingDay) {
    if (!start.isValid()) return {};
    const int day = closingDay.value_or(1);
    const core::BillingPeriod natural =
        day == 1 ? CalendarMonthOf(start) : core::CalcBillingPeriod(start, day);
    // Only the starts are compared. With no closing day, a start of 2024/05/01 is the first of its
    // month and keeps the calendar month; 2024/05/10 is not, so TypedStartPeriod takes over from
    // the 10th.
    return natural.start == start ? natural : TypedStartPeriod(start);
}

CalendarReadOutcome Read売伝カレンダ(core::Context& ctx, CalendarSlipView& view) {
    view.setNumberRed(false);
    CalendarSlip slip = view.slip();
    const auto number = slip.slipNumber();
    if (!number) return CalendarReadOutcome::NoNumber;

    db::Query h = ctx.DataDb.query(QStringLiteral("SELECT ") + kHeaderFields +
                                       QStringLiteral(" FROM \"顧客元帳ヘッダ\" WHERE "
                                                      "\"伝票番号\" = ? ORDER BY rowid LIMIT 1"),
                                   {*number});
    if (!h.next()) return h.ok() ? CalendarReadOutcome::NotStored : CalendarReadOutcome::Failed;
    if (h.value(0).toString() == QStringLiteral("U")) {
        view.clearCalendar(false);
        view.setNumberRed(true);
        return CalendarReadOutcome::SalesSlip;
    }

    view.showBusy(QStringLiteral("読み込み中です････"));
    applyHeader(slip, h);
    slip.customerAsFilled = static_cast<const core::CustomerBlock&>(slip);
    view.setSlip(slip);
    // A slip without a stored start shows the calendar month of its issue date.
    const QDate start = slip.txt開始.isValid() ? slip.txt開始 : slip.txt日付;
    bool closingOk = false;
    const int closing = slip.txt締日.toInt(&closingOk);
    view.setDays(PostedPeriod(start, closingOk ? std::optional<int>(closing) : std::nullopt));

    slip = view.slip();
    RebuiltRows rebuilt = rebuild(ctx, *number, slip);
    // Rows go to the work table only after a complete read, so a query that broke off midway does
    // not replace the grid with part of a slip.
    if (!rebuilt.ok || !WriteCalendarRows(ctx.WorkDb, rebuilt.rows)) {
        view.hideBusy();
        return CalendarReadOutcome::Failed;
    }
    // A payment the screen showed before must not be posted again under this slip.
    if (rebuilt.paymentDate.isValid()) slip.txt入金日付 = rebuilt.paymentDate;
    slip.txt入金 = rebuilt.payment;
    view.setSlip(slip);
    for (auto it = rebuilt.fontSizes.cbegin(); it != rebuilt.fontSizes.cend(); ++it)
        view.setDayFontSize(it.key(), it.value());
    view.recomputeTotals();
    // Registration compares this number with the stored slip before replacing it, so it is set
    // only after the grid is in place.
    view.setReadBackNumber(*number);
    view.hideBusy();
    if (rebuilt.unplaced > 0)
        core::MsgOther(ctx, QStringLiteral("メッセージ"),
                       QStringLiteral("この伝票には画面の日付欄に表示できない明細が%1件あります。"
                                      "このまま登録するとその明細は削除されます。")
                           .arg(rebuilt.unplaced));
    return CalendarReadOutcome::Read;
}

}  // namespace rivo::calendarslip
