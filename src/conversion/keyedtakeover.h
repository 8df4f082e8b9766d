#pragma once

#include <QString>
#include <QVariantList>
#include <functional>

#include "conversion/takeoverplan.h"
#include "conversion/takeoverreport.h"

namespace rivo::db {
class Database;
class Transaction;
}  // namespace rivo::db

namespace rivo::legacy {
class LegacyFile;
}

namespace rivo::conversion {

// Shown once per row taken over: the row's name.
using RowProgress = std::function<void(const QString& name)>;
// Told once per row written: its key values as they were looked up (in no set order when a
// table is written at once).
using RowWritten = std::function<void(const QVariantList& key)>;
// Told once per old row left out for a value it cannot be placed without (TakeOverPlan::
// required), with the old rows it was read among.
using RowLeftOut = std::function<void(const legacy::LegacyTable& old, int row)>;

// The take-over of one table, the same for every step of both take-overs: each old row, in
// the step's order, overwrites the target row with the same key field by field, or is added.
// Nothing is deleted. A missing or empty old table writes nothing; a field missing on either
// side, or a value its target field cannot hold, is not written; a text longer than its field
// is cut to it; a row the database refuses is left out. What was left out or cut is counted in
// `report`, under the table's name. Runs inside the caller's transaction.
class KeyedTakeOver {
public:
    explicit KeyedTakeOver(TakeOverPlan plan);

    // False only when the run must stop: a statement failed with anything but a refused row,
    // or the old table could not be read (LegacyFile::unreadable) or its read was stopped
    // (LegacyFile::stopped), and the caller's transaction is to be rolled back.
    [[nodiscard]] bool run(db::Database& target, legacy::LegacyFile& source,
                           const db::Transaction& step, const RowProgress& progress = {},
                           const RowWritten& written = {}, TakeOverReport* report = nullptr,
                           const RowLeftOut& leftOut = {});

private:
    TakeOverPlan m_plan;
};

}  // namespace rivo::conversion
