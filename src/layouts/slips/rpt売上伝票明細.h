#pragma once

#include "layouts/frame/printlayout.h"

namespace rivo::layouts {

// One copy of the three-copy delivery slip D610: the slip header (date, number, staff, page
// numbers, customer and company blocks), the page's lines and the totals row, with the
// copy's own print switches.
class rpt売上伝票明細 : public PrintLayout {
public:
    rpt売上伝票明細(core::Context& ctx, PrintContext& print);

    static constexpr int kLinesPerPage = 6;

protected:
    void reportStart() override;

private:
    void design();
    void GroupHeader1_Format();
    void Detail_Format();
    void GroupFooter1_Format();
};

}  // namespace rivo::layouts
