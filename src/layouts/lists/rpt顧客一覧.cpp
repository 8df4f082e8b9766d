/*
 * Prints the customer list, each customer as a block of two text rows closed by a rule. The
 * constructor builds the controls, and reportStart then corrects the block height, binds the rows
 * and sets the page. Customer data comes through the field bindings, while the header handler
 * writes the class filter and the print date by control name.
 */
#include "layouts/lists/rpt顧客一覧.h"

#include "layouts/frame/layoutsetup.h"
#include "layouts/lists/listcontrols.h"

namespace rivo::layouts {

using report::Control;
using report::SectionKind;

rpt顧客一覧::rpt顧客一覧(core::Context& ctx, PrintContext& print) : PrintLayout(ctx, print) {
    design();
    title = QStringLiteral("顧客一覧");
}

void rpt顧客一覧::design() {
    // On A4 portrait, 11906 twips wide, the side margins of 600 and 100 leave 11206, so this width
    // fits on one page across.
    printWidth = 10935;
    report::Section& h = addSection(SectionKind::PageHeader, QStringLiteral("PageHeader"), 1215);
    ListLabel(h, QStringLiteral("Label1"), QStringLiteral("顧客一覧"), {180, 90, 1530, 360}, 16)
        .font.bold = true;
    ListLabel(h, QStringLiteral("Label11"), QStringLiteral("区分"), {1800, 360, 540, 270}, 12);
    ListText(h, Control::Kind::Field, QStringLiteral("txt顧客区分"), {2409, 354, 3260, 284}, 12);
    ListLabel(h, QStringLiteral("Label10"), QStringLiteral("印刷日"), {4860, 90, 810, 270}, 12);
    ListText(h, Control::Kind::Field, QStringLiteral("txt印刷日"), {5760, 90, 2160, 270}, 12);
    ListLabel(h, QStringLiteral("Label7"), QStringLiteral("Page"), {8370, 90, 630, 270}, 12);
    ListText(h, Control::Kind::PageNumber, QStringLiteral("Field2"), {9000, 90, 360, 270}, 12);
    ListLabel(h, QStringLiteral("Label8"), QStringLiteral("/"), {9360, 90, 270, 270}, 12);
    ListText(h, Control::Kind::PageCount, QStringLiteral("Field3"), {9630, 90, 360, 270}, 12);
    h.add(Control::Kind::Rect, QStringLiteral("Shape1"), {71, 740, 10701, 354});
    ListLabel(h, QStringLiteral("Label6"), QStringLiteral("顧客名／住所1"), {638, 780, 4535, 283},
              12);
    ListLabel(h, QStringLiteral("Label12"), QStringLiteral("グループ名/住所２"),
              {6024, 780, 2551, 283}, 12);
    ListLabel(h, QStringLiteral("Label13"), QStringLiteral("電話番号"), {8929, 780, 1134, 283}, 12);
    h.onFormat = [this] { PageHeader_Format(); };

    report::Section& d = addSection(SectionKind::Detail, QStringLiteral("Detail"), 705);
    // Name, group and telephone number share the upper row; postal code and the two addresses
    // start near 300 and form the lower one.
    ListField(d, QStringLiteral("txt名称"), QStringLiteral("名称"), {210, 0, 5640, 285}, 12, true);
    ListField(d, QStringLiteral("txtグループ名"), QStringLiteral("グループ名"),
              {5882, 0, 2835, 283}, 12);
    ListField(d, QStringLiteral("txt電話番号"), QStringLiteral("電話番号"), {8787, 0, 1985, 283},
              12);
    ListField(d, QStringLiteral("txt郵便番号"), QStringLiteral("郵便番号"), {300, 320, 1134, 285},
              12);
    ListField(d, QStringLiteral("txt住所1"), QStringLiteral("住所1"), {1630, 300, 5102, 284}, 12);
    ListField(d, QStringLiteral("txt住所2"), QStringLiteral("住所2"), {6800, 320, 3968, 280}, 12);
    ListRule(d, QStringLiteral("Line2"), 75, 600, 10890, 600);

    addSection(SectionKind::PageFooter, QStringLiteral("PageFooter"), 0);
}

void rpt顧客一覧::reportStart() {
    // Replaces the 705 set in design. 605 is the least that holds the block: the postal code box
    // ends at 320 + 285 = 605 and the rule lies at 600. A lower value would cut into them, a
    // higher one only adds space between customers.
    section(SectionKind::Detail)->height = 605;
    // The order by rowid keeps the customers in the sequence of the table, which SQL does not
    // promise by itself.
    BindLineSource(*this, m_ctx.paths.WorkDbPath,
                   QStringLiteral("select * from w顧客一覧印刷 order by rowid"));
    pageSetup.orientation = report::Orientation::Portrait;
    // The top margin is not assigned here, so it keeps the value that the page setup already
    // holds.
    pageSetup.paper = report::PaperKind::PrinterDefault;
    pageSetup.leftMargin = 600;
    pageSetup.rightMargin = 100;
    pageSetup.bottomMargin = 500;
}

// Runs for the page header and reads the context each time; neither field has a dataField, so
// without this call both would lack their values.
void rpt顧客一覧::PageHeader_Format() {
    control(QStringLiteral("txt顧客区分")).text = m_print.list.ListCaption;
    control(QStringLiteral("txt印刷日")).text = ShortPrintDate(m_ctx);
}

}  // namespace rivo::layouts
