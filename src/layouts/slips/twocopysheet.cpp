/*
 * Places two copies of a slip page on one A4 sheet, using a design table for positions and a
 * factory for the parts. The constructor creates frame, title and remarks per copy; each run start
 * makes new parts and sets margins and tops, the detail handler writes the texts, and the run end
 * drops the parts.
 */
#include "layouts/slips/twocopysheet.h"

#include "layouts/frame/layoutsetup.h"

namespace rivo::layouts {

using report::Align;
using report::Control;
using report::SectionKind;

// The design is kept by reference and used in every run, so it has to outlive the sheet. The
// factory is kept too, as it is called for each copy at every start.
TwoCopySheet::TwoCopySheet(core::Context& ctx, PrintContext& print,
                           const TwoCopySheetDesign& design, PartFactory newPart)
    : PrintLayout(ctx, print), m_design(design), m_newPart(std::move(newPart)) {
    addSection(SectionKind::PageHeader, QStringLiteral("PageHeader"), 0);
    report::Section& body =
        addSection(SectionKind::Detail, QStringLiteral("Detail"), design.detailHeight);
    addSection(SectionKind::PageFooter, QStringLiteral("PageFooter"), 0);
    int n = 0;
    for (const TwoCopySheetDesign::Copy& c : design.copies) {
        ++n;
        body.add(Control::Kind::SubReport, c.frame, c.frameBox);
        Control& title = body.add(Control::Kind::Field, c.title, c.titleBox);
        title.font = {QStringLiteral("ＭＳ 明朝"), 14.5, true};
        title.align = Align::Centre;
        // Frame and title take their names from the design, but the remarks field is numbered
        // here, and the detail handler finds it by the same pattern.
        Control& remarks =
            body.add(Control::Kind::Field, QStringLiteral("txt備考%1").arg(n), c.remarksBox);
        remarks.font = {QStringLiteral("ＭＳ Ｐ明朝"), 11.5, false};
    }
    body.onFormat = [this] { Detail_Format(); };
}

TwoCopySheet::~TwoCopySheet() = default;

report::Section& TwoCopySheet::detail() { return *section(SectionKind::Detail); }

void TwoCopySheet::reportStart() {
    // Each page gets fresh parts, whose fields start from the design.
    for (std::size_t i = 0; i < m_parts.size(); ++i) {
        m_parts[i] = m_newPart();
        // The frame gets a plain pointer, while m_parts remains the owner.
        control(m_design.copies[i].frame).subreport = m_parts[i].get();
    }
    ApplyPageSetupA4(*this);
    const core::PrintFormRecord& r = form();
    ApplyMargins(*this, r, m_design.baseLeft, m_design.baseTop, 50, 5);
    for (int n = 1; n <= 2; ++n) {
        const TwoCopySheetDesign::Copy& c = m_design.copies[n - 1];
        // Starts from the design's top each time, so offsets do not add up over several runs.
        control(c.frame).setTop(c.frameTop + PartOffset(r, n));
        control(c.title).setTop(c.titleTop + TitleOffset(r, n));
    }
}

void TwoCopySheet::Detail_Format() {
    const core::PrintFormRecord& r = form();
    for (int n = 1; n <= 2; ++n) {
        const TwoCopySheetDesign::Copy& c = m_design.copies[n - 1];
        control(c.title).text = TitleText(r, n, c.defaultTitle);
        control(QStringLiteral("txt備考%1").arg(n)).setValue(m_print.slip.Remarks);
    }
}

void TwoCopySheet::reportEnd() {
    // Detach first, then destroy: the frames must not point at parts that are gone.
    for (const TwoCopySheetDesign::Copy& c : m_design.copies) control(c.frame).subreport = nullptr;
    for (auto& part : m_parts) part.reset();
}

}  // namespace rivo::layouts
