#pragma once

#include <QString>

#include "platform/db/database.h"

namespace rivo::core {

// The schema a database file ships with, read from the program's schema text into a scratch
// in-memory database, and what a stored file of that kind lacks of it. Nothing a stored file
// holds is ever dropped or changed: it only gains. Each missing piece is made on its own; one
// that cannot be made is passed over and tried again at the next start.
class ShippedSchema {
public:
    // `name`: "data" or "work", as schemaText() knows them.
    explicit ShippedSchema(const QString& name);
    [[nodiscard]] bool isLoaded() const { return m_loaded; }

    // Tables of the schema the file lacks, made empty, as shipped.
    void addMissingTables(db::Database& target);
    // Fields of the schema a table of the file lacks, appended (Null in the rows there).
    void addMissingFields(db::Database& target);
    // Indexes of the schema the file lacks, by name.
    void addMissingIndexes(db::Database& target);
    // True when the file's table has the schema's fields, in the schema's order and kinds.
    [[nodiscard]] bool tableMatches(db::Database& target, const QString& table);
    // Drops the file's table and makes it anew, empty, as shipped: only for a shipped
    // reference table whose rows the program puts back itself.
    [[nodiscard]] bool recreateTable(db::Database& target, const QString& table);
    // A row of the upgrade catalogue (テーブル更新情報 of the work file) for every field of
    // the schema it does not list yet. False when a row could not be written.
    [[nodiscard]] bool completeCatalogue(db::Database& work);

private:
    db::Database m_shipped;
    bool m_loaded = false;
};

}  // namespace rivo::core
