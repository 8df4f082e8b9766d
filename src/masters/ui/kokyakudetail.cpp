// The customer detail panel, its pattern tab and the product detail panel of the customer
// screen: what their buttons and boxes do.
#include <QCheckBox>

#include "core/context.h"
#include "core/customerinfo.h"
#include "core/messages/showmsg.h"
#include "core/postal/postalcode.h"
#include "core/ui/dialoghelpers.h"
#include "core/ui/entrywatch.h"
#include "lookup/common/lookups.h"
#include "masters/customerlist.h"
#include "masters/customerrecord.h"
#include "masters/productdetail.h"
#include "masters/ui/customerdetailpanel.h"
#include "masters/ui/kokyaku.h"
#include "masters/ui/patterntab.h"
#include "masters/ui/productdetailpanel.h"
#include "platform/grid/datagrid.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/frame3d.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/textbox.h"

namespace rivo::masters {

namespace {
QString s(const char16_t* text) { return QString::fromUtf16(text); }
}  // namespace

// Dereferences both panels and the pattern tab, so buildLayout must have created them first.
// Leaving the name box acts as the read command, which is why other methods here move focus to
// trigger a read.
void Kokyaku::wireDetail() {
    CustomerDetailPanel* p = Cn顧客詳細;
    connect(p->txt顧客名, &widgets::TextBox::left, this, &Kokyaku::Read顧客詳細);
    connect(p->cmb敬称, &widgets::ComboBox::left, this, &Kokyaku::honorificLeft);
    connect(p->txt郵便番号, &widgets::TextBox::left, this, &Kokyaku::postalCodeLeft);
    // A closing day outside 1 to 31 is no closing day.
    connect(p->txt締日, &widgets::TextBox::left, this,
            [p] { p->txt締日->setText(ClosingDayText(p->txt締日->text())); });
    // The handlers in this table are Kokyaku methods without parameters, so one loop can connect
    // them; Qt drops the checked argument of clicked.
    const std::pair<widgets::PictureButton*, void (Kokyaku::*)()> clicks[] = {
        {p->cmd登録, &Kokyaku::cmd登録_Click},
        {p->cmd顧客詳細クリア, &Kokyaku::cmd顧客詳細クリア_Click},
        {p->cmd詳細閉じる, &Kokyaku::cmd詳細閉じる_Click},
        {p->cmd請求先, &Kokyaku::cmd請求先_Click},
        {p->cmd郵便番号, &Kokyaku::cmd郵便番号_Click},
        {p->pattern->cmd商品, &Kokyaku::cmd商品_Click},
        {p->pattern->cmdパターン登録, &Kokyaku::Entry配達パターン},
        {p->pattern->cmdパターン削除, &Kokyaku::Delete配達パターン},
        {p->pattern->cmdパターンクリア, &Kokyaku::Clear配達パターン},
        {Cn商品詳細->cmd詳細登録, &Kokyaku::Entry商品詳細in顧客情報},
    };
    for (const auto& [button, handler] : clicks)
        connect(button, &QToolButton::clicked, this, handler);
    // Qt emits activated only when the operator picks an item. Refilling the combo or setting its
    // text from code therefore reads no pattern.
    connect(p->pattern->cmb品名, &QComboBox::activated, this, &Kokyaku::Read配達パターン);
    connect(p->pattern->cmd商品詳細, &QToolButton::clicked, this, [this] {
        Cn商品詳細->show();
        Cn商品詳細->raise();
    });
    connect(Cn商品詳細->cmd詳細閉じる, &QToolButton::clicked, Cn商品詳細, &QWidget::hide);
    connect(Cn商品詳細->cmd詳細クリア, &QToolButton::clicked, this, [this] {
        Cn商品詳細->clearBoxes();
        m_productEntries->reset();
    });
}

// The panel is cleared before the read, so nothing of the customer shown before survives under the
// new name. Clearing with false keeps name, group and class, and the record then taken from the
// panel carries them into the read.
void Kokyaku::Read顧客詳細() {
    CustomerDetailPanel* p = Cn顧客詳細;
    if (p->txt顧客名->text().isEmpty()) return;
    顧客詳細クリア(false);
    CustomerRecord r = p->record();
    // The qualifier is needed: inside the class the bare name finds the method itself, which hides
    // the namespace function of the same name.
    if (!masters::Read顧客詳細(m_ctx, r)) return;  // a new customer: the name typed stays an entry
    p->showRecord(r);
    m_customerEntries->reset();
}

// With all set, name and group are emptied first, so the record kept below carries them empty.
// Without it they pass through the clearing, as Read顧客詳細 needs for its key.
void Kokyaku::顧客詳細クリア(bool all) {
    CustomerDetailPanel* p = Cn顧客詳細;
    if (all) {
        p->txt顧客名->clear();
        p->cmbグループ名->setEditText(QString());
        SetComb顧客();
    }
    const CustomerRecord kept = p->record();
    p->cmb税区分->setItems(core::TaxModes());
    p->cmb税端数->setItems(core::TaxRoundings());
    p->cmb税処理->setItems(core::TaxTimings());
    p->cmb支払月->setItems(PaymentMonths());
    p->showRecord(ClearedCustomer(m_ctx, kept.名称, kept.グループ名, kept.顧客区分));
    // Comes after showRecord because it reads name and group from the panel to find the products
    // to offer.
    Clear配達パターン();
    // After a partial clear the typed name is still an unsaved entry, so the watch is left alone.
    if (all) m_customerEntries->reset();
}

void Kokyaku::cmd登録_Click() {
    const int row = Grid顧客一覧->row();
    Entry顧客詳細();
    // The list may be shorter by now, so the row is put back only if it still exists. Rows count
    // from 0: row 4 of a list of 4 fails the test 4 < 4.
    if (row >= 0 && row < Grid顧客一覧->rowCount()) Grid顧客一覧->setRow(row);
}

void Kokyaku::Entry顧客詳細() {
    CustomerDetailPanel* p = Cn顧客詳細;
    // An untouched tab passes no pattern at all, which differs from passing an empty one. It has
    // to be asked before the clearing below, which resets the touched flag.
    const auto pattern =
        p->pattern->touched() ? std::optional(p->pattern->pattern()) : std::nullopt;
    // On an outcome other than Stored the panel keeps its contents, so the operator can correct
    // them and save again.
    if (masters::Entry顧客詳細(m_ctx, p->record(), pattern) != CustomerSaveOutcome::Stored) return;
    顧客詳細クリア(true);
    // The list behind the panel is read again when the panel closes; its count of stored
    // customers is true at once.
    showCount(Grid顧客一覧->rowCount());
}

void Kokyaku::cmd顧客詳細クリア_Click() {
    Forminit();
    顧客詳細クリア(true);
    Cn顧客詳細->txt顧客名->setFocus();
}

void Kokyaku::cmd詳細_Click() {
    Cn印刷選択->hide();
    CustomerDetailPanel* p = Cn顧客詳細;
    p->show();
    p->raise();
    grid::DataGrid* g = Grid顧客一覧;
    // Columns 1 and 2 are name and group as buildLayout orders them. Without a named row the panel
    // keeps what it held.
    if (g->row() >= 0 && !g->text(g->row(), 1).isEmpty()) {
        p->cmbグループ名->setText(g->text(g->row(), 2));
        p->txt顧客名->setText(g->text(g->row(), 1));
    }
    setListButtons(false);
    // Leaving the name box reads the customer named in the panel.
    p->txt顧客名->setFocus();
    // Moving on at once makes the name box lose focus, which runs Read顧客詳細. Group and name must be
    // in their boxes before this.
    p->cmb敬称->setFocus();
    Clear配達パターン();
}

void Kokyaku::cmd詳細閉じる_Click() {
    Cn顧客詳細->hide();
    setListButtons(true);
    Read顧客一覧();
    Grid顧客一覧->setFocus();
}

void Kokyaku::Delete顧客削除() {
    // The ticks are looked up through the context, not the grid, so a tick still being edited has
    // to be committed first.
    Grid顧客一覧->commitEdit();
    if (!m_listRows.mayUse(m_ctx, core::RowsRead::Step::Delete)) return;
    if (Grid顧客一覧->rowCount() == 0) return;
    const int first = FirstTickedRow(m_ctx);
    if (first < 0) return;
    Grid顧客一覧->setRow(first);
    // The step tells how it went; the list shows the stored customers whatever it was.
    (void)masters::Delete顧客削除(m_ctx);
    Read顧客一覧();
}

void Kokyaku::honorificLeft() {
    CustomerDetailPanel* p = Cn顧客詳細;
    if (!core::CheckTextLength(p->cmb敬称, 40)) return;
    const QString honorific = p->cmb敬称->text();
    // Group and class are remembered with the honorific because SetComb顧客 refills the choices; the
    // three texts are put back afterwards.
    const QString group = p->cmbグループ名->text();
    const QString cls = p->cmb顧客区分->text();
    if (!AutoEntryHonorific(m_ctx, honorific)) return;
    SetComb顧客();
    p->cmb敬称->setText(honorific);
    p->cmbグループ名->setText(group);
    p->cmb顧客区分->setText(cls);
}

void Kokyaku::postalCodeLeft() {
    CustomerDetailPanel* p = Cn顧客詳細;
    // An address already present is left alone: the lookup fills 住所1 only while it is empty, so
    // changing the code later does not replace it.
    if (p->txt郵便番号->text().isEmpty() || !p->txt住所1->text().isEmpty()) return;
    p->txt住所1->setText(core::LookupAddress(m_ctx, p->txt郵便番号->text()));
}

void Kokyaku::cmd顧客参照_Click() {
    const lookup::CustomerChoice chosen = m_lookups.lookupCustomer(m_ctx);
    if (chosen.name.isEmpty()) return;
    // A customer without group matches the first row of its name.
    SetFocusTargetLine顧客リスト(chosen.name,
                                 chosen.group.isEmpty() ? QVariant() : QVariant(chosen.group));
    if (Cn顧客詳細->isVisible()) {
        // With the panel open, focus passes through the name box so that leaving it reads the
        // customer, as in cmd詳細_Click.
        Cn顧客詳細->txt顧客名->setFocus();
        Cn顧客詳細->cmb敬称->setFocus();
    } else {
        Grid顧客一覧->setFocus();
    }
}

void Kokyaku::cmd請求先_Click() {
    const lookup::CustomerChoice chosen = m_lookups.lookupCustomer(m_ctx);
    if (chosen.name.isEmpty()) return;
    Cn顧客詳細->txt請求先->setText(chosen.name);
    // The group is written even when empty, so that name and group stay a pair from one customer.
    Cn顧客詳細->txt請求先グループ名->setText(chosen.group);
}

void Kokyaku::cmd郵便番号_Click() {
    CustomerDetailPanel* p = Cn顧客詳細;
    if (!core::PostalDictionaryFound(m_ctx)) return;
    const lookup::PostalEntry chosen = m_lookups.pickPostalAddress(m_ctx);
    if (chosen.code.isEmpty()) {
        p->txt郵便番号->setFocus();
        return;
    }
    p->txt郵便番号->setText(chosen.code);
    p->txt住所1->setText(chosen.address);
    p->txt住所1->setFocus();
}

void Kokyaku::Clear配達パターン() {
    PatternTab* tab = Cn顧客詳細->pattern;
    tab->cmb品名->setEditText(QString());
    tab->resetControls();
    const QString name = Cn顧客詳細->txt顧客名->text();
    if (name.isEmpty()) return;
    tab->cmb品名->setItems(PatternProducts(m_ctx, name, Cn顧客詳細->cmbグループ名->text()));
    // Qt selects the first item when an empty combo is filled. Index -1 undoes that, so no product
    // looks chosen before the operator picks one.
    tab->cmb品名->setCurrentIndex(-1);
    tab->cmb品名->setEditText(QString());
}

void Kokyaku::Read配達パターン() {
    PatternTab* tab = Cn顧客詳細->pattern;
    const auto stored = masters::Read配達パターン(
        m_ctx,
        {Cn顧客詳細->txt顧客名->text(), Cn顧客詳細->cmbグループ名->text(), tab->cmb品名->text()});
    // A product without a stored pattern shows the default one. Showing either clears the touched
    // flag, so merely looking at a pattern does not send it along with the next customer save.
    tab->showPattern(stored.value_or(DeliveryPattern{}));
}

void Kokyaku::Entry配達パターン() {
    PatternTab* tab = Cn顧客詳細->pattern;
    const QString name = Cn顧客詳細->txt顧客名->text();
    const QString product = tab->cmb品名->text();
    if (name.isEmpty()) {
        core::ShowMsg(m_ctx, s(u"その他"), s(u"メッセージ"), s(u"顧客名を記入してください。"));
        Cn顧客詳細->txt顧客名->setFocus();
        return;
    }
    if (product.isEmpty()) {
        core::ShowMsg(m_ctx, s(u"その他"), s(u"メッセージ"), s(u"品名を記入してください。"));
        tab->cmb品名->setFocus();
        return;
    }
    if (!core::ShowMsg(m_ctx, s(u"登録"), s(u"メッセージ確認"),
                       product + s(u"を注文パターンに登録します。")))
        return;
    if (!masters::Entry配達パターン(m_ctx, {name, Cn顧客詳細->cmbグループ名->text(), product},
                                    tab->pattern()))
        core::ShowRegisterFailed(m_ctx);
}

void Kokyaku::Delete配達パターン() {
    PatternTab* tab = Cn顧客詳細->pattern;
    const QString name = Cn顧客詳細->txt顧客名->text();
    const QString product = tab->cmb品名->text();
    if (name.isEmpty() || product.isEmpty()) return;
    if (!core::ShowMsg(m_ctx, s(u"削除"), s(u"メッセージ確認"),
                       product + s(u"を注文パターンから削除します。")))
        return;
    if (!masters::Delete配達パターン(m_ctx, {name, Cn顧客詳細->cmbグループ名->text(), product}))
        core::ShowDeleteFailed(m_ctx);
    // Fetches the product list anew, so a deleted product drops out of it. This also runs after a
    // failed deletion.
    Clear配達パターン();
}

void Kokyaku::cmd商品_Click() {
    const lookup::ProductChoice chosen = m_lookups.lookupProduct(m_ctx);
    if (!chosen.商品名.isEmpty()) {
        Cn顧客詳細->pattern->cmb品名->setEditText(chosen.商品名);
        // The panel shows the product as the master holds it; an unknown one changes only
        // the name.
        ProductDetail d = Cn商品詳細->detail();
        d.名称 = chosen.商品名;
        if (const auto stored = Read商品詳細(m_ctx, chosen.商品名)) d = *stored;
        Cn商品詳細->showDetail(d);
    }
    // Setting the combo's text from code does not emit activated, so the pattern is read here
    // explicitly. A cancelled choice also reads again, for the product still in the box.
    Read配達パターン();
}

void Kokyaku::Entry商品詳細in顧客情報() {
    if (!masters::Entry商品詳細(m_ctx, Cn商品詳細->detail())) {
        core::ShowRegisterFailed(m_ctx);
        return;
    }
    // Reached only after a successful save; a failed one leaves the typed entries marked as
    // unsaved.
    m_productEntries->reset();
}

}  // namespace rivo::masters
