#pragma once

#include "layouts/frame/printlayout.h"

namespace rivo::layouts {

// The sales list on plain paper, landscape: the customer, period, six totals and print date
// of ListPrintHeader above one line per row of "w売上一覧", in the order the list wrote them.
class rpt売上一覧 : public PrintLayout {
public:
    rpt売上一覧(core::Context& ctx, PrintContext& print);

protected:
    void reportStart() override;

private:
    void design();
    void PageHeader_Format();
    void Detail_Format();
};

}  // namespace rivo::layouts
