/*
 * Lays out three copies of one slip page on a sheet and runs them as subreports. The constructor
 * builds a frame, a title and a remarks field per copy, the run start puts a new part in each
 * frame, and the detail handler then sets tops and texts. Names count from 1 and tables from 0, so
 * copy n uses entry n - 1.
 */
#include "layouts/slips/rpt売上伝票.h"

#include "layouts/frame/layoutsetup.h"

namespace rivo::layouts {

using report::Align;
using report::Control;
using report::SectionKind;

namespace {

const QString kFrame = QStringLiteral("SubRpt売上明細%1");
const QString kTitle = QStringLiteral("txt売伝タイトル%1");
const QString kRemarks = QStringLiteral("txt備考%1");
const std::array<QString, 3> kTitleSet{QStringLiteral("納品書"), QStringLiteral("請求書"),
                                       QStringLiteral("納品書(控)")};
// Tops the layout sets before the page prints, before the record's offsets.
constexpr std::array<double, 3> kTitleTop{270, 4230, 8130};
// These replace the designed tops: frame 1 is designed at 100 but prints at 80 plus the record's
// part offset.
constexpr std::array<double, 3> kFrameTop{80, 4064, 7970};

}  // namespace

rpt売上伝票::rpt売上伝票(core::Context& ctx, PrintContext& print) : PrintLayout(ctx, print) {
    title = QStringLiteral("売上伝票 D-610");
    design();
}

rpt売上伝票::~rpt売上伝票() = default;

void rpt売上伝票::design() {
    addSection(SectionKind::PageHeader, QStringLiteral("PageHeader"), 0);
    report::Section& detail = addSection(SectionKind::Detail, QStringLiteral("Detail"), 11325);
    addSection(SectionKind::PageFooter, QStringLiteral("PageFooter"), 0);

    struct Copy {
        QRectF frame, title, remarks;
    };
    // Each title overlaps the head of its frame (copy 2: title from 4010, frame from 4060), while
    // the remarks start below the frame's end: 4060 + 2610 = 6670, remarks at 6840.
    const Copy copies[kCopies] = {
        {{0, 100, 10530, 2700}, {200, 30, 3240, 360}, {600, 2955, 9855, 570}},
        {{0, 4060, 10530, 2610}, {200, 4010, 3270, 360}, {600, 6840, 9855, 570}},
        {{0, 7940, 10530, 2610}, {200, 7880, 3240, 360}, {600, 10670, 9855, 570}},
    };
    for (int n = 1; n <= kCopies; ++n) {
        const Copy& c = copies[n - 1];
        detail.add(Control::Kind::SubReport, kFrame.arg(n), c.frame);
        Control& title = detail.add(Control::Kind::Field, kTitle.arg(n), c.title);
        title.font = {QStringLiteral("ＭＳ 明朝"), 14.5, true};
        title.align = Align::Centre;
        Control& remarks = detail.add(Control::Kind::Field, kRemarks.arg(n), c.remarks);
        remarks.font = {QStringLiteral("ＭＳ Ｐ明朝"), 11.5, false};
    }
    detail.onFormat = [this] { Detail_Format(); };
}

void rpt売上伝票::reportStart() {
    // Each page gets fresh parts, whose fields start from the design.
    for (int n = 1; n <= kCopies; ++n) {
        // m_parts owns the part and the frame only points at it, so the pointer is renewed
        // together with the part.
        m_parts[n - 1] = std::make_unique<rpt売上伝票明細>(m_ctx, m_print);
        control(kFrame.arg(n)).subreport = m_parts[n - 1].get();
    }
    ApplyPageSetupA4(*this);
    ApplyMargins(*this, form(), 1060, 340, 50, 5);
    // Last, so that the three parts of this run count 1, 2 and 3.
    m_print.CopyIndex = 0;
}

void rpt売上伝票::Detail_Format() {
    const core::PrintFormRecord& r = form();
    for (int n = 1; n <= kCopies; ++n) {
        Control& title = control(kTitle.arg(n));
        // The offset is added to the fixed top, not to the current one, so formatting again does
        // not shift the title further.
        title.setTop(kTitleTop[n - 1] + TitleOffset(r, n));
        title.text = TitleText(r, n, kTitleSet[n - 1]);
        control(kFrame.arg(n)).setTop(kFrameTop[n - 1] + PartOffset(r, n));
        control(kRemarks.arg(n)).setValue(m_print.slip.Remarks);
    }
}

void rpt売上伝票::reportEnd() {
    // The frames let go of the parts before these are destroyed, so no frame is left pointing at a
    // freed part.
    for (int n = 1; n <= kCopies; ++n) control(kFrame.arg(n)).subreport = nullptr;
    for (auto& part : m_parts) part.reset();
}

}  // namespace rivo::layouts
