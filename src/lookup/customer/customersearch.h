#pragma once

#include <QString>

namespace rivo::db {
class Database;
}

namespace rivo::lookup {

// The customer searches of the lookup dialog. The customers found go into the work table
// w顧客参照 (名称, グループ名, 住所1), one row each in reading order, which the dialog's list
// shows in insertion order. There is no row limit.
inline constexpr char16_t kCustomerLookupTable[] = u"w顧客参照";

// Creates the work table when the work file lacks it.
[[nodiscard]] bool ensureCustomerLookupTable(db::Database& work);
[[nodiscard]] bool clearCustomerLookupTable(db::Database& work);

// Customers whose reading begins with the caption or its katakana or half-width form, read by
// the work connection from the data file at `dataFile`. Returns the statement run.
QString fillCustomersByKana(db::Database& work, const QString& dataFile, const QString& caption);

// The four search boxes; an empty one sets no condition, filled ones must all hold.
struct CustomerFilter {
    QString reading;
    QString phone;
    QString name;
    QString address;
};

// Customers of the data connection matching every filled box (each as a part anywhere of its
// field), written to the work table. Returns the statement run.
QString fillCustomersBySearch(db::Database& work, db::Database& data, const CustomerFilter& filter);

}  // namespace rivo::lookup
