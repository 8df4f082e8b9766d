#pragma once

#include "layouts/frame/printlayout.h"

namespace rivo::analysis {

// The customer ranking list on blank A4: one line per row of w顧客別売上順位 in rank order,
// under the period, the total and "Page n / m".
class rpt売上順位 : public layouts::PrintLayout {
public:
    rpt売上順位(core::Context& ctx, layouts::PrintContext& print);

protected:
    void reportStart() override;

private:
    void design();
    void PageHeader_Format();
};

}  // namespace rivo::analysis
