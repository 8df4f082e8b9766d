/*
 * Fills a slip screen and the settings with long values, then writes the grid lines straight into
 * the work database. The header boxes are plain assignments; the lines go through UPDATE, so rows
 * numbered 1 to 25 must already exist, and a missing row is passed over without an error.
 */
#include "longslip.h"

#include <gtest/gtest.h>

#include "../layouts/formsetup.h"
#include "platform/db/query.h"

namespace rivo::test {

void FillLongSlip(core::Context& ctx, slipprint::SlipOnScreen& screen) {
    FillLongCompany(ctx.settings);
    ctx.settings.DecimalUseSetting = QStringLiteral("数量+単価");
    screen.txt伝票番号 = QStringLiteral("1234567");
    screen.slipDate = QDate(2026, 12, 17);
    screen.txt郵便番号 = QStringLiteral("5410041");
    screen.txt住所1 = QStringLiteral("大阪府大阪市中央区北浜三丁目5番29号");
    screen.txt住所2 = QStringLiteral("北浜中央ビルディング12階 総務部受付");
    screen.txt電話番号 = QStringLiteral("06-6222-1111");
    screen.txtFAX = QStringLiteral("06-6222-1112");
    screen.cmb顧客名 = QStringLiteral("医療法人社団北浜中央クリニック附属北浜第二診療所");
    screen.cmb敬称 = QStringLiteral("御中");
    screen.cmb担当 = QStringLiteral("佐々木 健一郎");
    screen.txt備考 = QStringLiteral("毎朝8時までに通用口へ配達。不在時は守衛室へお預けください。");
    screen.txt税抜計 = QStringLiteral("12,345,678");
    screen.txt税計 = QStringLiteral("1,234,567");
    screen.txt合計 = QStringLiteral("13,580,245");
    screen.txt入金 = QStringLiteral("1,000,000");
    // These amounts repeat the text boxes above and must change with them: 12,345,678 plus
    // 1,234,567 tax gives 13,580,245. The receipt is for that full total, not reduced by the
    // payment.
    screen.subtotal = Money::fromYen(12345678);
    screen.tax = Money::fromYen(1234567);
    screen.total = Money::fromYen(13580245);
    screen.payment = Money::fromYen(1000000);
    screen.num領収証金額 = Money::fromYen(13580245);
    screen.num領収証番号 = Money::fromYen(1234567);
    screen.receiptDate = QDate(2026, 12, 17);
    screen.cmb但書 = QStringLiteral("お品代として");
    // Row 1 gets 9.25 and 114197 with the short unit; row 10 gets the fixed negative pair.
    for (int row = 1; row <= 25; ++row)
        ASSERT_TRUE(ctx.WorkDb.exec(
            QStringLiteral("UPDATE \"w売伝明細\" SET \"商品名\" = ?, \"数量\" = ?, \"単位\" = ?, "
                           "\"単価\" = ?, \"金額\" = ? WHERE \"行番号\" = ?"),
            {QStringLiteral("特選北海道産低温殺菌牛乳 1000ml 業務用%1").arg(row),
             row % 5 == 0 ? -1234.5 : 9.25 * row,
             row % 2 ? QStringLiteral("100g") : QStringLiteral("ケース"), 12345.75,
             row % 5 == 0 ? -15240432 : 114197 * row, row}));
}

}  // namespace rivo::test
