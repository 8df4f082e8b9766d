#pragma once

#include <QDialog>

class QPushButton;

namespace rivo::grid {
class ArraySource;
class DataGrid;
}  // namespace rivo::grid

namespace rivo::widgets {
class BusyPanel;
class ButtonArray;
class ComboBox;
class NumberBox;
class PictureButton;
class TextBox;
}  // namespace rivo::widgets

namespace rivo::lookup {

// "商品検索": the modal product lookup dialog. Lists products by the first kana of their
// reading or by part of their name, optionally of one class, and lets the operator pick one
// (single mode) or mark several; the result goes into the shared lookup state.
class FrmSyohinVokal : public QDialog {
    Q_OBJECT
public:
    explicit FrmSyohinVokal(QWidget* parent = nullptr);
    ~FrmSyohinVokal() override;

    void FormInit();
    void Clear商品検索();
    void InitGrid();
    void ReadData商品参照();
    void ReadSansyo(const QString& caption);
    void Read商品区分();

private:
    void build();
    void fillList(const QList<QVariantList>& rows, const QString& sql);
    [[nodiscard]] bool singleMode() const;
    void takeCurrentRow();
    void select();
    void onGridDoubleClick();

    widgets::ButtonArray* cmd50;
    widgets::NumberBox* num商品数;
    widgets::PictureButton* cmd顧客参照;
    widgets::PictureButton* cmdクリア;
    widgets::PictureButton* cmd選択;
    widgets::PictureButton* cmd閉じる;
    widgets::ComboBox* cmb商品区分;
    widgets::TextBox* txt商品名;
    grid::DataGrid* TDBGrid;
    grid::ArraySource* m_rows = nullptr;
    widgets::BusyPanel* Msg検索中;
};

}  // namespace rivo::lookup
