#include "formsetup.h"

#include "core/companysettings.h"
#include "core/context.h"

namespace rivo::test {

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

void StoreForm(core::Context& ctx, const QString& code, const db::FieldValues& values) {
    const db::FieldValues key{{QStringLiteral("型番"), code}};
    db::replaceRow(ctx.DataDb, QStringLiteral("印刷フォーム"), key, key + values);
}

}  // namespace rivo::test
