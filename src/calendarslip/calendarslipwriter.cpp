/*
 * Posts one calendar slip to "顧客元帳" and its header table. postedRows first cuts the grid to named
 * rows and valid days; the checks before registration apply that cut themselves, while the sales
 * and tax writers expect it as their argument. Each writer of ledger rows records the moments it
 * used through touched, so moments() is complete only after the sales, tax and payment writers
 * have run. The header takes its amounts from the slip's boxes and adds no moment.
 */
#include "calendarslip/calendarslipwriter.h"

#include "calendar/calendardays.h"
#include "calendar/calendartotals.h"
#include "core/context.h"
#include "core/ledgerdefs.h"
#include "core/totallimit.h"
#include "platform/db/statement.h"
#include "platform/types/dbdatetime.h"
#include "platform/types/money.h"

namespace rivo::calendarslip {

namespace {

using namespace calendar;

// Makes a null string an empty one, so a box never filled and a box emptied are stored alike;
// textOrNull goes the other way and stores both as Null.
QString boxText(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }
QVariant textOrNull(const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); }
// Blank text and text that Money cannot parse both become Null, so neither is stored as an amount
// of zero.
QVariant moneyOrNull(const QString& text) {
    if (text.trimmed().isEmpty()) return {};
    const auto m = Money::parse(text);
    return m ? m->toVariant() : QVariant();
}

CalendarDays periodDays(const CalendarSlip& slip) {
    return CalendarDays(core::BillingPeriod{slip.txt開始, slip.txt終了});
}

}  // namespace

// The slip is kept by reference and must outlive the writer. The bill-to is worked out once here,
// so the ledger rows and the header name the same one.
CalendarSlipWriter::CalendarSlipWriter(core::Context& ctx, const CalendarSlip& slip, qint64 number,
                                       const QTime& time)
    : m_ctx(ctx), m_slip(slip), m_number(number), m_time(time), m_billTo(slip.billTo()) {}

// Works on a copy of each row, so the caller's grid keeps the quantities that are emptied here.
QList<CalendarRow> CalendarSlipWriter::postedRows(const CalendarSlip& slip,
                                                  const QList<CalendarRow>& rows) {
    const CalendarDays days = periodDays(slip);
    QList<CalendarRow> posted;
    for (CalendarRow row : rows) {
        if (!IsNamedRow(row)) continue;
        // A column stays only if the period shows it and the date the slip holds for it is still
        // the period's date. After a change of period without a new layout, a quantity is dropped
        // instead of landing on another day.
        for (int k = 0; k < kDayColumns; ++k)
            if (!days.shown(k) || slip.columnDates[k] != days.dateText(k))
                row[kFirstDayPos + k] = QVariant();
        posted << row;
    }
    return posted;
}

bool CalendarSlipWriter::writesAnyRow(const CalendarSlip& slip, const QList<CalendarRow>& rows) {
    // An empty, unreadable or zero payment does not count, matching writePaymentRow, which writes
    // no row for it.
    const auto paid = Money::parse(slip.txt入金);
    if (paid && !paid->isZero()) return true;
    // The test is whether a quantity is present, not what it is, just as writeSalesRows decides.
    for (const CalendarRow& row : postedRows(slip, rows))
        for (int k = 0; k < kDayColumns; ++k)
            if (DayQuantityValue(row, k)) return true;
    return false;
}

std::optional<QString> CalendarSlipWriter::totalBeyondLimit(const core::Context& ctx,
                                                            const CalendarSlip& slip,
                                                            const QList<CalendarRow>& rows) {
    // The tax settings are the same three that writeTaxRows passes, so the check forms the amounts
    // that would be written. The payment is looked at only when the calendar's own totals fit.
    const auto beyond = CalendarTotalBeyondLimit(ctx, postedRows(slip, rows), periodDays(slip),
                                                 {slip.cmb税区分, slip.cmb税処理, slip.cmb税端数});
    if (beyond) return beyond;
    return core::TotalBeyondLimit(
        {{QStringLiteral("入金"), Money::parse(slip.txt入金).value_or(Money())}});
}

// The binary search keeps the list ascending and free of duplicates: three products sold on one
// day at the slip time leave one moment, not three.
void CalendarSlipWriter::touched(const QDateTime& at) {
    const auto place = std::lower_bound(m_moments.begin(), m_moments.end(), at);
    if (place == m_moments.end() || *place != at) m_moments.insert(place, at);
}

bool CalendarSlipWriter::writeSalesRows(const QList<CalendarRow>& posted) {
    const CalendarDays days = periodDays(m_slip);
    db::Statement insert(
        m_ctx.DataDb,
        QStringLiteral("INSERT INTO \"顧客元帳\" (\"伝票区分\", \"伝票番号\", \"日付\", "
                       "\"行番号\", \"商品名\", \"数量\", \"単価\", \"金額\", \"単位\", "
                       "\"商品区分\", \"非課税\", \"税区分\", \"税処理\", \"担当者\", "
                       "\"顧客名\", \"グループ名\", \"顧客区分\", \"請求先名\", "
                       "\"請求先グループ名\", \"入力伝票\") VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, "
                       "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'C')"));
    if (!insert.ok()) return false;
    // The line number is the index in `posted`, from 0, so a product has the same number on each
    // of its days. With rows A, unnamed, B, the unnamed one is already gone and B gets 1.
    for (int line = 0; line < posted.size(); ++line) {
        const CalendarRow& row = posted[line];
        // A price that cannot be read as money is stored as Null; the row is still written.
        const auto stored = Money::fromVariant(row.value(kPos単価));
        const QVariant price = stored ? stored->toVariant() : QVariant();
        for (int k = 0; k < kDayColumns; ++k) {
            const auto quantity = DayQuantityValue(row, k);
            // An empty day writes no row, but a quantity of 0 does.
            if (!quantity) continue;
            const QDateTime at(days.date(k), m_time);
            touched(at);
            if (!insert.exec(
                    {m_number, toDbDateTime(at), line, row.value(kPos商品名).toString().trimmed(),
                     quantity->toVariant(), price, DayAmount(row, k).toVariant(),
                     row.value(kPos単位), row.value(kPos商品区分), row.value(kPos非課税),
                     boxText(m_slip.cmb税区分), boxText(m_slip.cmb税処理), boxText(m_slip.cmb担当),
                     boxText(m_slip.cmb顧客名), boxText(m_slip.cmbグループ名),
                     boxText(m_slip.cmb顧客区分), m_billTo.name, m_billTo.group}))
                return false;
        }
    }
    return true;
}

bool CalendarSlipWriter::writeTaxRows(const QList<CalendarRow>& posted) {
    const std::vector<DayTax> taxes = CalendarDayTaxes(
        m_ctx, posted, periodDays(m_slip), {m_slip.cmb税区分, m_slip.cmb税処理, m_slip.cmb税端数});
    // No tax for any day is a success with nothing to write.
    if (taxes.empty()) return true;
    const bool inner = m_slip.cmb税区分 == QStringLiteral("内税");
    // For 内税 the setting decides whether the row is labelled or has an empty name, so the row kind
    // below, not the name, tells inner from outer tax.
    QVariant name = QStringLiteral("　消費税");
    if (inner)
        name = m_ctx.settings.ShowTaxEquivalent ? QVariant(QStringLiteral("　消費税相当額"))
                                                : QVariant(QStringLiteral(""));
    const int kind =
        int(inner ? core::LedgerRowKind::InnerTaxRow : core::LedgerRowKind::OuterTaxRow);
    db::Statement insert(
        m_ctx.DataDb,
        QStringLiteral("INSERT INTO \"顧客元帳\" (\"伝票区分\", \"伝票番号\", \"日付\", "
                       "\"行番号\", \"商品名\", \"金額\", \"税区分\", \"税処理\", \"顧客名\", "
                       "\"請求先名\", \"請求先グループ名\", \"入力伝票\") VALUES (?, ?, ?, 1, ?, "
                       "?, ?, ?, ?, ?, ?, 'C')"));
    // One row per taxed day, at the same date and slip time as that day's sales rows, so both
    // share one entry in the moments.
    for (const DayTax& day : taxes) {
        const QDateTime at(day.date, m_time);
        touched(at);
        if (!insert.exec({kind, m_number, toDbDateTime(at), name, day.tax.toVariant(),
                          boxText(m_slip.cmb税区分), boxText(m_slip.cmb税処理),
                          boxText(m_slip.cmb顧客名), m_billTo.name, m_billTo.group}))
            return false;
    }
    return true;
}

// The payment row is written without an 入力伝票 value, unlike the sales and tax rows, so a search for
// 'C' alone does not find it.
bool CalendarSlipWriter::writePaymentRow() {
    const auto paid = Money::parse(m_slip.txt入金);
    if (!paid || paid->isZero()) return true;
    // Without a valid payment date the payment falls on the slip's own date.
    const QDate day = m_slip.txt入金日付.isValid() ? m_slip.txt入金日付 : m_slip.txt日付;
    // A fixed time of day is used instead of the slip time, so the payment is a moment of its own
    // unless the two times are equal.
    const QDateTime at(day, core::PaymentRowTime);
    touched(at);
    return m_ctx.DataDb.exec(
        QStringLiteral("INSERT INTO \"顧客元帳\" (\"伝票区分\", \"伝票番号\", \"日付\", "
                       "\"行番号\", \"商品名\", \"入金額\", \"顧客名\", \"請求先名\", "
                       "\"請求先グループ名\") VALUES (7, ?, ?, 1, ' 伝票入金', ?, ?, ?, ?)"),
        {m_number, toDbDateTime(at), paid->toVariant(), boxText(m_slip.cmb顧客名), m_billTo.name,
         m_billTo.group});
}

bool CalendarSlipWriter::writeHeader() {
    const CalendarSlip& s = m_slip;
    const auto closing = s.closingDay();
    bool receiptOk = false;
    // Separators are removed before parsing, so "1,234" is stored as 1234. Empty or non-numeric
    // text leaves receiptOk false and the number becomes Null.
    const qlonglong receipt = s.num領収書番号MAX.trimmed().remove(u',').toLongLong(&receiptOk);
    // The values are bound by position and must stay in the order of the column list. Tax, net and
    // total come from the slip's text boxes and are not recomputed here, so those must already
    // match the posted rows.
    return m_ctx.DataDb.exec(
        QStringLiteral(
            "INSERT INTO \"顧客元帳ヘッダ\" (\"伝票番号\", \"日付\", \"請求先名\", "
            "\"請求先グループ名\", \"名称\", \"グループ名\", \"印刷名称\", \"ふりがな\", "
            "\"郵便番号\", \"住所1\", \"住所2\", \"電話番号\", \"担当者\", \"顧客区分\", "
            "\"敬称\", \"税区分\", \"税処理\", \"税端数\", \"締日\", \"消費税\", \"税抜計\", "
            "\"金額\", \"入金日\", \"fax\", \"Email\", \"クイック\", \"備考\", \"領収証番号\", "
            "\"領収証日付\", \"領収証金額\", \"但書\", \"カレンダ開始日付\", \"入力伝票\") "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
            "?, ?, ?, ?, ?, ?, ?, 'C')"),
        {m_number,
         dbDateOrNull(s.txt日付.isValid() ? std::optional<QDate>(s.txt日付) : std::nullopt),
         m_billTo.name,
         m_billTo.group,
         boxText(s.cmb顧客名),
         boxText(s.cmbグループ名),
         boxText(s.txt印刷名称),
         boxText(s.txtふりがな),
         boxText(s.txt郵便番号),
         boxText(s.txt住所1),
         boxText(s.txt住所2),
         boxText(s.txt電話番号),
         boxText(s.cmb担当),
         boxText(s.cmb顧客区分),
         boxText(s.cmb敬称),
         boxText(s.cmb税区分),
         boxText(s.cmb税処理),
         boxText(s.cmb税端数),
         closing ? QVariant(*closing) : QVariant(),
         moneyOrNull(s.txt税計),
         moneyOrNull(s.txt税抜計),
         moneyOrNull(s.txt合計),
         s.txt入金日付.isValid() ? QVariant(toDbDate(s.txt入金日付)) : QVariant(),
         boxText(s.txtFAX),
         boxText(s.txtMail),
         s.Chk顧客クイック ? 1 : 0,
         textOrNull(s.txt備考),
         receiptOk ? QVariant(receipt) : QVariant(),
         s.Dt領収証日付.isValid() ? QVariant(toDbDate(s.Dt領収証日付)) : QVariant(),
         moneyOrNull(s.num領収証金額),
         boxText(s.cmb但書),
         s.txt開始.isValid() ? QVariant(toDbDate(s.txt開始)) : QVariant()});
}

}  // namespace rivo::calendarslip
