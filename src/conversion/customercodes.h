#pragma once

#include <QHash>
#include <QVariant>

namespace rivo::legacy {
class LegacyFile;
}

namespace rivo::conversion {

// The old customer numbers and their names, read once from the old 顧客マスタ: the old
// ledger and sales record name their customer by number, this system by name.
class CustomerCodes {
public:
    explicit CustomerCodes(legacy::LegacyFile& source);
    // The name of the customer with this number: Null when its name is Null, "" when there
    // is no such customer or the number is Null.
    QVariant nameOf(const QVariant& code) const;

private:
    QHash<qlonglong, QVariant> m_names;
};

}  // namespace rivo::conversion
