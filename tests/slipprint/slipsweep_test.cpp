#include <gtest/gtest.h>

#include "../layouts/formsetup.h"
#include "layouts/frame/printcontext.h"
#include "platform/report/recordingprinttarget.h"
#include "slip/slipworktables.h"
#include "slipprint/deliveryslipdispatch.h"
#include "slipprint/sliponscreen.h"
#include "slipprint/slipprinting.h"
#include "support/printcheck.h"
#include "support/testcontext.h"

using namespace rivo;

namespace {

// Every delivery-slip paper printed from a full slip: a customer and company whose names and
// addresses fill their boxes, 25 lines with long names, fractions, four-character units,
// negative and tax-exempt lines, in the Japanese era. Each page must be fit to hand out.
class SlipSweep : public ::testing::Test {
protected:
    SlipSweep() {
        test::FillLongCompany(t->settings);
        t->settings.DecimalUseSetting = QStringLiteral("数量+単価");
        slip::EnsureSlipWorkTables(t->WorkDb);
        slip::ClearSlipLines(t->WorkDb);
        screen.txt伝票番号 = "1234567";
        screen.txt日付 = "令和 08年12月17日";
        screen.slipDate = QDate(2026, 12, 17);
        screen.txt郵便番号 = "5410041";
        screen.txt住所1 = "大阪府大阪市中央区北浜三丁目5番29号";
        screen.txt住所2 = "北浜中央ビルディング12階 総務部受付";
        screen.txt電話番号 = "06-6222-1111";
        screen.txtFAX = "06-6222-1112";
        screen.cmb顧客名 = "医療法人社団北浜中央クリニック附属北浜第二診療所";
        screen.cmb敬称 = "御中";
        screen.cmb担当 = "佐々木 健一郎";
        screen.txt備考 = "毎朝8時までに通用口へ配達。不在時は守衛室へお預けください。";
        screen.txt税抜計 = "12,345,678";
        screen.txt税計 = "1,234,567";
        screen.txt合計 = "13,580,245";
        screen.txt入金 = "1,000,000";
        screen.num領収証金額 = Money::fromYen(13580245);
        screen.num領収証番号 = Money::fromYen(1234567);
        screen.Dt領収証日付 = "R 08/12/17";
        screen.receiptDate = QDate(2026, 12, 17);
        screen.cmb但書 = "お品代として";
        for (int row = 1; row <= 25; ++row)
            t->WorkDb.exec(
                "UPDATE w売伝明細 SET 商品名 = ?, 数量 = ?, 単位 = ?, 単価 = ?, 金額 = ? "
                "WHERE 行番号 = ?",
                {QString("特選北海道産低温殺菌牛乳 1000ml 業務用%1").arg(row),
                 row % 5 == 0 ? -1234.5 : 9.25 * row, row % 2 ? "100g" : "ケース", 12345.75,
                 row % 5 == 0 ? -15240432 : 114197 * row, row});
    }

    test::TestContext t;
    layouts::PrintContext printContext;
    report::RecordingPrintTarget target;
    slipprint::SlipPrinting printing{t.ctx(), printContext, target};
    slipprint::SlipOnScreen screen;
};

TEST_F(SlipSweep, every_delivery_slip_paper_prints_fit_to_hand_out) {
    for (const char* paper : {"D-610", "D-620", "D-630", "D-640", "D-650", "A4白紙"}) {
        SCOPED_TRACE(paper);
        target.previews.clear();
        screen.cmb売上伝票用紙 = paper;
        slipprint::Exec納品書印刷(printing, screen, true, true);
        ASSERT_FALSE(target.previews.isEmpty());
        for (int i = 0; i < target.previews.size(); ++i)
            test::expectFitToHandOut(target.previews[i], test::a4Portrait(),
                                     QString("%1_%2").arg(paper).arg(i + 1));
    }
}

}  // namespace
