/*
 * Runs the sales list screen: the customer, period and product boxes become a query, the query
 * fills a work table, and a grid and a row of total boxes show the result. A read can start from
 * the read button, Enter in the end date, a month step or a handover from another screen, and all
 * of these end in readList. m_rowsRead records how the table steps went and is asked before either
 * print panel opens. m_reading silences the leave handlers while a read moves the focus. The
 * settings for era, decimals and paper are applied again at each clear.
 */
#include "ledgerlist/ui/uriagelist.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <utility>

#include "core/codelists/readcodelist.h"
#include "core/context.h"
#include "core/customerinfo.h"
#include "core/datetext.h"
#include "core/stepperiod.h"
#include "core/ui/appshell.h"
#include "core/ui/navigation.h"
#include "layouts/lists/saleslisttable.h"
#include "ledgerlist/ledgercardprint.h"
#include "ledgerlist/rowrouting.h"
#include "ledgerlist/saleslistcheck.h"
#include "ledgerlist/saleslistprint.h"
#include "ledgerlist/saleslistquery.h"
#include "ledgerlist/ui/salesinvoicepanel.h"
#include "ledgerlist/ui/salesprintpanel.h"
#include "lookup/common/lookups.h"
#include "masters/customernames.h"
#include "platform/grid/datagrid.h"
#include "platform/text/datetext.h"
#include "platform/widgets/busypanel.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/datebox.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/frame3d.h"
#include "platform/widgets/keypreview.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/textbox.h"
#include "platform/widgets/twips.h"

namespace rivo::ledgerlist {

namespace {

// Grid columns read by the screen.
enum GridCol {
    // These are column positions in the grid as bound to the sales list table, so a change to the
    // table's column order must be matched here. The numbers skipped are columns this screen does
    // not address.
    c日付 = 0,
    c伝票番号 = 2,
    c数量 = 8,
    c単価 = 9,
    c金額 = 10,
    c残高 = 12,
    c伝票名 = 13,
    c入力伝票 = 14
};

}  // namespace

UriageList::UriageList(core::AppShell& shell, lookup::Lookups& lookups)
    : core::ScreenWindow(shell, QString::fromUtf16(kUriageListName), QStringLiteral("売上一覧"),
                         12210, 8310),
      m_ctx(shell.ctx),
      m_lookups(lookups) {
    // The order of these steps matters: the tables must exist before Forminit binds the grid, and
    // both print panels must exist before Forminit moves them and Clear売上一覧 refills their papers.
    m_rowsRead.note(m_ctx, layouts::EnsureSalesListTables(m_ctx.WorkDb));
    buildHeader();
    buildTotals();
    buildGrid();
    buildButtons();
    SelEnt = new SalesPrintPanel(panel(), [this] { return m_ctx.today(); });
    SelEnt->print = [this](const QString& paper, bool preview) { printChosen(paper, preview); };
    invoicePanel = new SalesInvoicePanel(*this, m_ctx);
    // Runs after print, preview and cancel alike, so the invoice panel is put away and the focus
    // returns to the customer in each case.
    SelEnt->done = [this] {
        invoicePanel->hideAll();
        cmb顧客名->setFocus();
    };
    wireEvents();
    Forminit();
    Clear売上一覧();
}

// The child widgets are deleted by the base class destructor, when this class's own members are
// already gone, so their connections to this object are cut here.
UriageList::~UriageList() {
    // Boxes losing the focus while the window is torn down must not reach its handlers.
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
}

void UriageList::wireEvents() {
    const std::pair<widgets::PictureButton*, void (UriageList::*)()> clicks[] = {
        {cmd読込, &UriageList::cmd読込_Click},       {cmdMonBef, &UriageList::cmdMonBef_Click},
        {cmdMonNext, &UriageList::cmdMonNext_Click}, {cmd顧客参照, &UriageList::cmd顧客参照_Click},
        {cmd品名, &UriageList::cmd品名_Click},       {cmd請求書, &UriageList::cmd請求書_Click},
        {cmd印刷, &UriageList::cmd印刷_Click},       {cmd売上伝票, &UriageList::cmd売上伝票_Click},
        {cmdクリア, &UriageList::cmdクリア_Click},   {cmd戻る, &UriageList::goBack},
        {cmdメニュー, &UriageList::goToMenu},        {cmd閉じる, &UriageList::closeScreen},
    };
    for (const auto& [button, slot] : clicks) connect(button, &QToolButton::clicked, this, slot);
    connect(cmdHint, &QToolButton::clicked, this, [this] { showHint(); });
    connect(cmb顧客名, &widgets::ComboBox::left, this, &UriageList::customerLeft);
    connect(cmb顧客名, &widgets::ComboBox::keyDown, this, [this](int key) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) txt開始->setFocus();
    });
    connect(cmbグループ名, &widgets::ComboBox::left, this, &UriageList::Readグループ顧客名);
    connect(txt開始, &widgets::DateBox::left, this, &UriageList::startLeft);
    connect(txt終了, &widgets::DateBox::left, this, &UriageList::endLeft);
    // The end date box needs its own handling of Enter, Down and Left, so eventFilter sees its key
    // presses before the box does.
    txt終了->installEventFilter(this);
    connect(Grid売上一覧, &grid::DataGrid::doubleClicked, this, [this](int row) {
        // The slip handler works from the grid's current row, so the double-clicked row has to
        // become current first.
        Grid売上一覧->setRow(row);
        cmd売上伝票_Click();
    });

    const std::pair<int, widgets::PictureButton*> keys[] = {
        {Qt::Key_F1, cmd戻る},   {Qt::Key_F2, cmdメニュー}, {Qt::Key_F3, cmd顧客参照},
        {Qt::Key_F6, cmd請求書}, {Qt::Key_F7, cmd印刷},     {Qt::Key_F8, cmd売上伝票},
        {Qt::Key_F9, cmdクリア},
    };
    // Each key goes through its button, so a disabled button also switches off its key and both
    // ways run the same handler.
    for (const auto& [key, target] : keys)
        this->keys()->map(key, [target] {
            if (target->isEnabled()) target->click();
        });
    this->keys()->map(Qt::Key_Escape, [this] { close(); });
}

// Binds the grid and fits boxes and formats to the settings. It runs again on both kinds of clear,
// so each step must be repeatable and must leave the entered values alone.
void UriageList::Forminit() {
    Grid売上一覧->bindTable(m_ctx.WorkDb, layouts::kSalesListTable, {}, {},
                            QStringLiteral("rowid"));
    const QString era = m_ctx.settings.EraDisplaySetting;
    const bool japanese = era == QStringLiteral("和暦");
    // Era dates need more room. In twips, the end box starts at 3435 and is 2370 wide, ending at
    // 5805 inside a frame of 5880; the short form ends at 2715 + 1305 = 4020 inside 4185. Change
    // these numbers together.
    const int boxWidth = japanese ? 2370 : 1305;
    ImFrame3D3->resize(widgets::px(japanese ? 5880 : 4185), ImFrame3D3->height());
    txt開始->resize(widgets::px(boxWidth), txt開始->height());
    txt終了->setGeometry(widgets::px(japanese ? 3435 : 2715), txt終了->y(), widgets::px(boxWidth),
                         txt終了->height());
    Label15->move(widgets::px(japanese ? 3150 : 2300), Label15->y());
    const QString pattern =
        japanese ? QStringLiteral("ggg ee年mm月dd日") : QStringLiteral("yy/mm/dd");
    for (widgets::DateBox* box : {txt開始, txt終了}) {
        box->setEditPattern(pattern);
        box->setDisplayPattern(pattern);
        box->setCalendarTitlePattern(japanese ? QStringLiteral("ggg ee年 mm月")
                                              : QStringLiteral("yyyy年 mm月"));
    }
    Grid売上一覧->setColumnFormat(
        c日付, japanese ? QStringLiteral("gee/mm/dd") : QStringLiteral("yy/mm/dd"));
    const QString decimals = m_ctx.settings.DecimalUseSetting;
    // The setting names the columns that take decimals: 数量+単価 gives both the Standard format, 数量
    // or 単価 just that one, and any other value leaves both on the whole-number pattern.
    const bool both = decimals == QStringLiteral("数量+単価");
    Grid売上一覧->setColumnFormat(c数量, both || decimals == QStringLiteral("数量")
                                             ? QStringLiteral("Standard")
                                             : QStringLiteral("#,###"));
    Grid売上一覧->setColumnFormat(c単価, both || decimals == QStringLiteral("単価")
                                             ? QStringLiteral("Standard")
                                             : QStringLiteral("#,###"));
    Grid売上一覧->setColumnFormat(c金額, QStringLiteral("#,###"));
    Grid売上一覧->setColumnFormat(c残高, QStringLiteral("#,##0"));
    SelEnt->move(widgets::px(8100), widgets::px(2340));
    invoicePanel->Cn請求書印刷->move(widgets::px(6600), widgets::px(2220));
}

// The full reset, used at start and by the clear button: rows, period, closing day, totals,
// product, customer and papers. The month step uses the lighter version below.
void UriageList::Clear売上一覧() {
    Forminit();
    m_rowsRead.note(m_ctx, layouts::ClearSalesList(m_ctx.WorkDb));
    txt開始->clearValue();
    txt終了->clearValue();
    txt締日->setValue(std::int64_t(0));
    clearTotals();
    txt商品名->clear();
    cmb読込順->setCurrentIndex(0);
    Grid売上一覧->refresh();
    Read顧客グループ();
    AddCmd顧客名to売上一覧();
    // Has to follow AddCmd顧客名to売上一覧, which puts the customer text it found back into the box.
    cmb顧客名->setText(QString());
    invoicePanel->resetPapers(m_ctx.settings.InvoicePaperSetting);
    SelEnt->resetPapers(m_ctx.settings.ListPaperSetting);
}

// Empties the rows and totals but keeps the period, customer, group, product and closing day,
// which stepPeriod needs for the read that follows.
void UriageList::Clear売上一覧日付顧客なし() {
    Forminit();
    m_rowsRead.note(m_ctx, layouts::ClearSalesList(m_ctx.WorkDb));
    clearTotals();
    Grid売上一覧->refresh();
}

void UriageList::Read顧客グループ() {
    cmbグループ名->setItems(core::ReadCodeList(m_ctx.DataDb, QStringLiteral("グループ名")));
}

void UriageList::AddCmd顧客名to売上一覧() {
    // No quick customer without a group: the list keeps what it held.
    const std::optional<QStringList> names =
        masters::QuickCustomerNames(m_ctx, masters::QuickCustomers::WithoutGroup);
    if (!names) return;
    // The typed name is saved and restored around the refill, so replacing the choices does not
    // cost the user the current customer.
    const QString shown = cmb顧客名->text();
    cmb顧客名->setItems(*names);
    cmb顧客名->setText(shown);
}

// Narrows the customer choices to the chosen group; with a blank group the existing choices stay.
void UriageList::Readグループ顧客名() {
    const QString group = cmbグループ名->text();
    if (group.isEmpty()) return;
    cmb顧客名->setItems(masters::GroupCustomerNames(m_ctx, group));
}

SalesListView UriageList::view() const {
    SalesListView v;
    v.customer = cmb顧客名->text();
    v.group = cmbグループ名->text();
    v.start = txt開始->value();
    v.end = txt終了->value();
    v.product = txt商品名->text();
    v.order = cmb読込順->currentText();
    v.closingDay = int(txt締日->wholeValue());
    return v;
}

void UriageList::clearTotals() {
    for (widgets::NumberBox* box :
         {txt繰越, txt売上計, txt税計, txt売上合計, txt入金額, txt入金値引, txt残高, txt伝票枚数})
        box->clearValue();
}

// A total without a value is skipped, not blanked, so the boxes must be cleared beforehand, as
// readList does.
void UriageList::showTotals(const HeaderTotals& t) {
    const std::pair<widgets::NumberBox*, const std::optional<Money>*> boxes[] = {
        {txt繰越, &t.繰越},         {txt売上計, &t.売上計}, {txt税計, &t.税計},
        {txt売上合計, &t.売上合計}, {txt入金額, &t.入金額}, {txt入金値引, &t.入金値引},
        {txt残高, &t.残高}};
    for (const auto& [box, value] : boxes)
        if (*value) box->setValue(**value);
    if (t.伝票枚数) txt伝票枚数->setValue(std::int64_t(*t.伝票枚数));
    // The grey goes on the carry-over and balance boxes alone. The normal colour is set explicitly
    // as well, so a grey left by an earlier read is undone.
    const QColor back = t.greyed ? QColor(224, 224, 224) : palette().color(QPalette::Base);
    for (widgets::NumberBox* box : {txt繰越, txt残高}) {
        QPalette p = box->palette();
        p.setColor(QPalette::Base, back);
        box->setPalette(p);
    }
    // The longer caption gets a 10 point font instead of 11.
    lbl消費税->setText(t.taxEquivalentCaption ? QStringLiteral("消費税相当額")
                                              : QStringLiteral("税　計"));
    lbl消費税->setFont(widgets::layoutFont(widgets::kPGothic, t.taxEquivalentCaption ? 10 : 11));
}

void UriageList::readList() {
    // The flag covers the whole run, because the setFocus calls inside it can make a box report
    // that it was left, and customerLeft would then reload the customer in the middle of the read.
    m_reading = true;
    lblMsg->run([this] {
        // Every read starts from empty boxes: a box the totals leave out shows nothing rather
        // than the previous customer's figure.
        clearTotals();
        const SalesListRead read = Read売上一覧(m_ctx, view());
        m_rowsRead.note(m_ctx, read.ok);
        Grid売上一覧->refresh();
        // With rows found the focus goes to the grid for browsing; otherwise it goes back to the
        // customer name for another try.
        if (read.counted > 0)
            Grid売上一覧->setFocus();
        else
            cmb顧客名->setFocus();
        showTotals(read.totals);
    });
    m_reading = false;
}

// Looks up the customer, checks the period, then reads. LoadCustomer takes its key from
// CurrentCustomer, so name and group are stored there first. If the customer is not found, the
// closing day box keeps its value.
void UriageList::cmd読込_Click() {
    if (!cmb顧客名->text().isEmpty()) {
        m_ctx.CurrentCustomer.名称 = cmb顧客名->text();
        m_ctx.CurrentCustomer.グループ名 = cmbグループ名->text();
        core::LoadCustomer(m_ctx, core::CustomerKey::GroupAndName);
        if (m_ctx.CurrentCustomer.Found)
            txt締日->setValue(std::int64_t(m_ctx.CurrentCustomer.締日));
    }
    // Taken after the closing day is set, so the period check works with the day of the customer
    // just loaded.
    SalesListView v = view();
    const PeriodCheck check = chk売上一覧(m_ctx, v);
    // The check may fill in or change the dates in v. They are written back because readList takes
    // a new view from the boxes and would not see v.
    txt開始->setValue(v.start);
    txt終了->setValue(v.end);
    // On failure the focus goes to the date box the check names, and the rows already shown stay
    // as they are.
    if (!check.ok) {
        (check.missing == PeriodBox::Start ? txt開始 : txt終了)->setFocus();
        return;
    }
    readList();
}

void UriageList::setPeriod(const QDate& start, const QDate& end) {
    txt開始->setValue(start);
    txt終了->setValue(end);
}

// Moves the period one step back (-1) or forward (+1) by the closing day and reads again. Without
// both dates there is nothing to step from, and the optional values below could not be
// dereferenced.
void UriageList::stepPeriod(int direction) {
    if (txt開始->isEmpty() || txt終了->isEmpty()) return;
    const core::BillingPeriod p = core::StepPeriod(*txt開始->value(), *txt終了->value(),
                                                   int(txt締日->wholeValue()), direction);
    setPeriod(p.start, p.end);
    Clear売上一覧日付顧客なし();
    readList();
}

void UriageList::cmdMonBef_Click() { stepPeriod(-1); }
void UriageList::cmdMonNext_Click() { stepPeriod(+1); }

// Takes over what another screen left in the handover. A customer with a date gets the billing
// period around that date; a customer without one gets the period handed over. A date alone
// changes just the period and reads with the customer already in the box. With neither, the screen
// stays as it was.
void UriageList::activated() {
    core::Handover& h = m_ctx.handover;
    if (!h.HandoverCustomer.isEmpty()) {
        if (h.HandoverDate.isValid()) {
            const core::BillingPeriod p =
                core::CalcBillingPeriod(h.HandoverDate, h.HandoverClosingDay);
            setPeriod(p.start, p.end);
        } else {
            setPeriod(h.HandoverPeriodStart, h.HandoverPeriodEnd);
        }
        // Kept in the box so that later month steps use the same closing day.
        txt締日->setValue(std::int64_t(h.HandoverClosingDay));
        cmb顧客名->setText(h.HandoverCustomer);
        cmbグループ名->setText(h.HandoverGroup);
        m_ctx.CurrentCustomer.名称 = h.HandoverCustomer;
        m_ctx.CurrentCustomer.グループ名 = h.HandoverGroup;
        core::LoadCustomer(m_ctx, core::CustomerKey::GroupAndName);
    } else if (h.HandoverDate.isValid()) {
        const core::BillingPeriod p = core::CalcBillingPeriod(h.HandoverDate, h.HandoverClosingDay);
        setPeriod(p.start, p.end);
    } else {
        return;
    }
    // Taken once, before the read, so an activation during it finds nothing.
    h.HandoverDate = QDate();
    // The branches above test the customer and the date, so blanking these ends the handover; the
    // period and closing day left in it are not read without them.
    h.HandoverCustomer = QString();
    h.HandoverGroup = QString();
    readList();
}

// Drops a handover still waiting when the window closes, so the next activation does not pick it
// up.
void UriageList::closeEvent(QCloseEvent* event) {
    core::Handover& h = m_ctx.handover;
    h.HandoverCustomer = QString();
    h.HandoverGroup = QString();
    h.HandoverDate = QDate();
    core::ScreenWindow::closeEvent(event);
}

void UriageList::customerLeft() {
    // Losing the focus because another window came forward does not count as leaving the box.
    if (m_reading || !isActiveWindow()) return;
    m_ctx.CurrentCustomer.名称 = cmb顧客名->text();
    m_ctx.CurrentCustomer.グループ名 = cmbグループ名->text();
    core::LoadCustomer(m_ctx, core::CustomerKey::GroupAndName);
    // Tested after the load, so a blank name still passes through LoadCustomer, but the group box
    // is left untouched.
    if (m_ctx.CurrentCustomer.名称.isEmpty()) return;
    cmbグループ名->setText(m_ctx.CurrentCustomer.グループ名);
}

// An empty start date becomes the first day of the month when the box is left; a date already
// entered is kept. endLeft does the same with the last day.
void UriageList::startLeft() {
    if (m_reading || !isActiveWindow()) return;
    if (txt開始->isEmpty()) txt開始->setValue(core::parseDateText(core::FirstDayOfMonth(m_ctx)));
}

void UriageList::endLeft() {
    if (m_reading || !isActiveWindow()) return;
    if (txt終了->isEmpty()) txt終了->setValue(core::parseDateText(core::LastDayOfMonth(m_ctx)));
}

// Returning true keeps the four handled keys from the date box itself. Other keys, and events of
// other objects, go on to the base class.
bool UriageList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txt終了 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down ||
            key == Qt::Key_Left) {
            endKey(key);
            return true;
        }
    }
    return core::ScreenWindow::eventFilter(watched, event);
}

void UriageList::endKey(int key) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Leaving the box first takes what was typed into it.
        cmb顧客名->setFocus();
        // endLeft fills an empty date only while the window is active and no read is running, so
        // the date is filled here as well before it is tested.
        if (txt終了->isEmpty()) txt終了->setValue(core::parseDateText(core::LastDayOfMonth(m_ctx)));
        // This path reads directly, without chk売上一覧, so it requires a customer and both dates.
        if (!cmb顧客名->text().isEmpty() && !txt開始->isEmpty() && !txt終了->isEmpty()) readList();
    } else if (key == Qt::Key_Down) {
        cmb顧客名->setFocus();
    } else if (key == Qt::Key_Left) {
        txt開始->setFocus();
    }
}

void UriageList::cmd顧客参照_Click() {
    const lookup::CustomerChoice choice = m_lookups.lookupCustomer(m_ctx);
    // An empty name means nothing was chosen, and the boxes keep their content. Name and group are
    // set together because customers are loaded by both.
    if (!choice.name.isEmpty()) {
        cmb顧客名->setText(choice.name);
        cmbグループ名->setText(choice.group);
    }
    cmb顧客名->setFocus();
}

void UriageList::cmd品名_Click() {
    const lookup::ProductChoice choice = m_lookups.lookupProduct(m_ctx);
    if (!choice.商品名.isEmpty()) txt商品名->setText(choice.商品名);
}

// A list a failed read left may be another customer's or period's: nothing prints from it.
void UriageList::cmd請求書_Click() {
    if (m_rowsRead.mayUse(m_ctx, core::RowsRead::Step::Print)) invoicePanel->cmd請求書_Click();
}

// The panel is opened with the standard paper from the settings, which decides the start lines it
// first offers.
void UriageList::cmd印刷_Click() {
    if (!m_rowsRead.mayUse(m_ctx, core::RowsRead::Step::Print)) return;
    SelEnt->open(m_ctx.settings.EraDisplaySetting, m_ctx.settings.ListPaperSetting);
}

// Called by the print panel while it is still shown. The totals are taken as text from the boxes,
// so the paper carries the figures as they stand on the screen.
void UriageList::printChosen(const QString& paper, bool preview) {
    // Both pointers are dereferenced below for the print run, so without either of them nothing is
    // printed.
    if (!shell().printTarget || !shell().printContext) return;
    SalesListPrint input;
    input.customer = cmb顧客名->text();
    input.start = txt開始->value();
    input.end = txt終了->value();
    input.carryOver = txt繰越->text();
    input.salesTotal = txt売上計->text();
    input.taxTotal = txt税計->text();
    input.paymentTotal = txt入金額->text();
    input.paymentDiscount = txt入金値引->text();
    input.balance = txt残高->text();
    input.slipCount = txt伝票枚数->text();
    input.printDate = SelEnt->printDate();
    input.startLine = SelEnt->startLine();
    const PrintRun run{m_ctx, *shell().printContext, *shell().printTarget};
    // The two card papers have their own drivers; any other paper, such as A4白紙, gets the plain
    // list.
    if (paper == QStringLiteral("LC-610"))
        PrnLC610(run, input, preview);
    else if (paper == QStringLiteral("LC-620"))
        PrnLC620(run, input, preview);
    else
        Prn売上一覧(run, input, preview);
}

// Opens the slip behind the current row. The range test covers an empty grid and one with no
// current row.
void UriageList::cmd売上伝票_Click() {
    const int row = Grid売上一覧->row();
    if (row < 0 || row >= Grid売上一覧->rowCount()) return;
    const ListRowCells cells{Grid売上一覧->value(row, c伝票名).toString(),
                             Grid売上一覧->value(row, c伝票番号).toString(),
                             Grid売上一覧->value(row, c入力伝票).toString(),
                             Grid売上一覧->value(row, c日付).toString()};
    // The slip name, slip number, entry slip and date of the row together decide the screen; an
    // empty name opens nothing.
    const QString target = SlipScreenName(RouteListRow(m_ctx, cells));
    // A slip screen the program does not have yet opens nothing; the hand-over stays set.
    if (!target.isEmpty() && shell().hasScreen(target)) core::OpenScreen(shell(), this, target);
}

void UriageList::cmdクリア_Click() {
    Clear売上一覧();
    cmb顧客名->setFocus();
}

}  // namespace rivo::ledgerlist
