/*
 * Turns what is typed or held in a cell into the value to store, without touching a grid or
 * database. The results have three forms: nullopt refuses the input, an invalid QVariant stores
 * Null, and anything else is the value itself. The toggles share the yes/no reading with the check
 * cell, and differ only in where an unreadable value goes.
 */
#include "masters/cellrules.h"

#include "platform/types/money.h"

namespace rivo::masters {

namespace {

std::optional<bool> yesNo(const QVariant& v) {
    if (!v.isValid()) return std::nullopt;
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    const QString text = v.toString().trimmed();
    if (text == u"-1" || text == u"1" || text.compare(u"True", Qt::CaseInsensitive) == 0)
        return true;
    if (text == u"0" || text.compare(u"False", Qt::CaseInsensitive) == 0) return false;
    return std::nullopt;
}

bool isEmptyCell(const QVariant& v) { return !v.isValid() || v.toString().trimmed().isEmpty(); }

}  // namespace

std::optional<QVariant> CheckCellValue(const QVariant& typed) {
    const auto yes = yesNo(typed);
    if (!yes) return std::nullopt;
    return QVariant(*yes ? 1 : 0);
}

std::optional<QVariant> PriceCellValue(const QVariant& typed) {
    if (isEmptyCell(typed)) return QVariant();
    const QString text = typed.toString().trimmed();
    const auto price = Money::parse(text);
    // 999,999,999.99 is the largest price the grid keeps; a number even beyond what money
    // holds is out of range too, not a typing error.
    const Money limit = Money::fromRaw(9999999999900);
    if (!price) {
        bool number = false;
        // Separates numbers that Money cannot hold from plain text: commas are dropped for the
        // test, then a number yields 0 and "abc" yields nullopt.
        QString(text).remove(u',').toDouble(&number);
        return number ? std::optional<QVariant>(QVariant(0)) : std::nullopt;
    }
    if (*price > limit || *price < -limit) return QVariant(0);
    return price->toVariant();
}

std::optional<QVariant> CountCellValue(const QVariant& typed) {
    if (isEmptyCell(typed)) return QVariant();
    const auto count = Money::parse(typed.toString().trimmed());
    // Wholeness is tested before the range, so 12.5 is refused outright; 32767 passes and 32768
    // does not.
    if (!count || !count->isWhole() || count->wholeYen() < -32768 || count->wholeYen() > 32767)
        return std::nullopt;
    return QVariant(qint64(count->wholeYen()));
}

QVariant ToggledProductCheck(const QVariant& held) {
    // An empty optional equals neither true nor false, so an unreadable value falls to 0 here and
    // to 1 in ToggledCodeCheck.
    return yesNo(held) == std::optional<bool>(false) ? 1 : 0;
}

QVariant ToggledCodeCheck(const QVariant& held) {
    return yesNo(held) == std::optional<bool>(true) ? 0 : 1;
}

}  // namespace rivo::masters
