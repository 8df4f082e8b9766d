#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace rivo::core {

class Context;

// The company settings: one value per setting of the settings row, which screens read
// instead of the row while they work. Filled by LoadJisyaInfo.
struct CompanySettings {
    QString CompanyName;
    QString CompanyName2;
    QString CompanyPostalCode;
    QString CompanyAddress;
    QString CompanyPhone;
    QString CompanyFax;
    QString CompanyBank1;
    QString CompanyBank2;
    QString CompanyBank3;
    QString TaxModeSetting;
    QString TaxRoundingSetting;
    QString TaxTimingSetting;
    double TaxRateSetting = 0;
    std::optional<QDate> TaxStartDateSetting;
    double TaxRate2Setting = 0;
    bool AutoEntryHonorific = false;
    bool AutoEntryCustomerClass = false;
    bool AutoEntryGroup = false;
    bool AutoEntryStaff = false;
    bool ShowZeroQtyPrice = false;
    bool AutoEntryCustomer = false;
    bool AutoEntryRemark = false;
    bool AutoEntryProduct = false;
    bool AutoEntryPaymentKindSetting = false;
    bool AutoEntryUnit = false;
    bool ShowTaxEquivalent = false;
    QString EraDisplaySetting;
    QString ProductListSetting;
    bool CustomerQuick = false;
    bool AutoEntryProductClass = false;
    QString SlipPaperSetting;
    QString ListPaperSetting;
    QString InvoicePaperSetting;
    QString DecimalUseSetting;
    QString LineRoundingSetting;
    // The supplier's web page that the menu's logo and the about box's banner open; empty
    // (the default) leaves the click without effect.
    QString SupportPageAddress;
};

// Reads the first settings row into ctx.settings. An empty table changes nothing; a row
// that cannot be read turns the registration and display switches on.
void LoadJisyaInfo(Context& ctx);

}  // namespace rivo::core
