/*
 * Fills company settings with two fixed sample sets and stores a print form's settings row, so
 * that layout tests start from known values.
 */
#include "formsetup.h"

#include <gtest/gtest.h>

#include "core/companysettings.h"
#include "core/context.h"

namespace rivo::test {

// Sets the same ten fields as FillLongCompany, the empty third bank included, so either can be
// called after the other with nothing left behind.
void FillSampleCompany(core::CompanySettings& c) {
    c.CompanyName = QStringLiteral("株式会社リボ商会");
    c.CompanyName2 = QStringLiteral("配送センター");
    c.CompanyPostalCode = QStringLiteral("1000001");
    c.CompanyAddress = QStringLiteral("東京都千代田区千代田1-1");
    c.CompanyPhone = QStringLiteral("03-1111-2222");
    c.CompanyFax = QStringLiteral("03-1111-3333");
    c.CompanyBank1 = QStringLiteral("みどり銀行 本店");
    c.CompanyBank2 = QStringLiteral("あおば銀行 駅前支店");
    c.CompanyBank3 = QString();
    c.EraDisplaySetting = QStringLiteral("西暦");
}

void FillLongCompany(core::CompanySettings& c) {
    c.CompanyName = QStringLiteral("株式会社リボ商会北浜中央流通センター");
    c.CompanyName2 = QStringLiteral("配送センター 北浜第二倉庫");
    c.CompanyPostalCode = QStringLiteral("5410041");
    c.CompanyAddress = QStringLiteral("大阪府大阪市中央区北浜三丁目5番29号 北浜中央ビル12階");
    c.CompanyPhone = QStringLiteral("06-6222-3333");
    c.CompanyFax = QStringLiteral("06-6222-4444");
    c.CompanyBank1 = QStringLiteral("みずほ銀行 北浜中央支店 普通 1234567");
    c.CompanyBank2 = QStringLiteral("三井住友銀行 大阪本店営業部 当座 7654321");
    c.CompanyBank3 = QStringLiteral("りそな銀行 船場支店 普通 2468024");
    c.EraDisplaySetting = QStringLiteral("和暦");
}

void StoreForm(core::Context& ctx, const QString& code, const db::FieldValues& values) {
    const db::FieldValues key{{QStringLiteral("型番"), code}};
    // The key is passed alone and again joined to the values, so the stored row carries its 型番
    // though callers give only the settings.
    ASSERT_TRUE(db::replaceRow(ctx.DataDb, QStringLiteral("印刷フォーム"), key, key + values));
}

}  // namespace rivo::test
