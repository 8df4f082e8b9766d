#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace rivo::printsettings {

// What one field's control shows, apart from any widget: the row logic reads and sets these.
struct ShownValue {
    QString text;                  // a title box or a combo
    std::optional<qint64> number;  // an offset box or the hidden colour number; nullopt = empty
    bool ticked = false;           // a check box
    QStringList items;             // a combo's list
    std::optional<int> swatch;     // the colour shown; nullopt = the window colour

    bool operator==(const ShownValue&) const = default;
};

// By field name.
using ShownValues = QHash<QString, ShownValue>;

}  // namespace rivo::printsettings
