#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

#include "platform/types/money.h"

namespace rivo::core {
class Context;
}
namespace rivo::db {
class Database;
}

namespace rivo::maintenance {

// One line of the opening-balance page ("w売上期首"); a null name or group is a Null cell, or
// one of blanks only.
struct OpeningLine {
    bool marked = false;
    QString name;
    QString group;
    std::optional<Money> balance;
};

[[nodiscard]] bool Clear売上期首Lines(db::Database& workDb);
// The lines of the opening-balance page in the work database, in the order they were added,
// names and groups without their leading and trailing blanks (half- and full-width): a name of
// blanks only is no name. nullopt when the read ended in an error, whatever it read before.
[[nodiscard]] std::optional<QList<OpeningLine>> ReadOpeningLines(db::Database& workDb,
                                                                 bool markedOnly = false);
// Fills the page from the registered opening balances (the ledger's kind-0 rows): whether the
// ledger was read whole and the page written (otherwise the page is as it was), and the date
// of the first row read, nullopt when there is none (the page is then empty).
struct [[nodiscard]] OpeningRead {
    bool ok = false;
    std::optional<QDate> date;
};
OpeningRead Read売上期首(core::Context& ctx);
// The page total; nullopt when there is no line or no balance.
std::optional<Money> Calc売上期首(db::Database& workDb);
[[nodiscard]] bool AddNewRec売上期首(db::Database& workDb);
[[nodiscard]] bool DeleteMarkedLines(db::Database& workDb);

}  // namespace rivo::maintenance
