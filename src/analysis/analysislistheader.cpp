/*
 * Builds and fills the page header of the analysis lists in two phases. design() runs while a
 * layout is being built and adds the labels and the named, still empty fields. format() runs later
 * on the finished layout and finds those fields again by name, so the names in both must stay the
 * same. The period texts go through PeriodDates, which reads them as dates and prints them in the
 * pattern for the era setting.
 */
#include "analysis/analysislistheader.h"

#include "core/context.h"
#include "layouts/frame/printheaders.h"
#include "layouts/lists/listcontrols.h"
#include "platform/report/report.h"
#include "platform/text/numberformat.h"

namespace rivo::analysis {

using layouts::ListLabel;
using layouts::ListText;
using report::Align;
using report::Control;

void AnalysisListHeader::design(report::Section& header, const Design& d) {
    Control& title =
        ListLabel(header, QStringLiteral("Label1"), d.title, d.titleBox.box, d.titleBox.size);
    // Replaces the label's whole font, so the size already given to ListLabel has to be repeated
    // here.
    title.font = {QStringLiteral("ＭＳ 明朝"), d.titleBox.size, d.boldTitle};
    ListLabel(header, QStringLiteral("Label2"), QStringLiteral("印  刷  日"), d.printDateLabel.box,
              d.printDateLabel.size);
    ListText(header, Control::Kind::Field, QStringLiteral("cday"), d.printDate.box,
             d.printDate.size);
    // The four places are taken by position: the "Page  " label, the page number, the "/ " label,
    // the page count. The number and the count have control kinds of their own, and format()
    // writes no text into them.
    if (d.pages) {
        const auto& p = *d.pages;
        ListLabel(header, QStringLiteral("Label19"), QStringLiteral("Page  "), p[0].box, p[0].size);
        ListText(header, Control::Kind::PageNumber, QStringLiteral("Cp"), p[1].box, p[1].size,
                 Align::Right);
        ListLabel(header, QStringLiteral("Label20"), QStringLiteral("/ "), p[2].box, p[2].size);
        ListText(header, Control::Kind::PageCount, QStringLiteral("Field1"), p[3].box, p[3].size);
    }
    ListLabel(header, QStringLiteral("Label3"), d.periodCaption, d.periodLabel.box,
              d.periodLabel.size);
    ListText(header, Control::Kind::Field, QStringLiteral("txt開始日付"), d.from.box, d.from.size);
    if (d.tilde)
        ListLabel(header, QStringLiteral("Label4"), QStringLiteral("～"), d.tilde->box,
                  d.tilde->size);
    // Without an end place the control does not exist at all, which format() has to allow for.
    if (d.to)
        ListText(header, Control::Kind::Field, QStringLiteral("txt終了日付"), d.to->box,
                 d.to->size);
    ListLabel(header, QStringLiteral("Label11"), QStringLiteral("合計"), d.totalLabel.box,
              d.totalLabel.size);
    ListText(header, Control::Kind::Field, QStringLiteral("txt合計"), d.total.box, d.total.size,
             Align::Right);
}

// Needs a layout whose header went through design(). `box` must name the kind of period box the
// texts came from, as it picks the patterns they are read with; a text that names no date prints
// as empty.
void AnalysisListHeader::format(report::Report& layout, core::Context& ctx,
                                const layouts::ListPrintHeader& texts, PeriodDates::Box box,
                                const QString& western, const QString& era) {
    const QString& setting = ctx.settings.EraDisplaySetting;
    layout.control(QStringLiteral("cday")).text = layouts::ShortPrintDate(ctx);
    layout.control(QStringLiteral("txt開始日付")).text =
        PeriodDates::printed(texts.PeriodFrom, box, setting, western, era);
    // The end is looked up with find() and tested because only designs with `to` add it; the other
    // fields are always added and are taken with control().
    if (Control* to = layout.find(QStringLiteral("txt終了日付")))
        to->text = PeriodDates::printed(texts.PeriodTo, box, setting, western, era);
    layout.control(QStringLiteral("txt合計")).text = text::withYenMark(texts.SalesTotal);
}

}  // namespace rivo::analysis
