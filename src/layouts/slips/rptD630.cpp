/*
 * Sets up the D630 sheet by giving TwoCopySheet the positions of two copies and a factory that
 * makes the content of each.
 */
#include "layouts/slips/rptD630.h"

#include "layouts/slips/rptD630明細.h"

namespace rivo::layouts {

rptD630::rptD630(core::Context& ctx, PrintContext& print)
    : TwoCopySheet(ctx, print, design(),
                   [&ctx, &print] { return std::make_unique<rptD630明細>(ctx, print); }) {
    title = QStringLiteral("売上伝票 D-630");
}

const TwoCopySheetDesign& rptD630::design() {
    // The first copy ends at 120 + 4860 = 4980, the box under it runs from 5031 to 5598, and the
    // second copy starts at 5805. Enlarging one means moving those below.
    static const TwoCopySheetDesign d{
        .detailHeight = 11235,
        .baseLeft = 1080,
        .baseTop = 400,
        .copies = {{
            {QStringLiteral("SubRptD6301"),
             {0, 120, 10530, 4860},
             120,
             QStringLiteral("txt売伝タイトル1"),
             {220, 260, 3240, 360},
             240,
             QStringLiteral("売上伝票(控)"),
             {496, 5031, 9850, 567}},
            {QStringLiteral("SubRptD6302"),
             {0, 5805, 10485, 4785},
             6380,
             QStringLiteral("txt売伝タイトル2"),
             {220, 5953, 3259, 354},
             6480,
             QStringLiteral("売上伝票"),
             {638, 10701, 9850, 567}},
        }},
    };
    return d;
}

}  // namespace rivo::layouts
