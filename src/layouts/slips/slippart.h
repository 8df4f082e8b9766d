#pragma once

#include <QList>
#include <QStringList>
#include <utility>

#include "layouts/frame/fielddesign.h"
#include "layouts/frame/printlayout.h"
#include "layouts/frame/slipheader.h"

namespace rivo::layouts {

// The design of one copy of a two-copy slip (D620, D630, D650): its section heights, its
// fields and the rules in which the copies differ.
struct SlipPartDesign {
    double headerHeight = 0;  // GroupHeader1: design, then run time
    double headerRunHeight = 0;
    double detailHeight = 0;  // Detail: design, then the line pitch
    double linePitch = 0;
    double footerHeight = 0;  // GroupFooter1: design, then the base the pad is added to
    double footerBase = 0;
    int linesPerPage = 6;
    // pad = (linesPerPage − lines on the page) × padPerMissingLine + padExtra
    double padPerMissingLine = 0;
    double padExtra = 0;
    // What the four totals print on a page that is not the slip's last.
    QStringList pageTotalMasks;
    bool fitProductName = false;
    std::vector<FieldDesign> header;
    QRectF slash;  // Label2, the "/" between the page numbers
    std::vector<FieldDesign> detail;
    std::vector<FieldDesign> footer;
    // Tops the header handler sets before it fills the fields.
    QList<std::pair<const char16_t*, double>> headerTops;
    SlipHeaderRules rules;
};

// One copy of a two-copy delivery slip: the slip header, the page's lines from
// w売伝明細印刷 and the totals row, with the copy's own print switches. Each part counts
// itself into CopyIndex as it starts, so the upper frame's part is copy 1.
class SlipPart : public PrintLayout {
public:
    SlipPart(core::Context& ctx, PrintContext& print, const SlipPartDesign& design);

protected:
    void reportStart() override;

private:
    void build();
    void GroupHeader1_Format();
    void Detail_Format();
    void GroupFooter1_Format();

    const SlipPartDesign& m_design;
};

}  // namespace rivo::layouts
