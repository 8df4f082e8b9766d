/*
 * Prints or previews a calendar slip from two sources: header values copied from the slip's boxes
 * into the print context, and product rows copied from the grid's work table into a separate print
 * table. Both are made ready before the layout is built, and a failure in filling the table ends
 * the call before a form is loaded.
 */
#include "calendarslip/calendarslipprint.h"

#include "calendar/calendarworktable.h"
#include "core/context.h"
#include "core/datetext.h"
#include "core/messages/showmsg.h"
#include "core/postal/postalcode.h"
#include "core/printform/loadprintform.h"
#include "layouts/calendar/rptカレンダ伝票.h"
#include "layouts/frame/printcontext.h"
#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "platform/text/datetext.h"
#include "platform/types/money.h"

namespace rivo::calendarslip {

namespace {

constexpr int kPrintedRows = 5;

QVariant nullWhenEmpty(const QString& text) { return text.isEmpty() ? QVariant() : text; }

// A number box's value: its shown text without separators; the text itself when it reads as
// no number.
QVariant numberValue(const QString& shown) {
    const std::optional<Money> value = Money::parse(shown.trimmed());
    return value ? value->toVariant() : QVariant(shown);
}

// With a western setting the box's own text is printed, even when the date is invalid; otherwise
// the text is formatted from the date, and an invalid one prints blank.
QString periodText(const QDate& date, const QString& shown, const QString& eraDisplaySetting) {
    if (text::isWesternEra(eraDisplaySetting)) return shown;
    return date.isValid() ? text::formatDate(date, QStringLiteral("gee/mm/dd")) : QString();
}

void fillHeader(layouts::SlipPrintHeader& h, const CalendarSlip& s, const QString& era,
                bool withDate) {
    h.SlipNo = s.txt伝票番号;
    h.SlipDate = withDate ? core::toDateText(s.txt日付) : QString();
    h.PostalCode = core::FormatPostalCode(s.txt郵便番号);
    h.Address1 = s.txt住所1;
    h.Address2 = s.txt住所2;
    h.Phone = s.txt電話番号;
    h.Fax = s.txtFAX;
    h.CustomerName = s.cmb顧客名;
    h.Honorific = s.cmb敬称;
    h.Staff = s.cmb担当;
    h.PrintName = s.txt印刷名称;
    h.PaymentDate = s.txt入金日付.isValid()
                        ? QVariant(s.txt入金日付.toString(QStringLiteral("yyyy/MM/dd")))
                        : QVariant();
    h.Subtotal = s.txt税抜計;
    h.Tax = s.txt税計;
    h.Total = s.txt合計;
    h.Remarks = s.txt備考;
    h.GroupName = nullWhenEmpty(s.cmbグループ名);
    h.ReceiptDate = s.Dt領収証日付.isValid() ? s.Dt領収証日付.toString(QStringLiteral("yyyy/MM/dd"))
                                             : QString();
    // An empty receipt amount falls back to the slip total, so a total of 10140.75 becomes the
    // receipt amount too.
    h.ReceiptAmount = numberValue(s.num領収証金額.isEmpty() ? s.txt合計 : s.num領収証金額);
    h.PeriodFrom = periodText(s.txt開始, s.shown開始, era);
    h.PeriodTo = periodText(s.txt終了, s.shown終了, era);
    h.Proviso = s.cmb但書;
    h.ReceiptNo =
        s.num領収書番号MAX.isEmpty() ? QVariant(s.txt伝票番号) : numberValue(s.num領収書番号MAX);
}

// The grid's rows in row order, then empty rows up to five, in one step. False, with the
// table as it was, when a statement fails: an earlier print's rows must not print.
bool fillPrintTable(db::Database& work) {
    if (!calendar::EnsureCalendarWorkTables(work)) return false;
    const QString print = QLatin1Char('"') + calendar::kCalendarPrintTable + QLatin1Char('"');
    db::Transaction step(work);
    // SELECT * copies by column position, so both tables must keep the same column order.
    // Insertion follows the line number, with rowid settling equal ones.
    if (!work.exec(QStringLiteral("DELETE FROM ") + print) ||
        !work.exec(QStringLiteral("INSERT INTO ") + print + QStringLiteral(" SELECT * FROM \"") +
                   calendar::kCalendarTable + QStringLiteral("\" ORDER BY \"行番号\", rowid")))
        return false;
    const auto rows = work.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + print);
    if (!rows) return false;
    // Three grid rows get two blank ones; five or more get none, and rows past five are kept.
    for (int i = rows->toInt(); i < kPrintedRows; ++i)
        if (!work.exec(QStringLiteral("INSERT INTO ") + print + QStringLiteral(" DEFAULT VALUES")))
            return false;
    return step.commit();
}

}  // namespace

bool Execカレンダ伝票印刷(core::Context& ctx, layouts::PrintContext& print,
                          report::PrintTarget& target, const CalendarSlip& slip,
                          CalendarPrintMode mode) {
    // This runs before the table is filled, so print.slip already holds the new header when the
    // call fails. PrintWithoutDate blanks only the issue date; payment, receipt and period dates
    // are still filled in.
    fillHeader(print.slip, slip, ctx.settings.EraDisplaySetting,
               mode != CalendarPrintMode::PrintWithoutDate);
    if (!fillPrintTable(ctx.WorkDb)) {
        core::ShowPrintDataFailed(ctx);
        return false;
    }
    print.PrintFormSlot = core::LoadPrintForm(ctx, QStringLiteral("B710"));
    layouts::rptカレンダ伝票 layout(ctx, print);
    // A preview reports success as soon as show returns, while printing passes on the result of
    // printReport.
    if (mode == CalendarPrintMode::Preview) {
        layout.show(target);
        return true;
    }
    return layout.printReport(target, ctx.handover.ShowPrintDialog);
}

}  // namespace rivo::calendarslip
