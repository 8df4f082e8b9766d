/*
 * Finds old slip headers that share a number, gives the later ones numbers of their own, and tells
 * which number a header or ledger line is to be written under. plan() does all the deciding and
 * must run before any header is written, because it searches the target for what an earlier run
 * left there. headerNumber() and lineNumber() then just look up its result, and raiseCounter()
 * moves the slip counter past the numbers given. The first header of a number keeps it, so other
 * slips pass through unchanged.
 */
#include "conversion/sliprenumbering.h"

#include <algorithm>
#include <tuple>

#include "conversion/rowconverter.h"
#include "conversion/targetvalue.h"
#include "conversion/valuerules.h"
#include "core/ledgerdefs.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/legacy/legacyfile.h"
#include "platform/types/dbdatetime.h"

namespace rivo::conversion {

namespace {

const QString kNumber = QStringLiteral("伝票番号");
const QString kDate = QStringLiteral("日付");

// Slip numbers that no sales or calendar slip owns (opening balances, payments) or that are
// no whole number are never renumbered nor counted.
std::optional<qint64> slipNumber(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return std::nullopt;
    bool whole = false;
    const qint64 n = v.toLongLong(&whole);
    if (!whole || n <= 0 || n >= core::PaymentSlipNumber) return std::nullopt;
    return n;
}

// Null and "" read the same, so a header and a line still match when one holds Null and the other
// an empty text.
QString textOf(const legacy::LegacyTable& t, int row, const QString& field) {
    const QVariant v = t.value(row, field);
    return v.isValid() && !v.isNull() ? v.toString() : QString(QLatin1String(""));
}

// The time of day is dropped, as slips are matched by day. Null or unreadable gives an invalid
// date, which callers test for.
QDate dayOf(const QVariant& v) {
    const auto at = fromDbDateTime(v);
    return at ? at->date() : QDate();
}

}  // namespace

// False stops the run; true with nothing shared means that all numbers stay as they are. The work
// goes in four parts: count the numbers, read the headers of repeated ones, find the highest
// number in use, then hand out new ones.
bool SlipRenumbering::plan(db::Database& data, legacy::LegacyFile& source,
                           const QString& headerTable, const QString& ledgerTable) {
    m_shared.clear();
    m_told.clear();
    // The headers are read a batch at a time, twice only where a number repeats: a large
    // table is never held whole. Rows of one number keep the file's order, as the step's
    // stable sort by number does.
    constexpr int kBatch = 4096;
    // Collected over all reads below, since a new number must be free in the old headers, the old
    // ledger and the target alike.
    qint64 highest = 0;
    QHash<qint64, int> uses;  // every old header number → how many headers have it
    const legacy::TableRead counted =
        source.readInBatches(headerTable, kBatch, [&](const legacy::LegacyTable& t) {
            const int at = t.indexOf(kNumber);
            for (int r = 0; at >= 0 && r < t.rowCount(); ++r) {
                if (const auto n = slipNumber(t.value(r, at))) {
                    highest = std::max(highest, *n);
                    ++uses[*n];
                }
            }
            return true;
        });
    if (counted.endsRun()) return false;
    // A header table that cannot be read, without the run having to end, leaves nothing to
    // renumber; the header step itself deals with it.
    if (!counted.ok()) return true;
    QList<qint64> numbers;  // the repeated ones, in the step's order
    for (auto it = uses.cbegin(); it != uses.cend(); ++it)
        if (it.value() > 1) numbers.append(it.key());
    if (numbers.isEmpty()) return true;
    std::sort(numbers.begin(), numbers.end());

    QHash<qint64, QList<Header>> byNumber;
    const legacy::TableRead headers =
        source.readInBatches(headerTable, kBatch, [&](const legacy::LegacyTable& t) {
            m_fields = t.fields();
            for (int r = 0; r < t.rowCount(); ++r) {
                const auto n = slipNumber(t.value(r, kNumber));
                // Keeps only headers whose number the first pass counted at least twice, so memory
                // grows with the repeats and not with the table.
                if (!n || uses.value(*n) < 2) continue;
                Header h{t.row(r), *n, textOf(t, r, QStringLiteral("請求先名")),
                         textOf(t, r, QStringLiteral("請求先グループ名")),
                         dayOf(t.value(r, kDate))};
                // A header billed to no one else bills its own customer.
                if (h.billName.isEmpty()) {
                    h.billName = textOf(t, r, QStringLiteral("名称"));
                    h.billGroup = textOf(t, r, QStringLiteral("グループ名"));
                }
                QList<Header>& same = byNumber[*n];
                // A row repeated field for field is one slip written twice.
                const bool repeated = std::any_of(same.cbegin(), same.cend(),
                                                  [&](const Header& o) { return o.row == h.row; });
                if (!repeated) same.append(h);
            }
            return true;
        });
    // Stricter than the first read: with part of the headers unseen, two different slips could
    // still end up under one number.
    if (!headers.ok()) return false;
    // Three rows numbered 12, two of them identical, leave two headers here and 12 is shared. If
    // all three were identical one is left, and 12 is not shared.
    for (const qint64 n : std::as_const(numbers))
        if (byNumber[n].size() > 1) m_shared.insert(n, byNumber[n]);
    if (m_shared.isEmpty()) return true;

    // The new numbers come after every number either file or the counter holds.
    for (const QString& sql :
         {QStringLiteral("SELECT max(\"伝票番号\") FROM \"顧客元帳ヘッダ\" WHERE \"伝票番号\" < ?"),
          QStringLiteral("SELECT max(\"伝票番号\") FROM \"顧客元帳\" WHERE \"伝票番号\" < ?"),
          QStringLiteral("SELECT max(\"売上伝票番号MAX\") FROM \"自社情報\" WHERE "
                         "\"売上伝票番号MAX\" < ?")}) {
        // A failed query ends the plan, because a number chosen without it might already be taken.
        // An empty table gives a Null, which slipNumber() passes over.
        const auto most = data.scalar(sql, {core::PaymentSlipNumber});
        if (!most) return false;
        if (const auto n = slipNumber(*most)) highest = std::max(highest, *n);
    }
    // The old ledger may hold lines whose header is gone; a new slip given their number would take
    // them in.
    const legacy::TableRead ledger =
        source.readInBatches(ledgerTable, 4096, [&](const legacy::LegacyTable& batch) {
            const int at = batch.indexOf(kNumber);
            for (int r = 0; at >= 0 && r < batch.rowCount(); ++r)
                if (const auto n = slipNumber(batch.value(r, at))) highest = std::max(highest, *n);
            return true;
        });
    // Numbers read short could give one an old line holds.
    if (!ledger.ok() && ledger.status != legacy::TableRead::Status::NoTable) return false;

    // Say 250 is the highest and three different headers share 12: the first keeps 12, the others
    // become 251 and 252, and the counter ends at 252.
    m_last = highest;
    const TargetFields target(data, QStringLiteral("顧客元帳ヘッダ"));
    QSet<qint64> given;
    for (const qint64 n : std::as_const(numbers)) {
        // Numbers that turned out to be one slip written repeatedly are not in the map.
        auto it = m_shared.find(n);
        if (it == m_shared.end()) continue;
        for (qsizetype i = 1; i < it->size(); ++i) {
            Header& h = (*it)[i];
            const auto earlier = takenBefore(data, target, h, uses, given);
            if (!earlier) return false;
            // Running the take-over again must not add the slip a second time, so a number an
            // earlier run gave it is used again; 0 means there is none.
            h.number = *earlier > 0 ? *earlier : ++m_last;
            given.insert(h.number);
            // Keeps the later counter value from falling below a reused number.
            m_last = std::max(m_last, h.number);
            const int name = int(m_fields.indexOf(QStringLiteral("名称")));
            const QVariant shown = name >= 0 ? h.row.value(name) : QVariant();
            m_told.append(QStringLiteral("伝票番号 %1 → %2（%3）")
                              .arg(n)
                              .arg(h.number)
                              .arg(shown.isValid() && !shown.isNull() ? shown.toString()
                                                                      : QStringLiteral("（空）")));
        }
    }
    return true;
}

// Looks in the target for the copy of `h` an earlier run wrote under a new number: 0 when there is
// none, nullopt when the query failed. `h` must still carry its old number, since the search
// starts above it.
std::optional<qint64> SlipRenumbering::takenBefore(db::Database& data, const TargetFields& target,
                                                   const Header& h, const QHash<qint64, int>& old,
                                                   const QSet<qint64>& given) const {
    // As the header step writes them.
    const auto written = [&](const QString& field) {
        // The stored texts were cleaned and cut to their field's length on writing. An uncleaned
        // or longer old text would not equal them, and the slip would come over twice.
        const int at = int(m_fields.indexOf(field));
        QVariant v = at >= 0 ? h.row.value(at) : QVariant();
        if (v.typeId() != QMetaType::QString) return v;
        dropControlCharacters(v, target.kind(field));
        cutText(v, target.textLength(field));
        return v;
    };
    // IS matches Null with Null, which = does not, so a header without a name or date is found as
    // well. Ordering by number makes repeated runs pair slips and numbers the same way.
    db::Query q = data.query(
        QStringLiteral("SELECT \"伝票番号\" FROM \"顧客元帳ヘッダ\" WHERE \"伝票番号\" > ? AND "
                       "\"伝票番号\" < ? AND \"名称\" IS ? AND \"請求先名\" IS ? AND \"日付\" IS ? "
                       "ORDER BY \"伝票番号\""),
        {h.number, core::PaymentSlipNumber, written(QStringLiteral("名称")),
         written(QStringLiteral("請求先名")),
         h.date.isValid() ? QVariant(toDbDate(h.date)) : QVariant()});
    while (q.next()) {
        const qint64 n = q.value(0).toLongLong();
        // A number that an old header has itself belongs to that header, and one already given in
        // this run to another slip. Two headers alike in names and day, stored as 251 and 252,
        // thus get one each.
        if (!old.contains(n) && !given.contains(n)) return n;
    }
    // The loop also ends on an error, which must not pass for "not found": that would give the
    // slip a fresh number.
    if (!q.ok()) return std::nullopt;
    return 0;
}

QVariant SlipRenumbering::headerNumber(const legacy::LegacyTable& t, int row) const {
    const QVariant own = t.value(row, kNumber);
    const auto n = slipNumber(own);
    if (!n) return own;
    const auto it = m_shared.constFind(*n);
    // Rows are compared value by value in field order, so a table with other fields cannot be
    // matched and keeps its own numbers.
    if (it == m_shared.cend() || t.fields() != m_fields) return own;
    // A row repeated field for field finds the same entry as its twin and gets the same number, so
    // both end up as one slip.
    for (const Header& h : *it)
        if (h.row == t.row(row)) return qlonglong(h.number);
    return own;
}

// Ledger lines carry just the shared number, so the header that fits best is chosen by billing
// target and date. When no target matches, the line still goes to the best header by date.
QVariant SlipRenumbering::lineNumber(const legacy::LegacyTable& t, int row) const {
    const QVariant own = t.value(row, kNumber);
    const auto n = slipNumber(own);
    if (!n) return own;
    const auto it = m_shared.constFind(*n);
    if (it == m_shared.cend()) return own;
    const QString billName = textOf(t, row, QStringLiteral("請求先名"));
    const QString billGroup = textOf(t, row, QStringLiteral("請求先グループ名"));
    const QDate day = dayOf(t.value(row, kDate));
    const Header* best = nullptr;
    std::tuple<bool, bool, QDate> bestScore;
    for (const Header& h : *it) {
        const bool before = day.isValid() && h.date.isValid() && h.date <= day;
        // Compared from left to right: same billing target, then same day, then the latest header
        // not after the line. With headers of the 5th and the 20th for one target, a line of the
        // 22nd goes to the 20th and one of the 7th to the 5th. For a line of the 3rd both score
        // alike.
        const std::tuple<bool, bool, QDate> score{
            h.billName == billName && h.billGroup == billGroup, day.isValid() && h.date == day,
            before ? h.date : QDate()};
        // Strictly greater, so on a tie the earlier header wins, which is the one that kept the
        // old number.
        if (!best || score > bestScore) {
            best = &h;
            bestScore = score;
        }
    }
    // `best` is set, because plan() stores lists of two headers or more.
    return qlonglong(best->number);
}

bool SlipRenumbering::raiseCounter(db::Database& data) const {
    if (!any()) return true;
    // The counter is only raised, never lowered. Null is named separately because comparing it
    // with < is not true and would leave the row untouched.
    return data.exec(QStringLiteral("UPDATE \"自社情報\" SET \"売上伝票番号MAX\" = ? WHERE "
                                    "\"売上伝票番号MAX\" IS NULL OR \"売上伝票番号MAX\" < ?"),
                     {m_last, m_last});
}

}  // namespace rivo::conversion
