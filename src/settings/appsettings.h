#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace rivo::db {
class Database;
}

namespace rivo::settings {

// The application settings of the settings row as the settings screen edits them: one value
// per control, read from and written to the first `自社情報` row.
struct AppSettings {
    QString 税区分, 税端数, 税処理, 年号;
    std::optional<int> 税率, 税率2;
    std::optional<QDate> 税実施;
    // Empty when the box is empty: saving then keeps the stored number.
    std::optional<qint64> 売上伝票番号MAX;
    QString 商品参照リスト, 売上一覧読込順, YubinLocalEria, 小数使用, 売伝行金額端数;
    // Switches by field name.
    QHash<QString, bool> switches;

    // The values of the clear step.
    static AppSettings cleared();
    // Entries of each combo in list order, by field name (the read order has none).
    static QStringList entries(const QString& field);
    // Switch fields in screen order.
    static const QStringList& switchFields();

    // Overlays the first row's values as the read step does; false when there is no row.
    [[nodiscard]] bool read(db::Database& db);
    // Writes the save step's fields into the first row (adding one to an empty table), in one
    // transaction; false with nothing changed when it fails.
    [[nodiscard]] bool save(db::Database& db) const;
};

}  // namespace rivo::settings
