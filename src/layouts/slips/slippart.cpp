/*
 * Runs one copy of a two-copy slip from a design table: the constructor builds sections and fields
 * from it, and the handlers take heights, tops, padding and masks from it. At its start the part
 * binds the line table and raises the shared CopyIndex, by which the line and footer handlers pick
 * the copy's switches. These read it live, so one part has to finish formatting before the next
 * starts.
 */
#include "layouts/slips/slippart.h"

#include "layouts/frame/layoutsetup.h"
#include "layouts/frame/multicopy.h"
#include "layouts/slips/slipline.h"

namespace rivo::layouts {

using report::Align;
using report::SectionKind;

namespace {

const QString kDesignFace = QStringLiteral("ＭＳ Ｐ明朝");
constexpr int kCopies = 2;

}  // namespace

// The design is held by reference and read again at every run, so it has to outlive the part.
SlipPart::SlipPart(core::Context& ctx, PrintContext& print, const SlipPartDesign& design)
    : PrintLayout(ctx, print), m_design(design) {
    build();
}

void SlipPart::build() {
    const SlipPartDesign& d = m_design;
    addSection(SectionKind::PageHeader, QStringLiteral("PageHeader"), 0);
    report::Section& header =
        addSection(SectionKind::GroupHeader, QStringLiteral("GroupHeader1"), d.headerHeight);
    AddFields(header, kDesignFace, d.header);
    AddLabel(header, QStringLiteral("Label2"), d.slash, QStringLiteral("/"), {kDesignFace, 10});

    report::Section& detail =
        addSection(SectionKind::Detail, QStringLiteral("Detail"), d.detailHeight);
    AddFields(detail, kDesignFace, d.detail);
    // Bound for the designs' sake; no driver fills them and they never print.
    const std::vector<FieldDesign> hidden{{u"txtメモ", 142, 0, 141, 283, 9, Align::Left, u"メモ"},
                                          {u"txtBold", 283, 71, 284, 285, 9, Align::Left, u"Bold"}};
    AddFields(detail, QStringLiteral("ＭＳ Ｐゴシック"), hidden);
    for (const FieldDesign& f : hidden) control(QString::fromUtf16(f.name)).visible = false;

    report::Section& footer =
        addSection(SectionKind::GroupFooter, QStringLiteral("GroupFooter1"), d.footerHeight);
    AddFields(footer, kDesignFace, d.footer);
    addSection(SectionKind::PageFooter, QStringLiteral("PageFooter"), 0);

    header.onFormat = [this] { GroupHeader1_Format(); };
    detail.onFormat = [this] { Detail_Format(); };
    footer.onFormat = [this] { GroupFooter1_Format(); };
}

void SlipPart::reportStart() {
    BindLineSource(*this, m_ctx.paths.WorkDbPath, kSlipLineSource);
    // From here on the run heights apply in place of the ones used to build the sections.
    section(SectionKind::GroupHeader)->height = m_design.headerRunHeight;
    section(SectionKind::Detail)->height = m_design.linePitch;
    // The first part becomes copy 1 only if the index is 0 when it starts.
    ++m_print.CopyIndex;
}

void SlipPart::GroupHeader1_Format() {
    for (const auto& [name, top] : m_design.headerTops)
        control(QString::fromUtf16(name)).setTop(top);
    FillSlipHeader(*this, m_ctx.settings, m_print.slip, form(), m_design.rules);
    // The totals are filled along with the header, before the footer handler masks or hides them.
    FillSlipTotals(*this, m_print.slip);
}

void SlipPart::Detail_Format() {
    FormatSlipLine(*this, SwitchesOfCopy(form(), m_print.CopyIndex, kCopies),
                   m_design.fitProductName);
}

void SlipPart::GroupFooter1_Format() {
    const SlipPartDesign& d = m_design;
    // With 6 lines a page, 4 of them used and 290 per missing line, the pad is 2 × 290 = 580 plus
    // padExtra. A full page still gets padExtra.
    PadPartFooter(*this, d.footerBase,
                  (d.linesPerPage - m_print.PageLineCount) * d.padPerMissingLine + d.padExtra);
    MaskPageTotals(*this, d.pageTotalMasks);
    HideCopyTotals(*this, SwitchesOfCopy(form(), m_print.CopyIndex, kCopies));
}

}  // namespace rivo::layouts
