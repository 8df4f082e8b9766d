#pragma once

#include <QHash>

#include "masters/customerrecord.h"
#include "platform/widgets/frame3d.h"

class QCheckBox;

namespace rivo::widgets {
class ComboBox;
class PictureButton;
class TabControl;
class TextBox;
}  // namespace rivo::widgets

namespace rivo::masters {

class PatternTab;

// The customer detail panel "顧客詳細": one customer on three tabs (address, billing and
// tax, delivery pattern) under its name, honorific and group. It moves the focus between its
// boxes by Enter and the arrows; the screen decides what its buttons do.
class CustomerDetailPanel : public widgets::Frame3D {
    Q_OBJECT
public:
    explicit CustomerDetailPanel(QWidget* parent);

    CustomerRecord record() const;
    void showRecord(const CustomerRecord& record);

    widgets::TextBox* txt顧客名 = nullptr;
    widgets::ComboBox* cmb敬称 = nullptr;
    widgets::ComboBox* cmbグループ名 = nullptr;
    widgets::TabControl* SSTab1 = nullptr;
    widgets::ComboBox* cmb顧客区分 = nullptr;
    widgets::TextBox* txtふりがな = nullptr;
    widgets::TextBox* txt郵便番号 = nullptr;
    widgets::PictureButton* cmd郵便番号 = nullptr;
    widgets::TextBox* txt住所1 = nullptr;
    widgets::TextBox* txt住所2 = nullptr;
    widgets::TextBox* txt電話番号 = nullptr;
    widgets::TextBox* txtFAX = nullptr;
    widgets::TextBox* txt印刷名称 = nullptr;
    QCheckBox* Chkクイック = nullptr;
    widgets::ComboBox* cmb税区分 = nullptr;
    widgets::ComboBox* cmb税端数 = nullptr;
    widgets::ComboBox* cmb税処理 = nullptr;
    widgets::TextBox* txt締日 = nullptr;
    widgets::ComboBox* cmb支払月 = nullptr;
    widgets::TextBox* txt支払日 = nullptr;
    widgets::TextBox* txt請求先 = nullptr;
    widgets::PictureButton* cmd請求先 = nullptr;
    widgets::TextBox* txt請求先グループ名 = nullptr;
    widgets::TextBox* txtMail = nullptr;
    widgets::TextBox* txt備考 = nullptr;
    PatternTab* pattern = nullptr;
    widgets::PictureButton* cmd登録 = nullptr;
    widgets::PictureButton* cmd顧客詳細クリア = nullptr;
    widgets::PictureButton* cmd詳細閉じる = nullptr;

protected:
    [[nodiscard]] bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildFirstTab(QWidget* page);
    void buildSecondTab(QWidget* page);
    void mapMoves();

    struct Move {
        QWidget* next = nullptr;
        QWidget* previous = nullptr;
        bool swallowDelete = false;
    };
    QHash<QObject*, Move> m_moves;
};

}  // namespace rivo::masters
