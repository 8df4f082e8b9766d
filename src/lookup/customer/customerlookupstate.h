#pragma once

#include <QString>

#include "platform/com/variant.h"
#include "platform/db/database.h"

namespace rivo::lookup {

// The record through which the customer lookup class and its dialog talk: one per loaded
// library, used by every object and every showing.
struct CustomerLookupState {
    com::Variant DataFile;
    com::Variant WorkFile;
    com::Variant 顧客名;
    com::Variant グループ名;
    db::Database LookupDataDb;
    db::Database LookupWorkDb;
    QString LookupSql;

    // Nothing chosen: the empty name and a Null group.
    void clearChoice();
};

CustomerLookupState& customerLookupState();

}  // namespace rivo::lookup
