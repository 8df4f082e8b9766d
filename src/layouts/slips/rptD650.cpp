/*
 * Sets up the D650 sheet by giving TwoCopySheet the positions of two copies and a factory that
 * makes the content of each.
 */
#include "layouts/slips/rptD650.h"

#include "layouts/slips/rptD650明細.h"

namespace rivo::layouts {

// The factory holds ctx and print by reference, so both must still exist whenever the base calls
// it.
rptD650::rptD650(core::Context& ctx, PrintContext& print)
    : TwoCopySheet(ctx, print, design(),
                   [&ctx, &print] { return std::make_unique<rptD650明細>(ctx, print); }) {
    title = QStringLiteral("売上伝票 D-650");
}

const TwoCopySheetDesign& rptD650::design() {
    // The second copy starts at 5805, below the first copy's lower box, which ends at 5031 + 567 =
    // 5598.
    static const TwoCopySheetDesign d{
        .detailHeight = 11235,
        .baseLeft = 1040,
        .baseTop = 400,
        .copies = {{
            {QStringLiteral("SubRptD6501"),
             {0, 120, 10530, 4860},
             120,
             QStringLiteral("txtタイトル1"),
             {220, 260, 3240, 360},
             180,
             QStringLiteral("売上伝票(控)"),
             {496, 5031, 9850, 567}},
            {QStringLiteral("SubRptD6502"),
             {0, 5805, 10485, 4785},
             6320,
             QStringLiteral("txtタイトル2"),
             {220, 5953, 3259, 354},
             6380,
             QStringLiteral("売上伝票"),
             {638, 10701, 9850, 567}},
        }},
    };
    return d;
}

}  // namespace rivo::layouts
