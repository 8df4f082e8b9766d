// The calendar's customer block (lists, choosing and emptying the customer, lookups, postal
// code) and the wiring of the screen's buttons, keys and boxes.
#include <QCheckBox>
#include <QPlainTextEdit>

#include "calendar/calendarcustomers.h"
#include "calendar/calendarworktable.h"
#include "calendar/ui/calinput.h"
#include "calendar/ui/daymarkpanel.h"
#include "core/codelists/readcodelist.h"
#include "core/context.h"
#include "core/ui/dialoghelpers.h"
#include "lookup/common/lookups.h"
#include "lookup/common/ui/customerblocklookups.h"
#include "masters/customernames.h"
#include "masters/ui/productdetailpanel.h"
#include "platform/grid/datagrid.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/datebox.h"
#include "platform/widgets/keypreview.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/tabcontrol.h"
#include "platform/widgets/textbox.h"

namespace rivo::calendar {

namespace {

constexpr int kNameLimit = 50;  // bytes of a customer name

}  // namespace

void CalInput::wireEvents() {
    connect(m_ui.cmdMonBef, &QToolButton::clicked, this, &CalInput::cmdMonBef_Click);
    connect(m_ui.cmdMonNext, &QToolButton::clicked, this, &CalInput::cmdMonNext_Click);
    connect(m_ui.cmdカラム表示, &QToolButton::clicked, this, &CalInput::cmdカラム表示_Click);
    connect(m_ui.cmd数量クリア, &QToolButton::clicked, this, &CalInput::cmd数量クリア_Click);
    connect(m_ui.cmd顧客参照, &QToolButton::clicked, this, &CalInput::cmd顧客参照_Click);
    connect(m_ui.cmd請求先参照, &QToolButton::clicked, this, &CalInput::cmd請求先参照_Click);
    connect(m_ui.customer.cmd郵便, &QToolButton::clicked, this, &CalInput::cmd郵便_Click);
    connect(m_ui.cmd商品, &QToolButton::clicked, this, &CalInput::cmd商品_Click);
    connect(m_ui.cmd元帳, &QToolButton::clicked, this, &CalInput::cmd元帳_Click);
    connect(m_ui.cmdクリア, &QToolButton::clicked, this, &CalInput::cmdクリア_Click);
    connect(m_ui.cmd行削除, &QToolButton::clicked, this, &CalInput::DeleteLine);
    connect(m_ui.cmd行挿入, &QToolButton::clicked, this, &CalInput::InsertLine);
    connect(m_ui.cmd商品詳細, &QToolButton::clicked, this, &CalInput::cmd商品詳細_Click);
    connect(m_ui.Cn商品詳細->cmd詳細登録, &QToolButton::clicked, this,
            &CalInput::cmd詳細登録_Click);
    connect(m_ui.Cn商品詳細->cmd詳細閉じる, &QToolButton::clicked, this,
            &CalInput::cmd詳細閉じる_Click);
    connect(m_ui.Cn商品詳細->cmd詳細クリア, &QToolButton::clicked, this, &CalInput::Clear商品詳細);
    connect(m_ui.cmdメニュー, &QToolButton::clicked, this, &CalInput::goToMenu);
    connect(m_ui.cmd戻る, &QToolButton::clicked, this, &CalInput::goBack);
    connect(m_ui.cmd閉じる, &QToolButton::clicked, this, &CalInput::closeScreen);
    connect(m_ui.cmdHint, &QToolButton::clicked, this, [this] { showHint(); });

    connect(m_ui.txt開始, &widgets::DateBox::left, this, &CalInput::startLeft);
    connect(m_ui.customer.txt締日, &widgets::NumberBox::left, this, &CalInput::closingDayLeft);
    connect(m_ui.customer.cmbグループ名, &widgets::ComboBox::left, this, &CalInput::groupLeft);
    connect(m_ui.customer.cmb顧客名, &widgets::ComboBox::left, this, &CalInput::chooseCustomer);
    connect(m_ui.customer.txt郵便番号, &widgets::TextBox::left, this, &CalInput::postalCodeLeft);
    for (widgets::ComboBox* tax :
         {m_ui.customer.cmb税区分, m_ui.customer.cmb税端数, m_ui.customer.cmb税処理})
        connect(tax, &widgets::ComboBox::left, this, &CalInput::Calcカレンダ明細);

    connect(m_ui.Grid明細, &grid::DataGrid::afterColUpdate, this, &CalInput::cellEdited);
    connect(m_ui.Grid明細, &grid::DataGrid::dropDownPicked, this, &CalInput::productPicked);
    connect(m_ui.Grid明細, &grid::DataGrid::focusOut, this,
            [this] { m_ui.Grid明細->commitEdit(); });

    const std::pair<int, widgets::PictureButton*> keys[] = {
        {Qt::Key_F1, m_ui.cmdメニュー}, {Qt::Key_F3, m_ui.cmd商品},
        {Qt::Key_F4, m_ui.cmd顧客参照}, {Qt::Key_F5, m_ui.cmd登録},
        {Qt::Key_F6, m_ui.cmd削除},     {Qt::Key_F7, m_ui.cmd元帳},
        {Qt::Key_F9, m_ui.cmdクリア},   {Qt::Key_F11, m_ui.cmd行削除},
        {Qt::Key_F12, m_ui.cmd行挿入},
    };
    for (const auto& [key, target] : keys) this->keys()->map(key, [target] { target->click(); });
    this->keys()->map(Qt::Key_Escape, [this] { escapePressed(); });

    connect(m_ui.cmdマーク設定, &QToolButton::clicked, this, &CalInput::cmdマーク設定_Click);
    connect(m_ui.Cn日付マーク->cmdマーク実行, &QToolButton::clicked, this,
            &CalInput::cmdマーク実行_Click);
    connect(m_ui.Cn日付マーク->cmdマーク設定閉じる, &QToolButton::clicked, this,
            &CalInput::cmdマーク設定閉じる_Click);
    connect(m_ui.Grid明細, &grid::DataGrid::beforeColUpdate, this,
            [this](int col, const QVariant&, QVariant& value, bool& cancel) {
                beforeDayUpdate(col, value, cancel);
            });
    connect(m_ui.Grid明細, &grid::DataGrid::doubleClicked, this, &CalInput::cellDoubleClicked);
    connect(m_ui.Grid明細, &grid::DataGrid::keyDown, this,
            [this](int& key, Qt::KeyboardModifiers) { gridKeyDown(key); });
    connect(m_ui.Grid明細, &grid::DataGrid::focusIn, this, &CalInput::gridFocusIn);
    connect(m_ui.Grid明細, &grid::DataGrid::rowColChange, this, &CalInput::followIme);
    wireCustomerKeys();
}

void CalInput::wireCustomerKeys() {
    // Enter or Right moves on through the block, Left back; leaving a box runs its own step
    // (leaving the customer box loads the customer).
    const auto isEnter = [](int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; };
    const auto moves = [this, isEnter](widgets::ComboBox* box, QWidget* next, QWidget* back) {
        connect(box, &widgets::ComboBox::keyDown, this, [=, this](int key) {
            // Enter on an empty box with a list takes the list's first entry.
            if (isEnter(key) && (box == m_ui.customer.cmb担当 || box == m_ui.customer.cmb敬称) &&
                box->text().isEmpty() && box->count() > 0)
                box->setText(box->itemText(0));
            if (isEnter(key) || key == Qt::Key_Right)
                next->setFocus();
            else if (key == Qt::Key_Left && back)
                back->setFocus();
        });
    };
    moves(m_ui.customer.cmb担当, m_ui.customer.cmb顧客名, m_ui.txt日付);
    moves(m_ui.customer.cmbグループ名, m_ui.customer.cmb顧客名, m_ui.customer.cmb担当);
    moves(m_ui.customer.cmb顧客名, m_ui.customer.txtふりがな, nullptr);
    moves(m_ui.customer.cmb敬称, m_ui.customer.txt郵便番号, m_ui.customer.txtふりがな);
}

void CalInput::fillCode(widgets::ComboBox* combo, const QString& kind) {
    combo->setItems(core::ReadCodeList(m_ctx.DataDb, kind));
}

void CalInput::readCodeLists() {
    fillCode(m_ui.customer.cmbグループ名, QStringLiteral("グループ名"));
    AddCmd顧客名();
    fillCode(m_ui.customer.cmb顧客区分, QStringLiteral("顧客区分"));
    fillCode(m_ui.customer.cmb敬称, QStringLiteral("敬称"));
    fillCode(m_ui.customer.cmb担当, QStringLiteral("担当"));
    fillCode(m_ui.cmb但書, QStringLiteral("但書"));
}

void CalInput::AddCmd顧客名() {
    if (const auto names =
            masters::QuickCustomerNames(m_ctx, masters::QuickCustomers::WithoutGroup))
        m_ui.customer.cmb顧客名->setItems(*names);
}

void CalInput::Readグループ顧客名() {
    const QString group = m_ui.customer.cmbグループ名->text();
    if (group.isEmpty()) return;
    m_ui.customer.cmb顧客名->setItems(masters::GroupCustomerNames(m_ctx, group));
}

void CalInput::groupLeft() {
    if (m_listedGroup == m_ui.customer.cmbグループ名->text()) return;
    m_listedGroup = m_ui.customer.cmbグループ名->text();
    Readグループ顧客名();
}

void CalInput::Clear個人情報_売上伝票() {
    core::clearCustomer(m_ui.customer, m_ctx.settings, core::GroupBox::Typed);
    // Emptying the customer here also empties the receipt it would have printed.
    m_ui.Dt領収証日付->clearValue();
    m_ui.num領収証金額->clearValue();
    m_ui.num領収書番号MAX->clearValue();
}

void CalInput::chooseCustomer() {
    if (!core::CheckTextLength(m_ui.customer.cmb顧客名, kNameLimit)) return;
    const QString name = m_ui.customer.cmb顧客名->text();
    if (name.isEmpty()) {
        Clear個人情報_売上伝票();
        return;
    }
    const QDate reference = m_ui.txt日付->value().value_or(m_ctx.today());
    if (FindCalendarCustomer(m_ctx, name, m_ui.customer.cmbグループ名->text())) {
        core::showCustomer(m_ui.customer, m_ctx.CurrentCustomer, core::GroupBox::Typed);
        SetDays(closingDay(), reference);
        // The customer's tax choices decide the totals shown, as choosing them by hand does.
        Calcカレンダ明細();
    } else {
        m_ui.num指定数量->setValue(std::int64_t(1));
        if (closingDay() && !m_ui.txt日付->isEmpty()) SetDays(closingDay(), reference);
    }
}

void CalInput::cmd顧客参照_Click() { lookup::LookUpBlockCustomer(m_ctx, m_lookups, m_ui.customer); }

void CalInput::cmd請求先参照_Click() {
    lookup::LookUpBlockBillingTarget(m_ctx, m_lookups, m_ui.customer);
}

void CalInput::cmd郵便_Click() { lookup::PickBlockPostalAddress(m_ctx, m_lookups, m_ui.customer); }

void CalInput::postalCodeLeft() { lookup::FillBlockAddressFromPostalCode(m_ctx, m_ui.customer); }

}  // namespace rivo::calendar
