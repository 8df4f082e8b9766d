/*
 * Runs Calc明細 on slips built from a table and compares the three total boxes as text. Each case
 * sets the tax mode, the tax timing and the rounding, fills the first lines of a new slip, and
 * then reads the net, tax and total that the call wrote into it. The context is shared, since a
 * case changes only its own slip.
 */
#include "slip/sliptotals.h"

#include <gtest/gtest.h>

#include "slip/salesslip.h"
#include "support/testcontext.h"

namespace rivo::slip {
namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

struct Line {
    const char* name;  // nullptr: no product
    qint64 amount;
    bool exempt;
};

// net, tax and total are the expected box texts, where an empty string means an empty box and not
// zero.
struct TotalsCase {
    const char* mode;
    const char* timing;
    const char* rounding;
    std::vector<Line> lines;
    const char* net;
    const char* tax;
    const char* total;
};

// The worked examples at the default rate of 5 %, and the edges around them.
TEST(Calc明細, totals_and_tax_by_mode_timing_and_rounding) {
    // Tax on top: 5 % of 999 is 49.95, giving 49 or 50, and the exempt 200 only joins the net. Tax
    // included: 1000 x 5 / 105 is 47.6, so tax 47 leaves net 953 and tax 48 leaves 952. With 請求書
    // the slip shows no tax. A slip of exempt lines shows tax 0, but when the net is 0 the tax and
    // total boxes stay empty.
    const TotalsCase cases[] = {
        {"外税", "伝票", "切り捨て", {{"A", 999, false}, {"B", 200, true}}, "1199", "49", "1248"},
        {"外税", "伝票", "四捨五入", {{"A", 999, false}, {"B", 200, true}}, "1199", "50", "1249"},
        {"外税", "伝票", "切り上げ", {{"A", 999, false}, {"B", 200, true}}, "1199", "50", "1249"},
        {"内税", "伝票", "切り捨て", {{"A", 1000, false}}, "953", "47", "1000"},
        {"内税", "伝票", "四捨五入", {{"A", 1000, false}}, "952", "48", "1000"},
        {"内税", "伝票", "切り上げ", {{"A", 1000, false}}, "952", "48", "1000"},
        {"内税", "伝票", "切り捨て", {{"A", 1050, false}, {"B", 300, true}}, "1300", "50", "1350"},
        {"非課税", "伝票", "切り捨て", {{"A", 1000, false}}, "1000", "", "1000"},
        {"", "伝票", "切り捨て", {{"A", 1000, false}}, "1000", "", "1000"},
        {"外税", "請求書", "切り捨て", {{"A", 1000, false}}, "1000", "", "1000"},
        {"内税", "請求書", "切り捨て", {{"A", 1000, false}}, "1000", "", "1000"},
        {"外税", "伝票", "切り捨て", {{"A", 300, true}, {"B", 200, true}}, "500", "0", "500"},
        {"外税", "伝票", "切り捨て", {}, "0", "", ""},
        {"外税", "伝票", "切り捨て", {{"A", 500, false}, {"B", -500, false}}, "0", "", ""},
        // Returned goods: rounding follows the sign, as RoundAmount does.
        {"外税", "伝票", "切り捨て", {{"A", -999, false}}, "-999", "-49", "-1048"},
        {"外税", "伝票", "切り上げ", {{"A", -999, false}}, "-999", "-50", "-1049"},
        // Only named lines are posted, so only they count; a gap does not end the slip.
        {"外税",
         "伝票",
         "切り捨て",
         {{"A", 100, false}, {nullptr, 900, false}, {"C", 100, false}},
         "200",
         "10",
         "210"},
    };
    test::TestContext t;
    for (const TotalsCase& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + "/" + c.timing + "/" + c.rounding + " " + c.net);
        SalesSlip slip;
        slip.txt日付 = QDate(2024, 4, 1);
        slip.cmb税区分 = u(c.mode);
        slip.cmb税処理 = u(c.timing);
        slip.cmb税端数 = u(c.rounding);
        for (size_t i = 0; i < c.lines.size(); ++i) {
            SlipLine& l = slip.lines[int(i)];
            // A line without a name keeps its null product but still gets its amount, so the 900
            // in the gap case is present and must be left out of the sum.
            if (c.lines[i].name) l.商品名 = u(c.lines[i].name);
            l.金額 = Money::fromYen(c.lines[i].amount);
            l.非課税 = c.lines[i].exempt;
        }
        Calc明細(t.ctx(), slip);
        EXPECT_EQ(slip.txt税抜計, u(c.net));
        EXPECT_EQ(slip.txt税計, u(c.tax));
        EXPECT_EQ(slip.txt合計, u(c.total));
    }
}

}  // namespace
}  // namespace rivo::slip
