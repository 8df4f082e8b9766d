#include <gtest/gtest.h>

#include "formsetup.h"
#include "platform/db/query.h"
#include "slipinvoicefixture.h"
#include "support/printcheck.h"

using namespace rivo;

namespace {

// Every invoice paper of the sales slip printed from a full slip: a customer and company whose
// names and addresses fill their boxes, 25 lines with long names, fractions and four-character
// units, a negative line, in the Japanese era. Each page must be fit to hand out.
class InvoiceSweep : public ::testing::Test, public test::SlipInvoiceFixture {
protected:
    InvoiceSweep() {
        test::FillLongCompany(t->settings);
        t->settings.DecimalUseSetting = "数量+単価";
        screen.txt日付 = "令和 08年12月17日";
        screen.txt郵便番号 = "5410041";
        screen.txt住所1 = "大阪府大阪市中央区北浜三丁目5番29号";
        screen.txt住所2 = "北浜中央ビルディング12階 総務部受付";
        screen.txt電話番号 = "06-6222-1111";
        screen.txtFAX = "06-6222-1112";
        screen.cmb顧客名 = "医療法人社団北浜中央クリニック附属北浜第二診療所";
        screen.cmb敬称 = "御中";
        screen.subtotal = Money::fromYen(12345678);
        screen.tax = Money::fromYen(1234567);
        screen.total = Money::fromYen(13580245);
        screen.payment = Money::fromYen(1000000);
        screen.cmb但書 = "お品代として";
        screen.receiptDate = QDate(2026, 12, 20);
        screen.num領収証番号 = Money::fromYen(1234567);
        for (int row = 1; row <= 25; ++row)
            t->WorkDb.exec(
                "UPDATE w売伝明細 SET 商品名 = ?, 数量 = ?, 単位 = ?, 単価 = ?, 金額 = ? "
                "WHERE 行番号 = ?",
                {QString("特選北海道産低温殺菌牛乳 1000ml 業務用%1").arg(row),
                 row % 5 == 0 ? -1234.5 : 9.25 * row, row % 2 ? "100g" : "ケース", 12345.75,
                 row % 5 == 0 ? -15240432 : 114197 * row, row});
    }
};

TEST_F(InvoiceSweep, every_invoice_paper_of_the_slip_prints_fit_to_hand_out) {
    // B-640 is a half sheet of A4, 210 × 148.5 mm.
    const QSizeF halfA4(11905.5, 8418.9);
    for (const QString paper : {"B-610", "B-620", "B-630", "B-640", "B-650", "A4白紙"}) {
        SCOPED_TRACE(paper.toStdString());
        print(paper);
        test::expectFitToHandOut(target.previews.last(),
                                 paper == "B-640" ? halfA4 : test::a4Portrait(),
                                 "invoice_" + paper);
    }
}

}  // namespace
