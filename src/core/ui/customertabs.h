#pragma once

#include <array>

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

// The customer block of the sales slip and the calendar: the tab control with its three pages
// ("顧客情報1", "顧客情報2", "顧客情報3・備考") and the first page, whose address and payment boxes
// both screens lay out alike. Each screen fills the other two pages itself.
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
};

CustomerTabs buildCustomerTabs(QWidget* panel);

}  // namespace rivo::core
