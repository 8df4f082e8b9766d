#pragma once

#include "layouts/frame/printlayout.h"

namespace rivo::analysis {

// The product ranking list on blank A4: one line per row of w商品別売上順位 with quantity,
// amount and both shares, under the period, the total, the customer (when one was chosen)
// and "Page n / m".
class rpt売上商品順位 : public layouts::PrintLayout {
public:
    rpt売上商品順位(core::Context& ctx, layouts::PrintContext& print);

protected:
    void reportStart() override;

private:
    void design();
    void PageHeader_Format();
};

}  // namespace rivo::analysis
