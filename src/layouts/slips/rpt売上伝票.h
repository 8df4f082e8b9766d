#pragma once

#include <array>
#include <memory>

#include "layouts/frame/printlayout.h"
#include "layouts/slips/rpt売上伝票明細.h"

namespace rivo::layouts {

// The three-copy delivery slip D610: one A4 sheet with three copies of the page, titled by
// default as delivery note, invoice and retained delivery note, each with its remarks line.
// The driver runs it once per page of the slip.
class rpt売上伝票 : public PrintLayout {
public:
    rpt売上伝票(core::Context& ctx, PrintContext& print);
    ~rpt売上伝票() override;

    static constexpr int kCopies = 3;

protected:
    void reportStart() override;
    void reportEnd() override;

private:
    void design();
    void Detail_Format();

    std::array<std::unique_ptr<rpt売上伝票明細>, kCopies> m_parts;
};

}  // namespace rivo::layouts
