#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace rivo::db {
class Database;
}

namespace rivo::lookup {

// The product searches of the lookup dialog over 商品マスタ. Each row holds 名称, 商品区分,
// 単位, 単価, ふりがな, 非課税 and クイック, in that order; at most kProductListLimit rows are
// read, and nothing tells the operator about the rest.
inline constexpr int kProductListLimit = 2000;

struct [[nodiscard]] ProductSearchResult {
    QList<QVariantList> rows;
    QString sql;  // the statement run (kept by the dialog as its last statement)
};

// Readings that begin with the caption or its katakana or half-width form (the empty
// caption: products without a reading), in reading order; a non-empty class narrows to
// exactly that class.
ProductSearchResult searchProductsByKana(db::Database& db, const QString& caption,
                                         const QString& productClass);
// Names that contain `name` (all when empty), in name order, narrowed by class likewise.
ProductSearchResult searchProductsByName(db::Database& db, const QString& name,
                                         const QString& productClass);
// The product classes of the code lists, in code order.
QStringList readProductClasses(db::Database& db);

}  // namespace rivo::lookup
