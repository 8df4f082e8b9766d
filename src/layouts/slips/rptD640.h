#pragma once

#include "layouts/frame/printlayout.h"

namespace rivo::layouts {

// The single delivery slip D640: one copy per A4 sheet, a header with title, customer and
// company blocks, up to 43 lines and the totals row at the foot of the sheet, which shows
// asterisks on every page but the slip's last. The driver runs it once per page.
class rptD640 : public PrintLayout {
public:
    rptD640(core::Context& ctx, PrintContext& print);

    static constexpr int kLinesPerPage = 43;

protected:
    void reportStart() override;

private:
    void design();
    void PageHeader_Format();
    void Detail_Format();
    void PageFooter_Format();
};

}  // namespace rivo::layouts
