#pragma once

#include <QString>

namespace rivo::ledger {

// A billing target: the customer billed and its group; a customer without group has the
// empty text as group, so that targets match exactly.
struct BillTo {
    QString name;
    QString group;
    friend bool operator==(const BillTo&, const BillTo&) = default;
};

}  // namespace rivo::ledger
