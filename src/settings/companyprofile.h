#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace rivo::db {
class Database;
}

namespace rivo::settings {

// The nine company-profile texts of the settings row, in the screen's tab order.
struct CompanyProfile {
    static const QStringList& fields();
    // Box limits of the fields, in characters.
    static const QList<int>& limits();

    // Each field of the first row; Null fields (and all, without a row) stay empty.
    std::array<std::optional<QString>, 9> values;

    [[nodiscard]] bool read(db::Database& db);
    // Writes the nine texts as given (an empty text stays an empty text) into the first row,
    // adding one to an empty table, in one transaction; false with nothing changed on failure.
    [[nodiscard]] static bool save(db::Database& db, const QStringList& texts);
};

}  // namespace rivo::settings
