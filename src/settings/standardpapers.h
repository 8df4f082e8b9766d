#pragma once

#include <QString>
#include <QStringList>

namespace rivo::core {
class Context;
}

namespace rivo::settings {

// The standard paper of the sales slip, the invoice and the sales list, kept in the settings
// row and copied into the company settings after registration.
struct StandardPapers {
    QString 売上伝票用紙 = QStringLiteral("D-610");
    QString 請求書用紙 = QStringLiteral("B-610");
    QString 売上一覧用紙 = QStringLiteral("A4白紙");

    static QStringList slipChoices();
    static QStringList invoiceChoices();
    static QStringList listChoices();

    // Overlays the stored papers; a Null field keeps the value already held.
    [[nodiscard]] bool read(core::Context& ctx);
    // Writes the three papers into the first row (adding one to an empty table), in one
    // transaction; false with nothing changed on failure.
    [[nodiscard]] bool save(core::Context& ctx) const;
    // Copies the stored papers into the company settings (Null gives the default); without a
    // row the settings keep their values.
    static void copyIntoSettings(core::Context& ctx);
};

}  // namespace rivo::settings
