#pragma once

#include "layouts/frame/printlayout.h"

namespace rivo::layouts {

// The blank-A4 delivery note DA4: the layout draws the whole form (rules, boxes, captions in
// the record's rule colour) and prints the slip in one run straight from the slip screen's
// line table, 31 ruled rows a page: every named line in line order, then blank ruled rows to
// the foot of the last page, whose footer alone shows the totals.
class rpt納品書A401 : public PrintLayout {
public:
    rpt納品書A401(core::Context& ctx, PrintContext& print);

    static constexpr int kLinesPerPage = 31;

protected:
    void reportStart() override;
    void reportEnd() override;

private:
    void design();
    void PageHeader_Format();
    void Detail_Format();
    void PageFooter_BeforePrint();
    void ClearDetailFields();

    // Rows formatted in this run, filler rows included; the pages of the note.
    int m_rowCounter = 0;
    int m_layoutTotalPages = 0;
};

}  // namespace rivo::layouts
