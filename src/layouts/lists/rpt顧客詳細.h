#pragma once

#include "layouts/frame/printlayout.h"

namespace rivo::layouts {

// The customer detail list: one block of every master field per ticked customer
// ("w顧客マスタ"), in order of reading.
class rpt顧客詳細 : public PrintLayout {
public:
    rpt顧客詳細(core::Context& ctx, PrintContext& print);

protected:
    void reportStart() override;

private:
    void design();
    void PageHeader_Format();
};

}  // namespace rivo::layouts
