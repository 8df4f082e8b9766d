#pragma once

#include <array>
#include <optional>

#include "core/customerblock.h"

class QCheckBox;
class QWidget;

namespace rivo::widgets {
class ComboBox;
class DateBox;
class NumberBox;
class PictureButton;
class TabControl;
class TextBox;
}  // namespace rivo::widgets

namespace rivo::core {

struct CompanySettings;
struct CustomerInfo;

// The customer block of the sales slip and the calendar: the tab control with its three pages
// ("顧客情報1", "顧客情報2", "顧客情報3・備考") and the first page, whose address and payment boxes
// both screens lay out alike. Each screen places the other boxes itself and sets their members,
// so that the functions below show, read and clear the whole block.
struct CustomerTabs {
    // Rows of the pages, in page coordinates; the left of the first row stays free for the
    // customer name row laid over the tabs.
    static constexpr int r1 = 105, r2 = 600, r3 = 1080, r4 = 1560;

    widgets::TabControl* SSTab1 = nullptr;
    std::array<QWidget*, 3> pages{};
    widgets::ComboBox* cmbグループ名 = nullptr;
    widgets::TextBox* txtふりがな = nullptr;
    widgets::TextBox* txt郵便番号 = nullptr;
    widgets::TextBox* txt住所1 = nullptr;
    widgets::PictureButton* cmd郵便 = nullptr;
    widgets::TextBox* txt住所2 = nullptr;
    widgets::DateBox* txt入金日付 = nullptr;
    widgets::NumberBox* txt入金 = nullptr;
    widgets::PictureButton* cmd入金 = nullptr;

    // Placed by each screen.
    widgets::ComboBox* cmb顧客名 = nullptr;
    widgets::ComboBox* cmb敬称 = nullptr;
    widgets::ComboBox* cmb担当 = nullptr;
    widgets::TextBox* txt印刷名称 = nullptr;
    widgets::TextBox* txt電話番号 = nullptr;
    widgets::TextBox* txtFAX = nullptr;
    widgets::TextBox* txtMail = nullptr;
    QCheckBox* Chk顧客クイック = nullptr;
    widgets::ComboBox* cmb顧客区分 = nullptr;
    widgets::NumberBox* txt締日 = nullptr;
    widgets::TextBox* txt請求先 = nullptr;
    widgets::TextBox* txt請求先グループ名 = nullptr;
    widgets::ComboBox* cmb税区分 = nullptr;
    widgets::ComboBox* cmb税端数 = nullptr;
    widgets::ComboBox* cmb税処理 = nullptr;

    // The texts the block showed when it was last filled from the master or from a stored slip
    // (the screen sets the latter with the slip); none once emptied. Registration sends to the
    // master only the boxes the operator changed since.
    mutable std::optional<CustomerBlock> asFilled;
};

// How the group box stands to the customer the block shows.
enum class GroupBox {
    // The sales slip finds a customer by name in any group: the group shown is the customer's,
    // filled with it and emptied with it.
    FollowsCustomer,
    // The calendar finds a customer only under the group typed: the group stays the operator's.
    Typed,
};

// Builds the tab control and the first page's boxes into `tabs`.
void buildCustomerTabs(CustomerTabs& tabs, QWidget* panel);

// Where a screen puts a box that the two screens place apart: its page (1 or 2), its caption
// with the caption's left and width, and the box's left, row and width, in page twips.
struct PagePlace {
    int page;
    const char16_t* caption;
    int captionLeft, captionWidth, left, top, width;
};

// The boxes of the second and third pages that stand in different places on the two screens.
struct CustomerPagePlaces {
    PagePlace 請求先;
    PagePlace 請求先グループ名;
    PagePlace Mail;
};

// Builds the boxes of the second and third pages into `tabs` (after buildCustomerTabs), with
// the one set of limits and fonts both screens share; `places` says where the boxes go that
// each screen places its own way.
void buildCustomerPages(CustomerTabs& tabs, const CustomerPagePlaces& places);

// The billing-target lookup button, at the right of the second page's first row.
widgets::PictureButton* buildBillingTargetButton(const CustomerTabs& tabs);

// Fills the block from a customer found, as the texts it was filled with; a closing day of 0
// shows as an empty box.
void showCustomer(const CustomerTabs& tabs, const CustomerInfo& customer, GroupBox group);

// Empties the block (nothing filled it) with the staff and the payment amount, and refills the tax
// lists with the company's defaults; the other lists keep their entries.
void clearCustomer(const CustomerTabs& tabs, const CompanySettings& settings, GroupBox group);

// The block's texts, and putting texts read back from a stored slip into the boxes.
CustomerBlock readCustomer(const CustomerTabs& tabs);
void showCustomerBlock(const CustomerTabs& tabs, const CustomerBlock& block);

}  // namespace rivo::core
