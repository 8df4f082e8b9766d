#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace rivo::ledgerlist {

// What the sales list's query, totals and prints read of the screen's boxes: the screen fills
// one from its controls, tests build one directly.
struct SalesListView {
    QString customer;            // cmb顧客名
    QString group;               // cmbグループ名
    std::optional<QDate> start;  // txt開始
    std::optional<QDate> end;    // txt終了
    QString product;             // txt商品名; empty = every product
    QString order;               // cmb読込順
    int closingDay = 0;          // txt締日
};

// The view with its empty texts as "" (never Null), so they compare equal to the ledger's
// empty groups and names.
inline SalesListView Normalised(SalesListView v) {
    for (QString* text : {&v.customer, &v.group, &v.product, &v.order})
        if (text->isNull()) *text = QStringLiteral("");
    return v;
}

// The four orders of the list, in the combo's order.
inline const QString kOrderDateAscending = QStringLiteral("日付正順");
inline const QString kOrderDateDescending = QStringLiteral("日付逆順");
inline const QString kOrderPlaceAscending = QStringLiteral("納品先別日付正順");
inline const QString kOrderPlaceDescending = QStringLiteral("納品先別日付逆順");

}  // namespace rivo::ledgerlist
