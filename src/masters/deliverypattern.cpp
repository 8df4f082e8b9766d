/*
 * Translates a delivery pattern between the tab's form (option number, seven ticks, quantity) and
 * its stored texts, and reads, writes and deletes the pattern rows in "注文パターン". A row is found by
 * customer, group and product together. The text conversions touch no database, and the customer
 * record's save uses them too.
 */
#include "masters/deliverypattern.h"

#include "core/context.h"
#include "platform/db/query.h"
#include "platform/db/recordset.h"

namespace rivo::masters {

namespace {

// The index is the option number. The bounds in PatternText and PatternOption are written out as
// numbers, so they must change along with this list.
const char16_t* const kPatterns[] = {u"毎日", u"日曜以外", u"土日以外", u"曜日指定"};
// The position of a letter is its weekday index, from 日 at 0 to 土 at 6.
const QString kLetters = QStringLiteral("日月火水木金土");

db::FieldValues keyOf(const PatternKey& k) {
    return {{QStringLiteral("顧客名"), k.customer},
            {QStringLiteral("グループ名"), k.group},
            {QStringLiteral("商品名"), k.product}};
}

}  // namespace

QVariant PatternText(int option) {
    if (option < 0 || option > 3) return QVariant(QMetaType(QMetaType::QString));
    return QString::fromUtf16(kPatterns[option]);
}

int PatternOption(const QVariant& stored) {
    if (stored.isNull()) return -1;
    // Only the whole text matches. An unknown text reads as -1, and saving that pattern again
    // stores Null in its place.
    for (int i = 0; i < 4; ++i)
        if (stored.toString() == QString::fromUtf16(kPatterns[i])) return i;
    return -1;
}

QString WeekdayLetters(const DeliveryPattern& p) {
    QString letters = QStringLiteral("");
    // Ticks left over from option 3 are not stored once another option is chosen.
    if (p.option != 3) return letters;
    for (int d = 0; d < 7; ++d)
        if (p.weekdays[d]) letters += kLetters[d];
    return letters;
}

std::array<bool, 7> WeekdaysOf(const QVariant& stored) {
    std::array<bool, 7> days{};
    const QString text = stored.toString();
    // The order of the stored letters does not matter: 土日 ticks days 0 and 6, and WeekdayLetters
    // writes them back as 日土. Null ticks nothing.
    for (int d = 0; d < 7; ++d) days[d] = text.contains(kLetters[d]);
    return days;
}

QStringList PatternProducts(core::Context& ctx, const QString& customer, const QString& group) {
    QStringList products;
    db::Query rows = ctx.DataDb.query(
        QStringLiteral("SELECT \"商品名\" FROM \"注文パターン\" WHERE \"顧客名\" = ? AND "
                       "\"グループ名\" = ? ORDER BY \"商品名\", rowid"),
        {customer, group});
    while (rows.next()) products << rows.value(0).toString();
    return products;
}

std::optional<DeliveryPattern> Read配達パターン(core::Context& ctx, const PatternKey& key) {
    db::Query row = ctx.DataDb.query(
        QStringLiteral("SELECT \"配達パターン\", \"曜日指定\", \"標準数量\" FROM \"注文パターン\" "
                       "WHERE \"顧客名\" = ? AND \"グループ名\" = ? AND \"商品名\" = ? "
                       "ORDER BY rowid LIMIT 1"),
        {key.customer, key.group, key.product});
    if (!row.next()) return std::nullopt;
    DeliveryPattern p;
    p.option = PatternOption(row.value(0));
    p.weekdays = WeekdaysOf(row.value(1));
    // Null becomes 0, not the struct's default of 1, so a quantity box saved empty comes back as
    // 0.
    p.quantity = row.value(2).isNull() ? 0 : row.value(2).toInt();
    return p;
}

bool Entry配達パターン(core::Context& ctx, const PatternKey& key, const DeliveryPattern& p) {
    const QVariant quantity =
        p.quantity ? QVariant(*p.quantity) : QVariant(QMetaType(QMetaType::Int));
    // The key is passed twice: once to find the row and once among the values, so that an added
    // row carries its key.
    return db::upsertRow(
        ctx.DataDb, QStringLiteral("注文パターン"), keyOf(key),
        keyOf(key) + db::FieldValues{{QStringLiteral("配達パターン"), PatternText(p.option)},
                                     {QStringLiteral("曜日指定"), WeekdayLetters(p)},
                                     {QStringLiteral("標準数量"), quantity}});
}

bool Delete配達パターン(core::Context& ctx, const PatternKey& key) {
    return db::deleteRows(ctx.DataDb, QStringLiteral("注文パターン"), keyOf(key));
}

}  // namespace rivo::masters
