/*
 * Keeps the calendar grid in a work table by reading the whole table into a list, changing the
 * list in memory and writing the whole table back in one transaction. A line number is used as a
 * place in that list, so the edits rely on the sorted read, and InsertLine and DeleteLine renumber
 * 行番号 before they write. One list of field names builds the CREATE, SELECT and INSERT texts, which
 * lets a row be a plain list addressed by position. Edits that empty day fields run RecalcRow
 * before the write, so the stored sums follow the days. EnsureCalendarWorkTables has to have
 * created the tables first.
 */
#include "calendar/calendarworktable.h"

#include "core/context.h"
#include "core/messages/showmsg.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

namespace rivo::calendar {

const QString kCalendarTable = QStringLiteral("w売伝カレンダ明細");
const QString kCalendarSortTable = QStringLiteral("w売伝カレンダ明細ソート");
const QString kCalendarPrintTable = QStringLiteral("wカレンダ伝票明細印刷");

namespace {

QString quoted(const QString& name) { return QLatin1Char('"') + name + QLatin1Char('"'); }

QString columnList() {
    QStringList names;
    for (const QString& f : CalendarFieldNames()) names << quoted(f);
    return names.join(QStringLiteral(", "));
}

// The type is chosen by position, not by name, so moving a field in CalendarFieldNames without
// moving its kPos constant would give the columns wrong types.
QString tableColumns() {
    QStringList defs;
    const QStringList& names = CalendarFieldNames();
    for (int pos = 0; pos < names.size(); ++pos) {
        QString type = QStringLiteral("TEXT");
        // The day range covers positions 7 to 37; 非課税 at 38 follows it directly and needs its own
        // test.
        if (pos == kPos行番号 || (pos >= kFirstDayPos && pos < kFirstDayPos + kDayColumns) ||
            pos == kPos非課税 || pos == kPosクイック)
            type = QStringLiteral("INTEGER");
        else if (pos == kPos数量計 || pos == kPos単価 || pos == kPos金額)
            type = QStringLiteral("NUMERIC");
        defs << quoted(names[pos]) + QLatin1Char(' ') + type;
    }
    return QLatin1Char('(') + defs.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// Changes one row by reading all rows and writing all of them back. `lineNo` counts from 1, and a
// number outside the rows read gives false with nothing written. `change` is a plain function
// pointer, so a lambda passed here cannot capture anything.
bool rewriteRow(db::Database& work, int lineNo, void (*change)(CalendarRow&)) {
    std::optional<QList<CalendarRow>> rows = ReadCalendarRows(work);
    if (!rows || lineNo < 1 || lineNo > rows->size()) return false;
    change((*rows)[lineNo - 1]);
    return WriteCalendarRows(work, *rows);
}

}  // namespace

// Built once, on the first call. The order must match the kPos constants and the count must equal
// kCalendarFieldCount: 7 leading fields, 31 days and 4 trailing fields make 42.
const QStringList& CalendarFieldNames() {
    static const QStringList names = [] {
        QStringList n = {QStringLiteral("行番号"),   QStringLiteral("商品名"),
                         QStringLiteral("商品区分"), QStringLiteral("数量計"),
                         QStringLiteral("単位"),     QStringLiteral("単価"),
                         QStringLiteral("金額")};
        for (int day = 1; day <= kDayColumns; ++day) n << QStringLiteral("日数%1").arg(day);
        n << QStringLiteral("非課税") << QStringLiteral("ふりがな")
          << QStringLiteral("カレンダ開始日付") << QStringLiteral("クイック");
        return n;
    }();
    return names;
}

// The fields other than 行番号 stay invalid QVariants, which stand for Null.
CalendarRow EmptyCalendarRow(int lineNo) {
    CalendarRow row(kCalendarFieldCount);
    row[kPos行番号] = lineNo;
    return row;
}

// A name made only of spaces counts as no name. value() gives an invalid QVariant past the end of
// the list, so a row that is too short is unnamed rather than an error.
bool IsNamedRow(const CalendarRow& row) {
    return !row.value(kPos商品名).toString().trimmed().isEmpty();
}

std::optional<Money> RowPrice(const CalendarRow& row) {
    return Money::fromVariant(row.value(kPos単価));
}

// An empty day is nullopt and not zero, so a caller can tell the two apart; RecalcRow and
// DayAmount both treat it as adding nothing.
std::optional<Money> DayQuantityValue(const CalendarRow& row, int k) {
    const QVariant v = row.value(kFirstDayPos + k);
    if (!v.isValid() || v.toString().isEmpty()) return std::nullopt;
    return Money::fromVariant(v);
}

// Multiplies the raw ten-thousandths in 128 bits, because the product of two 64-bit values may not
// fit in 64. A price of 100.5 and a quantity of 1.5 are 1005000 and 15000 raw; the product
// 15075000000 divided by 10000 is 1507500, which is 150.75.
Money DayAmount(const CalendarRow& row, int k) {
    const auto quantity = DayQuantityValue(row, k);
    const auto price = RowPrice(row);
    if (!quantity || !price) return Money();
    // Ten-thousandths times ten-thousandths: back to ten-thousandths, halves away from zero.
    const __int128 product = __int128(price->raw()) * quantity->raw();
    // Integer division cuts toward zero, so the half is added to a positive product and subtracted
    // from a negative one: 15000 becomes 20000 / 10000 = 2, and -15000 becomes -2.
    const __int128 half = Money::kScale / 2;
    const __int128 raw = (product >= 0 ? product + half : product - half) / Money::kScale;
    // An amount that does not fit is held at the largest value of its sign instead of wrapping
    // around. The lower bound is -INT64_MAX, which keeps the range the same on both sides.
    if (raw > INT64_MAX) return Money::max();
    if (raw < -INT64_MAX) return -Money::max();
    return Money::fromRaw(std::int64_t(raw));
}

// Has to run after a change to a day field or to 単価, since both sums are stored in the row and not
// worked out on reading.
void RecalcRow(CalendarRow& row) {
    // Exact: a day of 1.5 counts as 1.5, and the amount is the sum of the day amounts the
    // ledger rows carry, so the header never disagrees with its rows.
    Money total;
    Money amount;
    for (int k = 0; k < kDayColumns; ++k) {
        total += DayQuantityValue(row, k).value_or(Money());
        amount += DayAmount(row, k);
    }
    row[kPos数量計] = total.toVariant();
    const Money price = RowPrice(row).value_or(Money());
    // A missing price has become 0 above. Days of 2 and -2 give 数量計 0 and so 金額 0; at a price of
    // 100, days of 1.5 and 2 give 3.5 and 350.
    row[kPos金額] = (price.isZero() || total.isZero()) ? Money().toVariant() : amount.toVariant();
}

bool EnsureCalendarWorkTables(db::Database& work) {
    bool ok = true;
    // The statement stands before `&& ok`, so the remaining tables are still attempted after one
    // has failed, and the result is true only if all succeeded.
    for (const QString& table : {kCalendarTable, kCalendarSortTable, kCalendarPrintTable})
        ok = work.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS ") + quoted(table) +
                       QLatin1Char(' ') + tableColumns()) &&
             ok;
    return ok;
}

std::optional<QList<CalendarRow>> ReadCalendarRows(db::Database& work) {
    QList<CalendarRow> rows;
    // rowid settles the order of rows that share a 行番号, so a line number picks the same row on
    // each read.
    db::Query q =
        work.query(QStringLiteral("SELECT ") + columnList() + QStringLiteral(" FROM ") +
                   quoted(kCalendarTable) + QStringLiteral(" ORDER BY \"行番号\", rowid"));
    while (q.next()) {
        CalendarRow row(kCalendarFieldCount);
        for (int pos = 0; pos < kCalendarFieldCount; ++pos) row[pos] = q.value(pos);
        rows << row;
    }
    // The loop ends in the same way at the last row and on an error, so only this check keeps a
    // partly read grid from being edited and written back over the full one.
    if (!q.ok()) return std::nullopt;
    return rows;
}

// Deletes the rows and inserts the new ones inside one transaction. A return before commit()
// leaves the work uncommitted, which is how the old rows survive a failed insert.
bool WriteCalendarRows(db::Database& work, const QList<CalendarRow>& rows) {
    db::Transaction step(work);
    if (!step.active() || !work.exec(QStringLiteral("DELETE FROM ") + quoted(kCalendarTable)))
        return false;
    QStringList marks;
    // One placeholder for each field. The row is bound by position, so it must hold its 42 values
    // in the order of columnList().
    for (int pos = 0; pos < kCalendarFieldCount; ++pos) marks << QStringLiteral("?");
    const QString insert = QStringLiteral("INSERT INTO ") + quoted(kCalendarTable) +
                           QStringLiteral(" (") + columnList() + QStringLiteral(") VALUES (") +
                           marks.join(QStringLiteral(", ")) + QLatin1Char(')');
    for (const CalendarRow& row : rows)
        if (!work.exec(insert, row)) return false;
    return step.commit();
}

bool Clearカレンダ明細(db::Database& work) {
    QList<CalendarRow> rows;
    for (int line = 1; line <= kCalendarRows; ++line) rows << EmptyCalendarRow(line);
    return WriteCalendarRows(work, rows);
}

// Keeps the number of rows the same by dropping the last one before adding the empty one. With
// products A, B, C in rows 1 to 3, inserting at 2 gives A, empty, B, C, empty.
bool InsertLine(core::Context& ctx, int lineNo) {
    std::optional<QList<CalendarRow>> read = ReadCalendarRows(ctx.WorkDb);
    if (!read || lineNo < 1 || lineNo > read->size()) return false;
    QList<CalendarRow>& rows = *read;
    // last() needs a list that is not empty; the range check above has ensured that, as no
    // `lineNo` passes for zero rows. Only the name is tested, so a last row with other fields
    // filled but no product is dropped.
    if (IsNamedRow(rows.last())) {
        core::ShowMsg(ctx, QStringLiteral("その他"), QStringLiteral("メッセージ"),
                      QStringLiteral("明細は5行までです。最後の行が空いていないため行を"
                                     "挿入できません。"));
        return false;
    }
    rows.removeLast();
    rows.insert(lineNo - 1, EmptyCalendarRow(lineNo));
    for (int i = 0; i < rows.size(); ++i) rows[i][kPos行番号] = i + 1;
    return WriteCalendarRows(ctx.WorkDb, rows);
}

// The empty row is added at the end after the removal, so the count stays the same, and the
// renumbering closes the gap: deleting row 2 of A, B, C leaves A, C and empty rows.
bool DeleteLine(db::Database& work, int lineNo) {
    std::optional<QList<CalendarRow>> read = ReadCalendarRows(work);
    if (!read || lineNo < 1 || lineNo > read->size()) return false;
    QList<CalendarRow>& rows = *read;
    rows.removeAt(lineNo - 1);
    rows << EmptyCalendarRow(kCalendarRows);
    for (int i = 0; i < rows.size(); ++i) rows[i][kPos行番号] = i + 1;
    return WriteCalendarRows(work, rows);
}

bool ClearRowQuantities(db::Database& work, int lineNo) {
    return rewriteRow(work, lineNo, [](CalendarRow& row) {
        // The days become Null and not 0, so they read as empty; 単価 and the product stay in the
        // row.
        for (int k = 0; k < kDayColumns; ++k) row[kFirstDayPos + k] = QVariant();
        RecalcRow(row);
    });
}

bool DropHiddenDays(db::Database& work, const QList<bool>& dayShown) {
    std::optional<QList<CalendarRow>> rows = ReadCalendarRows(work);
    if (!rows) return false;
    bool changed = false;
    for (CalendarRow& row : *rows) {
        bool lost = false;
        // Columns beyond the end of `dayShown` are left as they are, so a short list hides nothing
        // more.
        for (int k = 0; k < kDayColumns && k < dayShown.size(); ++k) {
            if (dayShown[k] || !row[kFirstDayPos + k].isValid()) continue;
            row[kFirstDayPos + k] = QVariant();
            lost = true;
        }
        if (!lost) continue;
        RecalcRow(row);
        changed = true;
    }
    // When no row lost a quantity the table is not rewritten, and that counts as success.
    return !changed || WriteCalendarRows(work, *rows);
}

}  // namespace rivo::calendar
