/*
 * Puts the fonts of a stored print-form record onto fields of a layout that is already built. Both
 * block functions look the fields up by name and pass each to ApplyBlockFont, which settles face,
 * size and weight separately, so a record can override one and leave the others as designed.
 */
#include "layouts/frame/blockfonts.h"

#include "core/printform/printformrecord.h"
#include "platform/report/control.h"
#include "platform/report/report.h"

namespace rivo::layouts {

// With a default of 14, a stored size of 0 gives 14 and a stored 9 gives 9.
void ApplyBlockFont(report::Control& field, const QString& face, double size,
                    std::optional<double> defaultSize, std::optional<bool> bold) {
    if (!face.isEmpty()) field.font.face = face;
    if (size != 0)
        field.font.size = size;
    else if (defaultSize)
        field.font.size = *defaultSize;
    // A given false clears bold; only nullopt leaves the weight alone.
    if (bold) field.font.bold = *bold;
}

void ApplyHeaderBlockFonts(report::Report& layout, const core::PrintFormRecord& r,
                           const HeaderBlockSizes& sizes) {
    ApplyBlockFont(layout.control(QStringLiteral("txt顧客名")), r.顧客名フォント, r.顧客名サイズ,
                   sizes.customerName, r.顧客名太字);
    ApplyBlockFont(layout.control(QStringLiteral("txt顧客情報")), r.顧客情報フォント,
                   r.顧客情報サイズ, sizes.customerInfo);
    ApplyBlockFont(layout.control(QStringLiteral("txt自社名")), r.自社名フォント, r.自社名サイズ,
                   sizes.companyName, r.自社名太字);
    for (const QString& info : {QStringLiteral("txt自社情報"), QStringLiteral("txt自社名2")})
        ApplyBlockFont(layout.control(info), r.自社情報フォント, r.自社情報サイズ,
                       sizes.companyInfo);
}

// The customer name takes its weight from the same switch as the header's customer name; the other
// receipt fields pass none and keep theirs.
void ApplyReceiptBlockFonts(report::Report& layout, const core::PrintFormRecord& r) {
    ApplyBlockFont(layout.control(QStringLiteral("txt領収書顧客名")), r.領収書顧客名フォント,
                   r.領収書顧客名サイズ, 14, r.顧客名太字);
    ApplyBlockFont(layout.control(QStringLiteral("txt領収書自社名")), r.領収書自社名フォント,
                   r.領収書自社名サイズ, 14);
    for (const QString& info :
         {QStringLiteral("txt領収書自社名2"), QStringLiteral("txt領収書自社情報")})
        ApplyBlockFont(layout.control(info), r.領収書自社情報フォント, r.領収書自社情報サイズ, 11);
    ApplyBlockFont(layout.control(QStringLiteral("txt領収書金額")), r.領収書金額フォント,
                   r.領収書金額サイズ, 20);
}

}  // namespace rivo::layouts
