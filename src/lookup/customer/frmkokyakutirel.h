#pragma once

#include <QDialog>

namespace rivo::grid {
class DataGrid;
}

namespace rivo::widgets {
class BusyPanel;
class ButtonArray;
class PictureButton;
class TextBox;
}  // namespace rivo::widgets

namespace rivo::lookup {

// "顧客参照": the modal customer lookup dialog. Lists customers by the first kana of their
// reading or by parts of reading, telephone, name and address through the work table
// w顧客参照, and hands the picked customer's name and group to the shared lookup state.
class FrmKokyakuTirel : public QDialog {
    Q_OBJECT
public:
    explicit FrmKokyakuTirel(QWidget* parent = nullptr);
    ~FrmKokyakuTirel() override;

    void FormInit();
    void Clear顧客参照();
    void ReadSansyo(const QString& caption);
    void Exec顧客検索();

private:
    void build();
    void select();

    widgets::ButtonArray* cmd50;
    grid::DataGrid* Grid参照;
    widgets::PictureButton* cmd顧客参照;
    widgets::PictureButton* cmd選択;
    widgets::PictureButton* cmd閉じる;
    widgets::PictureButton* cmdクリア;
    widgets::TextBox* txt電話番号;
    widgets::TextBox* txtかな;
    widgets::TextBox* txt顧客名;
    widgets::TextBox* txt住所;
    widgets::BusyPanel* Msg検索中;
};

}  // namespace rivo::lookup
