#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <optional>

namespace rivo::core {
class Context;
}

namespace rivo::masters {

// A standing order as the pattern tab shows it: the chosen option (-1 for none; 0 毎日,
// 1 日曜以外, 2 土日以外, 3 曜日指定), the ticked weekdays from Sunday (0) to Saturday (6),
// and the quantity per delivery day (nullopt for an empty box).
struct DeliveryPattern {
    int option = -1;
    std::array<bool, 7> weekdays{};
    std::optional<int> quantity = 1;

    bool operator==(const DeliveryPattern&) const = default;
};

// The stored `配達パターン` of an option; Null for none or an unknown one.
QVariant PatternText(int option);
// The option of a stored text; -1 for Null or any other text.
int PatternOption(const QVariant& stored);
// The letters of the ticked weekdays in the order 日月火水木金土, whatever order they were
// ticked in; "" when option 3 is not chosen or nothing is ticked.
QString WeekdayLetters(const DeliveryPattern& pattern);
// The weekdays whose letter occurs anywhere in a stored `曜日指定`.
std::array<bool, 7> WeekdaysOf(const QVariant& stored);

// The key of one pattern row: the customer standing in the detail panel and a product.
struct PatternKey {
    QString customer;
    QString group;
    QString product;
};

// The products that already have a pattern for the customer, by product name.
QStringList PatternProducts(core::Context& ctx, const QString& customer, const QString& group);
// The stored pattern of the key; nullopt when there is none. A Null quantity reads 0.
std::optional<DeliveryPattern> Read配達パターン(core::Context& ctx, const PatternKey& key);
// Changes the pattern of the key or adds it. False when the write failed.
[[nodiscard]] bool Entry配達パターン(core::Context& ctx, const PatternKey& key,
                                     const DeliveryPattern& pattern);
[[nodiscard]] bool Delete配達パターン(core::Context& ctx, const PatternKey& key);

}  // namespace rivo::masters
