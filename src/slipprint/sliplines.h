#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "platform/types/money.h"

namespace rivo::db {
class Database;
}

namespace rivo::slipprint {

// One named line of the slip screen's grid, as the slip drivers print it.
struct NamedLine {
    int 行番号 = 0;
    QString 商品名;
    std::optional<Money> 数量;
    QString 単位;
    std::optional<Money> 単価;
    std::optional<Money> 金額;
};

// Every row of w売伝明細 with a product name (an empty text counts as a name) in line
// order; blank grid rows between named ones are passed over. nullopt when the table cannot
// be read.
std::optional<QList<NamedLine>> ReadNamedLines(db::Database& workDb);

// Empties w売伝明細印刷 and writes the page's lines into it in one step, the quantity and
// unit price split into whole part and decimal text by the decimal setting. False when any
// statement failed: the table then holds none of the page's rows, nor an earlier page's.
[[nodiscard]] bool FillPrintPage(db::Database& workDb, const QList<NamedLine>& page,
                                 const QString& decimalUseSetting);

}  // namespace rivo::slipprint
