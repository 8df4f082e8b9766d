#pragma once

#include <array>
#include <memory>

#include "layouts/frame/printlayout.h"

namespace rivo::layouts {

class rptカレンダ伝票明細;

// The calendar slip sheet B710: one A4 page with the slip twice, the delivery note above the
// invoice, and the receipt stub at the foot. The whole page is its page header. Each copy's
// frame keeps its height, so a copy that runs a little past its frame never moves the stub.
class rptカレンダ伝票 : public PrintLayout {
public:
    rptカレンダ伝票(core::Context& ctx, PrintContext& print);
    ~rptカレンダ伝票() override;

protected:
    void reportStart() override;
    void reportEnd() override;

private:
    void PageHeader_Format();
    void fillReceiptBlock();

    std::array<std::unique_ptr<rptカレンダ伝票明細>, 2> m_parts;
};

}  // namespace rivo::layouts
