#pragma once

#include <QWidget>

class QPlainTextEdit;

namespace rivo::core {
class AppShell;
}
namespace rivo::lookup {
class Lookups;
}
namespace rivo::widgets {
class ComboBox;
class DateBox;
class NumberBox;
class PictureButton;
class TextBox;
}  // namespace rivo::widgets

namespace rivo::analysis {

inline constexpr char16_t kFrm領収書Name[] = u"Frm領収書";

// The receipt screen Frm領収書: makes out one receipt on the pre-printed receipt form and proposes
// its number; keeps the amount marks of the last use.
class FrmReceipt : public QWidget {
    Q_OBJECT
public:
    FrmReceipt(core::AppShell& shell, lookup::Lookups& lookups);

    void Forminit();
    void Clear領収証();
    void AddCmd顧客名();
    void Read但書();
    // index 0 prints, 1 previews.
    void cmd印刷_Click(int index);
    void cmd顧客参照_Click();
    void cmd閉じる_Click();

    widgets::NumberBox *num領収書番号MAX = nullptr, *num金額 = nullptr;
    widgets::DateBox* Dt領収書日付 = nullptr;
    widgets::ComboBox *cmb顧客名 = nullptr, *cmb領収証記号前 = nullptr, *cmb領収証記号後 = nullptr,
                      *cmb但書 = nullptr;
    widgets::TextBox *txt自社名 = nullptr, *txt自社名2 = nullptr;
    QPlainTextEdit* txt自社情報 = nullptr;
    widgets::PictureButton *cmd閉じる = nullptr, *cmd印刷0 = nullptr, *cmd印刷1 = nullptr,
                           *cmd顧客参照 = nullptr, *cmdクリア = nullptr;

private:
    void buildLayout();

    core::AppShell& m_shell;
    lookup::Lookups& m_lookups;
};

}  // namespace rivo::analysis
