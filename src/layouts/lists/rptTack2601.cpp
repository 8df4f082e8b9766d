/*
 * Prints address labels in two columns, each cell filled from one row of the work table. The
 * constructor builds the sections and their named controls, reportStart sets up the sheet and
 * binds the rows, and the detail handler then finds its controls by name.
 */
#include "layouts/lists/rptTack2601.h"

#include "layouts/frame/layoutsetup.h"
#include "layouts/lists/listcontrols.h"

namespace rivo::layouts {

using report::SectionKind;

rptTack2601::rptTack2601(core::Context& ctx, PrintContext& print) : PrintLayout(ctx, print) {
    design();
    title = QStringLiteral("A4 2x6 (42.3mm x 86.4mm) ");
}

void rptTack2601::design() {
    addSection(SectionKind::PageHeader, QStringLiteral("PageHeader"), 0);
    report::Section& d = addSection(SectionKind::Detail, QStringLiteral("Detail"), 2408);
    d.columns = 2;
    ListLabel(d, QStringLiteral("Label1"), QStringLiteral("〒"), {270, 90, 270, 270}, 10);
    ListField(d, QStringLiteral("txt郵便番号"), QStringLiteral("郵便番号"), {540, 90, 1440, 270},
              10);
    ListField(d, QStringLiteral("txt住所1"), QStringLiteral("住所1"), {270, 360, 4530, 450}, 11.5);
    ListField(d, QStringLiteral("txt住所2"), QStringLiteral("住所2"), {270, 810, 4590, 450}, 11.5);
    ListField(d, QStringLiteral("txt名称"), QStringLiteral("名称"), {270, 1260, 4545, 885}, 14.5);
    d.onFormat = [this] { Detail_Format(); };
    addSection(SectionKind::PageFooter, QStringLiteral("PageFooter"), 0);
}

void rptTack2601::reportStart() {
    ApplyPageSetupA4(*this);
    pageSetup.leftMargin = 1059;
    pageSetup.topMargin = 1207;
    pageSetup.rightMargin = 400;
    pageSetup.bottomMargin = 1059;
    // Two columns share this width, 4895 twips or about 86.3 mm each; the widest address box ends
    // at 270 + 4590 = 4860 and stays inside its column.
    printWidth = 9790;
    // The blank rows keep their cells free only while the rows arrive in rowid order.
    BindLineSource(*this, m_ctx.paths.WorkDbPath,
                   QStringLiteral("select * from wタックシール印刷 order by rowid"));
}

// Sets visible both ways on each call, so a mark hidden for one cell comes back for the next one
// with a postal code.
void rptTack2601::Detail_Format() {
    // A blank cell and a customer without postal code print no mark.
    control(QStringLiteral("Label1")).visible =
        !control(QStringLiteral("txt郵便番号")).printedText().isEmpty();
}

}  // namespace rivo::layouts
