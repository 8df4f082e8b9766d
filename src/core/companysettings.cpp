/*
 * Copies the first row of the settings table into ctx.settings. Two tables pair field names with
 * struct members, and LoadJisyaInfo loops over them; the tax rates, the start date and the three
 * settings with rules of their own are read one by one. A missing field and a Null field are
 * separate cases, and what each gives differs between the groups. Values go straight into the
 * existing struct, so a setting that is skipped keeps what an earlier load or the caller left
 * there.
 */
#include "core/companysettings.h"

#include "core/context.h"
#include "platform/db/recordset.h"
#include "platform/types/dbdatetime.h"

namespace rivo::core {

namespace {

// The display and registration switches that read "yes" when the row cannot be read.
struct Switch {
    const char16_t* field;
    bool CompanySettings::*setting;
};
// CustomerQuick and AutoEntryProductClass are not listed because a missing field leaves them
// unchanged, while a missing field turns a switch in this table on.
constexpr Switch kSwitches[] = {
    {u"敬称登録", &CompanySettings::AutoEntryHonorific},
    {u"顧客区分", &CompanySettings::AutoEntryCustomerClass},
    {u"顧客グループ登録", &CompanySettings::AutoEntryGroup},
    {u"担当登録", &CompanySettings::AutoEntryStaff},
    {u"単価数量ゼロ表示", &CompanySettings::ShowZeroQtyPrice},
    {u"顧客登録", &CompanySettings::AutoEntryCustomer},
    {u"備考登録", &CompanySettings::AutoEntryRemark},
    {u"商品登録", &CompanySettings::AutoEntryProduct},
    {u"入金金種", &CompanySettings::AutoEntryPaymentKindSetting},
    {u"単位登録", &CompanySettings::AutoEntryUnit},
    {u"消費税相当額表示", &CompanySettings::ShowTaxEquivalent},
};

// Texts whose Null value gives a fixed default (nullptr: Null keeps the current value).
struct TextSetting {
    const char16_t* field;
    QString CompanySettings::*setting;
    const char16_t* nullDefault;
};
// The default applies to Null only; an empty text that is not Null is copied as it is. So a Null
// 税区分 gives 外税, while a Null 自社名 keeps the current name.
constexpr TextSetting kTexts[] = {
    {u"自社名", &CompanySettings::CompanyName, nullptr},
    {u"自社名2", &CompanySettings::CompanyName2, nullptr},
    {u"郵便番号", &CompanySettings::CompanyPostalCode, nullptr},
    {u"住所", &CompanySettings::CompanyAddress, nullptr},
    {u"電話番号", &CompanySettings::CompanyPhone, nullptr},
    {u"fax", &CompanySettings::CompanyFax, nullptr},
    {u"取引銀行1", &CompanySettings::CompanyBank1, nullptr},
    {u"取引銀行2", &CompanySettings::CompanyBank2, nullptr},
    {u"取引銀行3", &CompanySettings::CompanyBank3, nullptr},
    {u"税区分", &CompanySettings::TaxModeSetting, u"外税"},
    {u"税端数", &CompanySettings::TaxRoundingSetting, u"切り捨て"},
    {u"税処理", &CompanySettings::TaxTimingSetting, u"伝票"},
    {u"年号", &CompanySettings::EraDisplaySetting, u"西暦"},
    {u"売上伝票用紙", &CompanySettings::SlipPaperSetting, u"D-610"},
    {u"売上一覧用紙", &CompanySettings::ListPaperSetting, u"A4白紙"},
    {u"請求書用紙", &CompanySettings::InvoicePaperSetting, u"B-610"},
    {u"小数使用", &CompanySettings::DecimalUseSetting, u"しない"},
    {u"売伝行金額端数", &CompanySettings::LineRoundingSetting, u"四捨五入"},
    {u"サポートページ", &CompanySettings::SupportPageAddress, nullptr},
};

QString field(const char16_t* name) { return QString::fromUtf16(name); }

bool isNull(const QVariant& v) { return !v.isValid() || v.isNull(); }

// Texts, rates, the start date, CustomerQuick and AutoEntryProductClass are not touched here and
// keep their current values.
void applyUnreadableRow(CompanySettings& s) {
    for (const Switch& sw : kSwitches) s.*sw.setting = true;
    s.ProductListSetting = QStringLiteral("すべて");
}

// The product list setting compares the stored field with the number 0: 0 and texts that
// are not numbers (the settings screen stores "品名順" or "ふりがな順") mean all products.
QString productListFrom(const QVariant& stored) {
    // Null means the quick list here, whereas LoadJisyaInfo takes a missing field as all products.
    if (isNull(stored)) return QStringLiteral("クイック");
    bool isNumber = false;
    // A stored "1" parses to 1 and gives クイック; "0" gives すべて; "品名順" fails to parse, which also
    // gives すべて. An empty text fails to parse too.
    const double n = stored.toString().trimmed().toDouble(&isNumber);
    return (isNumber && n != 0) ? QStringLiteral("クイック") : QStringLiteral("すべて");
}

}  // namespace

void LoadJisyaInfo(Context& ctx) {
    CompanySettings& s = ctx.settings;
    db::RecordSet rs = db::RecordSet::open(ctx.DataDb, QStringLiteral("自社情報"));
    // A failed read and an empty table must stay apart: the first turns the switches on, the
    // second returns below with every setting unchanged.
    if (!rs.ok()) {
        applyUnreadableRow(s);
        return;
    }
    if (rs.isEmpty()) return;
    rs.moveFirst();

    for (const TextSetting& t : kTexts) {
        const QString name = field(t.field);
        // A data file without this column keeps the current value; the Null default is not used
        // for it.
        if (!rs.hasField(name)) continue;
        const QVariant v = rs.value(name);
        if (!isNull(v))
            s.*t.setting = v.toString();
        else if (t.nullDefault)
            s.*t.setting = field(t.nullDefault);
    }
    // A Null rate reads as no rate (the fallback rule of GetTaxRate) at every load, so a file
    // read while the program runs is taxed as it would be after a restart.
    const CompanySettings defaults;
    // Both rates follow one rule: a missing field keeps the current rate, Null resets it to the
    // struct's initial 0, and anything else is converted to a number.
    for (const auto& [name, rate] :
         {std::pair{QStringLiteral("税率"), &CompanySettings::TaxRateSetting},
          std::pair{QStringLiteral("税率2"), &CompanySettings::TaxRate2Setting}}) {
        if (!rs.hasField(name)) continue;
        const QVariant v = rs.value(name);
        s.*rate = isNull(v) ? defaults.*rate : v.toDouble();
    }
    // There is no Null test here, unlike for the texts: whenever the field exists, the result of
    // fromDbDate replaces the earlier date.
    if (rs.hasField(QStringLiteral("税実施")))
        s.TaxStartDateSetting = fromDbDate(rs.value(QStringLiteral("税実施")));

    for (const Switch& sw : kSwitches) {
        const QString name = field(sw.field);
        // A missing field turns the switch on, but a Null one turns it off, since a null QVariant
        // converts to false.
        s.*sw.setting = rs.hasField(name) ? rs.value(name).toBool() : true;
    }

    const QString productList = QStringLiteral("商品参照リスト");
    s.ProductListSetting = rs.hasField(productList) ? productListFrom(rs.value(productList))
                                                    : QStringLiteral("すべて");
    const QString quick = QStringLiteral("顧客クイック");
    // Null reads as on here, the opposite of the switches above; a missing field keeps the current
    // value.
    if (rs.hasField(quick))
        s.CustomerQuick = isNull(rs.value(quick)) ? true : rs.value(quick).toBool();
    const QString productClass = QStringLiteral("商品区分");
    if (rs.hasField(productClass))
        s.AutoEntryProductClass =
            isNull(rs.value(productClass)) ? false : rs.value(productClass).toBool();
}

}  // namespace rivo::core
