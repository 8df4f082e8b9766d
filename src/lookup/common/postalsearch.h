#pragma once

#include <QList>
#include <QString>

namespace rivo::lookup {

// One entry of the postal dictionary as the address picker lists it.
struct PostalEntry {
    QString code;     // seven digits, as the dictionary stores them
    QString address;  // prefecture, city and town joined without separators
};

// The dictionary's entries whose code starts with the digits of `text` (a hyphen is
// ignored) or whose address contains `text`, in code order, at most `limit` of them.
// Empty for an empty text, or when the dictionary file is missing or unreadable.
QList<PostalEntry> SearchPostal(const QString& postalDbPath, const QString& text, int limit = 300);

}  // namespace rivo::lookup
