#include "slip/ui/uden.h"

#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>

#include "core/codelists/autoentrycode.h"
#include "core/context.h"
#include "core/customerblock.h"
#include "core/ui/appshell.h"
#include "core/ui/dialoghelpers.h"
#include "core/ui/slipnumberproposal.h"
#include "lookup/common/lookups.h"
#include "lookup/common/ui/customerblocklookups.h"
#include "masters/customernames.h"
#include "platform/grid/datagrid.h"
#include "platform/grid/griddropdown.h"
#include "platform/text/datetext.h"
#include "platform/widgets/busypanel.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/datebox.h"
#include "platform/widgets/frame3d.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/tabcontrol.h"
#include "platform/widgets/textbox.h"
#include "platform/widgets/twips.h"
#include "slip/slipcustomers.h"
#include "slip/slipdeletion.h"
#include "slip/sliplinetable.h"
#include "slip/slipnumberstep.h"
#include "slip/slipreadback.h"
#include "slip/slipworktables.h"
#include "slip/ui/udeninvoicepanel.h"
#include "slip/ui/udenlines.h"
#include "slip/ui/udenproductpanel.h"
#include "slip/ui/udenregisterpanel.h"
#include "slip/ui/udentotals.h"

namespace rivo::slip {

namespace {

const QColor kCalendarSlipRed(255, 0, 0);
constexpr int kNameLimit = 40;  // bytes of a customer name, honorific or class

const QStringList kSlipPapers = {QStringLiteral("D-610"), QStringLiteral("D-620"),
                                 QStringLiteral("D-630"), QStringLiteral("D-640"),
                                 QStringLiteral("D-650"), QStringLiteral("A4白紙")};
const QStringList kInvoicePapers = {QStringLiteral("B-610"), QStringLiteral("B-620"),
                                    QStringLiteral("B-630"), QStringLiteral("B-640"),
                                    QStringLiteral("B-650"), QStringLiteral("A4白紙")};

// The box's exact value: a typed amount with yen fractions reaches the header unchanged.
QString moneyText(const widgets::NumberBox* box) {
    return box->value() ? box->value()->toPlainString() : QString();
}

void setMoneyText(widgets::NumberBox* box, const QString& text) {
    box->setValue(text.isEmpty() ? std::nullopt : Money::parse(text));
}

std::optional<QDate> dateOf(const QDate& date) {
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

}  // namespace

Uden::Uden(core::AppShell& shell, lookup::Lookups& lookups)
    : core::ScreenWindow(shell, QString::fromUtf16(kUdenName), QStringLiteral("売上伝票"), 12165,
                         8400),
      m_ctx(shell.ctx),
      m_lookups(lookups) {
    panel()->setObjectName(QStringLiteral("ImFrame"));

    m_rowsRead.note(m_ctx, EnsureSlipWorkTables(m_ctx.WorkDb));
    buildHeader();
    buildTabs();
    buildButtons();
    buildLines();
    buildPanels();
    m_proposal = std::make_unique<core::SlipNumberProposal>(m_ctx, *txt伝票番号);
    for (widgets::DateBox* box : {txt日付, txt入金日付, Dt領収証日付})
        box->setTodaySource([this] { return m_ctx.today(); });
    wireEvents();
    mapKeys();
    lines = new UdenLines(*this, m_ctx, m_lookups);
    totals = new UdenTotals(*this, m_ctx);
    productPanel = new UdenProductPanel(*this, m_ctx, *lines);
    registerPanel = new UdenRegisterPanel(*this, m_ctx);
    invoicePanel = new UdenInvoicePanel(*this, m_ctx);
    load();
    watchEntries(panel());
}

Uden::~Uden() {
    // The screen's parts go first, so no box losing the focus on the way out reaches them.
    delete invoicePanel;
    delete registerPanel;
    delete productPanel;
    delete totals;
    delete lines;
    // Boxes losing the focus while the window is torn down must not reach its handlers.
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
    delete DD商品名;
    delete DD商品区分;
    delete DD単位;
}

void Uden::load() {
    Forminit();
    if (m_ctx.handover.HandoverSlipNo.isEmpty()) {
        Clear売上伝票(true);
        proposeNextNumber();
        txt伝票番号->setFocus();
    }
    m_loaded = true;
}

void Uden::activated() {
    SSTab1->setCurrentIndex(0);
    // The hand-over is taken once: a later activation (coming back from another screen)
    // never clears what was typed since, even when no sales slip had that number.
    const QString handed = std::exchange(m_ctx.handover.HandoverSlipNo, QString());
    if (handed.isEmpty()) return;
    txt伝票番号->setText(handed);
    Read売上伝票();
}

void Uden::Forminit() {
    Grid明細->bindTable(m_ctx.WorkDb, QStringLiteral("w売伝明細"), {}, {},
                        QStringLiteral("\"行番号\", rowid"));

    Cn商品詳細->setTwipsGeometry(1680, 660, 7515, 2895);
    SelEnt->setTwipsGeometry(2280, 3900, 2835, 2745);
    Sel請求書->setTwipsGeometry(5220, 4140, 2175, 2775);
    Cn但書->setTwipsGeometry(480, 1200, 5175, Cn但書->height() * widgets::kTwipsPerPixel);

    const QString era = m_ctx.settings.EraDisplaySetting;
    const bool western = text::isWesternEra(era);
    const text::DateBoxFormats formats = text::dateBoxFormats(era);
    frame担当->move(widgets::px(western ? 6070 : 7020), frame担当->y());
    frame日付->resize(widgets::px(western ? 2115 : 3075), frame日付->height());
    for (widgets::DateBox* box : {txt日付, Dt領収証日付, txt入金日付}) {
        box->resize(widgets::px(western ? 1335 : 2340), box->height());
        box->setEditPattern(formats.edit);
        box->setDisplayPattern(formats.display);
        box->setCalendarTitlePattern(formats.calendarTitle);
    }

    const QString decimals = m_ctx.settings.DecimalUseSetting;
    const bool qtyDecimals =
        decimals == QStringLiteral("数量+単価") || decimals == QStringLiteral("数量");
    const bool priceDecimals =
        decimals == QStringLiteral("数量+単価") || decimals == QStringLiteral("単価");
    const QString plain = QStringLiteral("#,###"), standard = QStringLiteral("Standard");
    const int widths[] = {0, 5309, 1230, 689, 1154, 1260, 1500};
    for (int col = 1; col <= 6; ++col) Grid明細->setColumnWidthTwips(col, widths[col]);
    Grid明細->setColumnFormat(4, qtyDecimals ? standard : plain);
    Grid明細->setColumnFormat(5, priceDecimals ? standard : plain);
    Grid明細->setColumnFormat(6, plain);

    cmb売上伝票用紙->setItems(kSlipPapers);
    cmb売上伝票用紙->setText(m_ctx.settings.SlipPaperSetting);
    cmb請求明細用紙->setItems(kInvoicePapers);
    cmb請求明細用紙->setText(m_ctx.settings.InvoicePaperSetting);
}

void Uden::Clear売上伝票(bool full) {
    Forminit();
    if (full) txt伝票番号->clear();
    m_readBack.reset();
    CnEntryMsg->run(
        [&] {
            txt日付->clearValue();
            txt日付->setToday();
            txt伝票番号->setForeColor(palette().color(QPalette::WindowText));
            m_rowsRead.note(m_ctx, ClearSlipLines(m_ctx.WorkDb));
            Grid明細->refresh();
            lines->Clear商品参照();
            Clear個人情報_売上伝票();
            for (widgets::NumberBox* total : {txt税計, txt税抜計, txt合計}) total->clearValue();
            txtTime->clear();
            txt入金日付->clearValue();
            Dt領収証日付->clearValue();
            num領収証金額->clearValue();
            num領収証番号->clearValue();
            lines->Read商品名(QStringLiteral("すべて"));
            if (full) {
                AddCmd顧客名();
                for (SlipCodeList list : kSlipCodeListsInClearOrder) readCodeList(list);
            }
        },
        QStringLiteral("画面クリア処理中です･･･"));
    // A read fills the cleared screen with the stored slip next; neither is typed.
    entriesSettled();
}

void Uden::Calc明細() { totals->Calc明細(); }

void Uden::Clear個人情報_売上伝票() {
    core::clearCustomer(*this, m_ctx.settings, core::GroupBox::FollowsCustomer);
}

void Uden::AddCmd顧客名() {
    if (const auto names = masters::QuickCustomerNames(m_ctx, masters::QuickCustomers::All))
        cmb顧客名->setItems(*names);
}

void Uden::Readグループ顧客名() {
    const QString group = cmbグループ名->text();
    if (group.isEmpty()) return;
    cmb顧客名->setItems(masters::GroupCustomerNames(m_ctx, group));
}

void Uden::readCodeList(SlipCodeList list) {
    widgets::ComboBox* combo = nullptr;
    switch (list) {
        case SlipCodeList::Staff:
            combo = cmb担当;
            break;
        case SlipCodeList::Honorific:
            combo = cmb敬称;
            break;
        case SlipCodeList::CustomerClass:
            combo = cmb顧客区分;
            break;
        case SlipCodeList::Group:
            combo = cmbグループ名;
            break;
        case SlipCodeList::Unit:
            combo = Cn商品詳細->cmb単位;
            break;
        case SlipCodeList::ProductClass:
            combo = Cn商品詳細->cmb商品区分;
            break;
        case SlipCodeList::Proviso:
            combo = cmb但書;
            break;
    }
    combo->setItems(ReadSlipCodeList(m_ctx, list));
    if (list == SlipCodeList::Unit) DD単位->refresh();
    if (list == SlipCodeList::ProductClass) DD商品区分->refresh();
}

void Uden::Read但書() { readCodeList(SlipCodeList::Proviso); }

void Uden::chooseCustomer() {
    if (!core::CheckTextLength(cmb顧客名, kNameLimit)) return;
    const QString name = cmb顧客名->text();
    if (name.isEmpty()) {
        Clear個人情報_売上伝票();
        return;
    }
    // An unknown name keeps what the block shows: it is registered as a new customer.
    if (FindSlipCustomer(m_ctx, name, cmbグループ名->text()))
        core::showCustomer(*this, m_ctx.CurrentCustomer, core::GroupBox::FollowsCustomer);
}

void Uden::registerCode(widgets::ComboBox* combo, const QString& kind, SlipCodeList list) {
    if (!core::CheckTextLength(combo, kNameLimit)) return;
    const QString typed = combo->text();
    if (typed.isEmpty()) return;
    // AutoEntryCode looks at the kind's own switch of the settings.
    if (!core::AutoEntryCode(m_ctx, kind, typed)) return;
    readCodeList(list);  // empties the shown text
    combo->setText(typed);
}

void Uden::cmd顧客参照_Click() { lookup::LookUpBlockCustomer(m_ctx, m_lookups, *this); }

void Uden::cmd請求先参照_Click() { lookup::LookUpBlockBillingTarget(m_ctx, m_lookups, *this); }

void Uden::cmd郵便_Click() { lookup::PickBlockPostalAddress(m_ctx, m_lookups, *this); }

void Uden::proposeNextNumber() { m_proposal->propose(); }

void Uden::storedSlipsChanged() {
    // What was read back may no longer be the slip stored under its number.
    m_readBack.reset();
    m_proposal->renew();
}

void Uden::slipNumberEntered() {
    if (txt伝票番号->text().isEmpty())
        proposeNextNumber();
    else
        Read売上伝票();
    txt日付->setFocus();
}

void Uden::closingDayLeft() {
    const auto day = txt締日->value();
    if (day && (day->wholeYen() < 1 || day->wholeYen() > 31)) txt締日->clearValue();
}

void Uden::dateLeft() {
    if (txt日付->isEmpty()) txt日付->setValue(m_ctx.today());
}

void Uden::paymentDateLeft() {
    if (Dt領収証日付->isEmpty()) Dt領収証日付->setValue(txt入金日付->value());
}

void Uden::postalCodeLeft() { lookup::FillBlockAddressFromPostalCode(m_ctx, *this); }

void Uden::Read売上伝票() {
    Clear売上伝票(false);
    CnEntryMsg->run(
        [&] {
            SalesSlip slip = slipFromScreen();
            switch (slip::Read売上伝票(m_ctx, slip)) {
                case ReadOutcome::Read:
                    if (m_rowsRead.note(m_ctx, showSlip(slip))) Calc明細();
                    m_readBack = slip.readBackNumber;
                    m_proposal->forget();
                    break;
                case ReadOutcome::CalendarSlip:
                    txt伝票番号->setForeColor(kCalendarSlipRed);
                    break;
                case ReadOutcome::NotFound:
                    break;
            }
        },
        QStringLiteral("読込中です･･･"));
}

void Uden::DeleteUden() {
    // Asks, refuses numbers owned by other screens, reports: all by the stored slip.
    if (DeleteSlip(m_ctx, slipFromScreen()) != DeleteOutcome::Deleted) return;
    Clear売上伝票(true);
    proposeNextNumber();
    txt伝票番号->setFocus();
}

void Uden::cmdクリア_Click() {
    Clear売上伝票(true);
    proposeNextNumber();
    SSTab1->setCurrentIndex(0);
    txt伝票番号->setFocus();
}

void Uden::cmdMonBef_Click() {
    const auto step = PreviousSlipNumber(txt伝票番号->text());
    if (!step) return;
    txt伝票番号->setText(step->number);
    if (step->read) Read売上伝票();
    txt日付->setFocus();
}

void Uden::cmdMonNext_Click() {
    const auto step = NextSlipNumber(txt伝票番号->text());
    if (!step) return;
    txt伝票番号->setText(step->number);
    Read売上伝票();
    txt日付->setFocus();
}

void Uden::escapePressed() {
    if (SelEnt->isVisible())
        SelEnt->hide();
    else if (Sel請求書->isVisible())
        Sel請求書->hide();
    else
        return;
    txt日付->setFocus();
}

SalesSlip Uden::slipFromScreen() const {
    SalesSlip s;
    s.txt伝票番号 = txt伝票番号->text();
    s.txt日付 = txt日付->value().value_or(QDate());
    s.txtTime = txtTime->text();
    s.cmb担当 = cmb担当->text();
    static_cast<core::CustomerBlock&>(s) = core::readCustomer(*this);
    s.txt税抜計 = moneyText(txt税抜計);
    s.txt税計 = moneyText(txt税計);
    s.txt合計 = moneyText(txt合計);
    s.txt入金 = moneyText(txt入金);
    s.txt入金日付 = txt入金日付->value().value_or(QDate());
    s.txt備考 = txt備考->toPlainText();
    s.cmb但書 = cmb但書->text();
    s.num領収証番号 = moneyText(num領収証番号);
    s.lines = ReadSlipLines(m_ctx.WorkDb);
    s.readBackNumber = m_readBack;
    return s;
}

bool Uden::showSlip(const SalesSlip& s) {
    txt伝票番号->setText(s.txt伝票番号);
    txt日付->setValue(dateOf(s.txt日付));
    txtTime->setText(s.txtTime);
    cmb担当->setText(s.cmb担当);
    core::showCustomerBlock(*this, s);
    setMoneyText(txt税抜計, s.txt税抜計);
    setMoneyText(txt税計, s.txt税計);
    setMoneyText(txt合計, s.txt合計);
    setMoneyText(txt入金, s.txt入金);
    txt入金日付->setValue(dateOf(s.txt入金日付));
    txt備考->setPlainText(s.txt備考);
    cmb但書->setText(s.cmb但書);
    setMoneyText(num領収証番号, s.num領収証番号);
    const bool written = WriteSlipLines(m_ctx.WorkDb, s.lines);
    Grid明細->refresh();
    return written;
}

}  // namespace rivo::slip
