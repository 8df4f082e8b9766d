/*
 * Moves delivery patterns between the stored 注文パターン rows, the marking panel and the slots in
 * ctx.RowPattern. Read配達パターン loads a stored pattern into the panel and the slot, MarkRow marks a
 * row and overwrites its slot from the panel, and ApplyRowPattern does a read followed by a mark.
 * Entry配達パターン later compares slots 1 to 5 with the stored rows, writes the changes the user agrees
 * to and empties those slots. Slot 0 takes row numbers outside 1 to 5 and is never offered for
 * saving.
 */
#include "calendar/rowpatterns.h"

#include "calendar/daymarking.h"
#include "core/context.h"
#include "core/messages/showmsg.h"
#include "platform/db/query.h"
#include "platform/db/recordset.h"

namespace rivo::calendar {

namespace {

// The texts stored in 配達パターン. This list and kMarkModes run in parallel and are indexed by the
// panel's option, so an entry added to or moved in one needs the same in the other: option 3 is
// stored as "曜日指定" but marks with "指定曜日".
const QStringList kPatternTexts = {QStringLiteral("毎日"), QStringLiteral("日曜以外"),
                                   QStringLiteral("土日以外"), QStringLiteral("曜日指定")};
const QStringList kMarkModes = {QString::fromUtf16(kMarkAll), QString::fromUtf16(kMarkNoSunday),
                                QString::fromUtf16(kMarkNoWeekend),
                                QString::fromUtf16(kMarkWeekdays)};

// A key text always binds as text: an empty group is "", never Null.
QString keyText(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }

// Null stays apart from an empty text, because Entry配達パターン compares these values and treats the
// two as different.
std::optional<QString> textOf(const QVariant& v) {
    return v.isNull() ? std::nullopt : std::optional<QString>(v.toString());
}

std::optional<qint64> numberOf(const QVariant& v) {
    return v.isNull() ? std::nullopt : std::optional<qint64>(v.toLongLong());
}

// A missing text binds as a Null of string type, so a pattern without a kind is stored as Null and
// not as "".
QVariant variantOf(const std::optional<QString>& v) {
    return v ? QVariant(*v) : QVariant(QMetaType(QMetaType::QString));
}

struct StoredPattern {
    std::optional<QString> kind;
    std::optional<QString> weekdays;
    std::optional<qint64> quantity;
};

db::FieldValues keyOf(const QString& customer, const QString& group, const QString& product) {
    return {{QStringLiteral("顧客名"), keyText(customer)},
            {QStringLiteral("グループ名"), keyText(group)},
            {QStringLiteral("商品名"), keyText(product)}};
}

// Should several rows share the key, the first by rowid is used. nullopt means no row was
// obtained, which the callers treat as a product without a pattern.
std::optional<StoredPattern> readStored(core::Context& ctx, const QString& customer,
                                        const QString& group, const QString& product) {
    db::Query q = ctx.DataDb.query(
        QStringLiteral("SELECT \"配達パターン\", \"曜日指定\", \"標準数量\" FROM \"注文パターン\" "
                       "WHERE \"顧客名\" = ? AND \"グループ名\" = ? AND \"商品名\" = ? "
                       "ORDER BY rowid LIMIT 1"),
        {keyText(customer), keyText(group), keyText(product)});
    if (!q.next()) return std::nullopt;
    return StoredPattern{textOf(q.value(0)), textOf(q.value(1)), numberOf(q.value(2))};
}

// An unknown text gives -1 as well, since indexOf returns -1 when it finds nothing; such a pattern
// then counts as having no option.
int optionOf(const std::optional<QString>& kind) {
    return kind ? int(kPatternTexts.indexOf(*kind)) : -1;
}

}  // namespace

int RowPatternSlotOf(int lineNo) { return lineNo >= 0 && lineNo <= 5 ? lineNo : 0; }

void Read配達パターン(core::Context& ctx, const PatternCustomer& customer, const CalendarRow& row,
                      MarkPanelState& panel) {
    core::RowPatternSlot& slot = ctx.RowPattern[RowPatternSlotOf(row[kPos行番号].toInt())];
    const QString product = row[kPos商品名].toString();
    const auto stored = readStored(ctx, customer.name, customer.group, product);
    if (!stored) {
        panel = MarkPanelState{-1, {}, 1};
        // An emptied slot has no customer or product name, so Entry配達パターン passes over it.
        slot = core::RowPatternSlot{};
        slot.標準数量 = 1;
        return;
    }
    // A Null quantity shows as 0 in the panel while the slot below keeps it as missing.
    panel.quantity = stored->quantity.value_or(0);
    panel.option = optionOf(stored->kind);
    const QString letters = QString::fromUtf16(kWeekdayLetters);
    for (int i = 0; i < 7; ++i)
        if (stored->weekdays && stored->weekdays->contains(letters[i])) panel.weekdays[i] = true;
    // The slot takes the stored values unchanged, so a pattern that was only read compares equal
    // later and raises no question.
    slot = {customer.name, customer.group,   product,
            stored->kind,  stored->weekdays, stored->quantity};
}

bool MarkRow(core::Context& ctx, const PatternCustomer& customer, CalendarRow& row,
             const QStringList& captions, const MarkPanelState& panel) {
    bool marked = false;
    // Keeps the option within the four entries of kMarkModes and kPatternTexts, which are indexed
    // with it below.
    const bool chosen = panel.option >= 0 && panel.option <= 3;
    const QString letters = panel.option == 3 ? TickedLetters(panel.weekdays) : QString();
    if (chosen)
        marked = SetMark売上(ctx, row, captions, kMarkModes[panel.option], letters, panel.quantity);
    else
        core::ShowMsg(ctx, QStringLiteral("その他"), QStringLiteral("メッセージ"),
                      QStringLiteral("マーク方法が指定されていません"));
    // The slot is written even when nothing was marked; without a valid option its kind is
    // missing. An empty quantity box is recorded as 1, the same number SetMark売上 marks with in
    // that case.
    ctx.RowPattern[RowPatternSlotOf(row[kPos行番号].toInt())] = {
        customer.name,
        customer.group,
        row[kPos商品名].toString(),
        chosen ? std::optional<QString>(kPatternTexts[panel.option]) : std::nullopt,
        letters,
        panel.quantity.value_or(1)};
    return marked;
}

bool ApplyRowPattern(core::Context& ctx, const PatternCustomer& customer, CalendarRow& row,
                     const QStringList& captions, MarkPanelState& panel) {
    // The panel and the slot are replaced before the checks below, so they change even when this
    // returns false and the row stays as it was.
    Read配達パターン(ctx, customer, row, panel);
    if (row[kPos商品名].toString().isEmpty()) return false;
    const core::RowPatternSlot& slot = ctx.RowPattern[RowPatternSlotOf(row[kPos行番号].toInt())];
    const int option = optionOf(slot.配達パターン);
    if (option < 0) return false;
    // The quantity comes from the panel and not from the slot. A stored Null is 0 there, which
    // empties the days of the period, whereas the slot's missing value would mark them with 1.
    return SetMark売上(ctx, row, captions, kMarkModes[option], slot.曜日指定.value_or(QString()),
                       panel.quantity);
}

void Entry配達パターン(core::Context& ctx) {
    for (int n = 1; n <= 5; ++n) {
        const core::RowPatternSlot& slot = ctx.RowPattern[n];
        // A slot without a customer or a product has no usable key. An empty group is allowed and
        // is looked up as "".
        if (slot.顧客名.value_or(QString()).isEmpty() || slot.商品名.value_or(QString()).isEmpty())
            continue;
        const QString group = slot.グループ名.value_or(QString());
        const auto stored = readStored(ctx, *slot.顧客名, group, *slot.商品名);
        // Two missing values compare equal, but a missing value differs from an empty text or from
        // 0, so that difference alone brings up the question.
        if (stored && stored->kind == slot.配達パターン && stored->weekdays == slot.曜日指定 &&
            stored->quantity == slot.標準数量)
            continue;
        const QString question =
            *slot.商品名 + (stored ? QStringLiteral("の注文パターンが変更されています。登録して")
                                   : QStringLiteral("の注文パターンが追加されています。登録して"));
        // A refusal skips only this slot's write; the loop goes on, and the slot is still emptied
        // at the end.
        if (!core::ShowMsg(ctx, QStringLiteral("登録"), QStringLiteral("メッセージ確認"), question))
            continue;
        const db::FieldValues key = keyOf(*slot.顧客名, group, *slot.商品名);
        // A missing quantity is written as a Null of integer type, while missing weekdays are
        // written below as an empty text.
        const QVariant quantity =
            slot.標準数量 ? QVariant(*slot.標準数量) : QVariant(QMetaType(QMetaType::LongLong));
        const bool written = db::upsertRow(
            ctx.DataDb, QStringLiteral("注文パターン"), key,
            key + db::FieldValues{{QStringLiteral("配達パターン"), variantOf(slot.配達パターン)},
                                  {QStringLiteral("曜日指定"), slot.曜日指定.value_or(QString())},
                                  {QStringLiteral("標準数量"), quantity}});
        // The answer was yes: a pattern left unwritten is told, not taken for registered.
        if (!written) core::ShowRegisterFailed(ctx);
    }
    // Clearing waits until all questions are answered. It drops refused and failed patterns too,
    // so the same change is not offered again.
    for (int n = 1; n <= 5; ++n) ctx.RowPattern[n] = {};
}

}  // namespace rivo::calendar
