/*
 * Runs the sales-slip screen by moving one slip between the controls, the work table of lines and
 * the slip operations. Read売上伝票 clears the screen, has the stored slip read into a SalesSlip and
 * puts it on the controls with showSlip; slipFromScreen goes the other way. m_readBack holds the
 * number of the stored slip on show and is emptied by Clear売上伝票, while m_rowsRead records whether
 * the line rows can be used. The constructor builds the controls before the parts that work on
 * them, and fills the screen after both.
 */
#include "slip/ui/uden.h"

#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <utility>

#include "core/codelists/autoentrycode.h"
#include "core/context.h"
#include "core/customerblock.h"
#include "core/ui/appshell.h"
#include "core/ui/dialoghelpers.h"
#include "core/ui/screenparts.h"
#include "core/ui/slipnumberproposal.h"
#include "layouts/frame/splitlinedecimals.h"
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

// Text that is empty or does not parse leaves the box without a value, which moneyText turns back
// into an empty text.
void setMoneyText(widgets::NumberBox* box, const QString& text) {
    box->setValue(text.isEmpty() ? std::nullopt : Money::parse(text));
}

// Undoes the value_or(QDate()) of slipFromScreen: a slip marks a missing date by an invalid QDate,
// a date box by nullopt.
std::optional<QDate> dateOf(const QDate& date) {
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

}  // namespace

// The order matters: the work tables exist before a grid is bound to them, the controls before the
// parts that receive this screen, and m_lines before the product panel that keeps working with it.
// load comes after all of these because its clear already calls m_lines.
Uden::Uden(core::AppShell& shell, lookup::Lookups& lookups)
    : core::ScreenWindow(shell, QString::fromUtf16(kUdenName), QStringLiteral("売上伝票"), 12165,
                         8400),
      m_ctx(shell.ctx),
      m_lookups(lookups) {
    panel()->setObjectName(QStringLiteral("ImFrame"));

    m_rowsRead.note(m_ctx, EnsureSlipWorkTables(m_ctx.WorkDb));
    // The slip read back, read again under its number; a new slip, cleared.
    m_rowsRead.setRefill([this] {
        // The tables first, when the work file lost them; the read tells a failure.
        (void)EnsureSlipWorkTables(m_ctx.WorkDb);
        // Works on a copy of the number, because Read売上伝票 clears the screen first and that resets
        // m_readBack.
        if (const std::optional<qint64> number = m_readBack) {
            m_ui.txt伝票番号->setText(QString::number(*number));
            Read売上伝票();
        } else {
            Clear売上伝票(false);
        }
    });
    buildHeader();
    buildTabs();
    buildButtons();
    buildLines();
    buildPanels();
    m_proposal = std::make_unique<core::SlipNumberProposal>(m_ctx, *m_ui.txt伝票番号);
    for (widgets::DateBox* box : {m_ui.txt日付, m_ui.customer.txt入金日付, m_ui.Dt領収証日付})
        box->setTodaySource([this] { return m_ctx.today(); });
    wireEvents();
    mapKeys();
    m_lines = new UdenLines(*this, m_ctx, m_lookups);
    m_totals = new UdenTotals(*this, m_ctx);
    m_productPanel = new UdenProductPanel(*this, m_ctx, *m_lines);
    m_registerPanel = new UdenRegisterPanel(*this, m_ctx);
    m_invoicePanel = new UdenInvoicePanel(*this, m_ctx);
    load();
    watchEntries(panel());
}

Uden::~Uden() {
    // The screen's parts go first, so no box losing the focus on the way out reaches them.
    delete m_invoicePanel;
    delete m_registerPanel;
    // Was given *m_lines on construction, so it is deleted before m_lines.
    delete m_productPanel;
    delete m_totals;
    delete m_lines;
    // Boxes losing the focus while the window is torn down must not reach its handlers.
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
    delete m_ui.DD商品名;
    delete m_ui.DD商品区分;
    delete m_ui.DD単位;
}

// With a slip number handed over by another screen, the clear and the proposal are skipped:
// activated() takes that number and reads its slip, which clears the screen anyway.
void Uden::load() {
    Forminit();
    if (m_ctx.handover.HandoverSlipNo.isEmpty()) {
        Clear売上伝票(true);
        proposeNextNumber();
        m_ui.txt伝票番号->setFocus();
    }
    m_loaded = true;
}

void Uden::activated() {
    m_ui.customer.SSTab1->setCurrentIndex(0);
    // The hand-over is taken once: a later activation (coming back from another screen)
    // never clears what was typed since, even when no sales slip had that number.
    const QString handed = std::exchange(m_ctx.handover.HandoverSlipNo, QString());
    if (handed.isEmpty()) return;
    m_ui.txt伝票番号->setText(handed);
    Read売上伝票();
}

// Runs again on each Clear売上伝票, so changed settings for era, decimals and paper show up with the
// next clear or read, and a paper picked on the screen goes back to its setting.
void Uden::Forminit() {
    // The second sort key, rowid, gives rows that share a 行番号 a settled order.
    m_ui.Grid明細->bindTable(m_ctx.WorkDb, QStringLiteral("w売伝明細"), {}, {},
                             QStringLiteral("\"行番号\", rowid"));

    m_ui.Cn商品詳細->setTwipsGeometry(1680, 660, 7515, 2895);
    m_ui.SelEnt->setTwipsGeometry(2280, 3900, 2835, 2745);
    m_ui.Sel請求書->setTwipsGeometry(5220, 4140, 2175, 2775);
    // height() is in pixels while the call takes twips; the conversion keeps the panel at its
    // present height.
    m_ui.Cn但書->setTwipsGeometry(480, 1200, 5175, m_ui.Cn但書->height() * widgets::kTwipsPerPixel);

    const QString era = m_ctx.settings.EraDisplaySetting;
    const bool western = text::isWesternEra(era);
    m_ui.frame担当->move(widgets::px(western ? 6070 : 7020), m_ui.frame担当->y());
    m_ui.frame日付->resize(widgets::px(western ? 2115 : 3075), m_ui.frame日付->height());
    core::styleEntryDates({m_ui.txt日付, m_ui.Dt領収証日付, m_ui.customer.txt入金日付}, era);

    const QString decimals = m_ctx.settings.DecimalUseSetting;
    const bool qtyDecimals = layouts::QuantityHasDecimals(decimals);
    const bool priceDecimals = layouts::PriceHasDecimals(decimals);
    const QString plain = QStringLiteral("#,###"), standard = QStringLiteral("Standard");
    // Both the grid columns and kLineColumnTwips are used from index 1; entry 0 is not applied
    // here.
    for (int col = 1; col <= 6; ++col)
        m_ui.Grid明細->setColumnWidthTwips(col, kLineColumnTwips[col]);
    // Quantity and unit price follow the decimals setting separately; the amount in column 6 has
    // the plain format whatever the setting.
    m_ui.Grid明細->setColumnFormat(4, qtyDecimals ? standard : plain);
    m_ui.Grid明細->setColumnFormat(5, priceDecimals ? standard : plain);
    m_ui.Grid明細->setColumnFormat(6, plain);

    m_ui.cmb売上伝票用紙->setItems(kSlipPapers);
    m_ui.cmb売上伝票用紙->setText(m_ctx.settings.SlipPaperSetting);
    m_ui.cmb請求明細用紙->setItems(kInvoicePapers);
    m_ui.cmb請求明細用紙->setText(m_ctx.settings.InvoicePaperSetting);
}

// The read-back numbers are dropped before anything else, so an emptied screen no longer counts as
// showing a stored slip. A partial clear keeps the slip number, because Read売上伝票 takes it from the
// box right after clearing.
void Uden::Clear売上伝票(bool full) {
    Forminit();
    if (full) m_ui.txt伝票番号->clear();
    m_readBack.reset();
    m_outdatedReadBack.reset();
    m_ui.CnEntryMsg->run(
        [&] {
            m_ui.txt日付->clearValue();
            m_ui.txt日付->setToday();
            // Takes back the red that a calendar slip's number was given by an earlier read.
            m_ui.txt伝票番号->setForeColor(palette().color(QPalette::WindowText));
            // The result is noted before the grid refresh: if the blank lines could not be
            // written, the old rows are still in the table and must not be taken for this slip's.
            m_rowsRead.note(m_ctx, ClearSlipLines(m_ctx.WorkDb));
            m_ui.Grid明細->refresh();
            Clear個人情報_売上伝票();
            for (widgets::NumberBox* total : {m_ui.txt税計, m_ui.txt税抜計, m_ui.txt合計})
                total->clearValue();
            m_ui.txtTime->clear();
            m_ui.customer.txt入金日付->clearValue();
            m_ui.Dt領収証日付->clearValue();
            m_ui.num領収証金額->clearValue();
            m_ui.num領収証番号->clearValue();
            // Refilled once: the read empties the product list itself, and a failed read
            // leaves it empty.
            m_lines->Read商品名(QStringLiteral("すべて"));
            // The customer names and code lists do not depend on the slip shown, so stepping from
            // slip to slip does without reloading them.
            if (full) {
                AddCmd顧客名();
                for (SlipCodeList list : kSlipCodeListsInClearOrder) readCodeList(list);
            }
        },
        QStringLiteral("画面クリア処理中です･･･"));
    // A read fills the cleared screen with the stored slip next; neither is typed.
    entriesSettled();
}

void Uden::Calc明細() { m_totals->Calc明細(); }

void Uden::Clear個人情報_売上伝票() {
    core::clearCustomer(m_ui.customer, m_ctx.settings, core::GroupBox::FollowsCustomer);
}

// When the names cannot be had, the box keeps the list it has.
void Uden::AddCmd顧客名() {
    if (const auto names = masters::QuickCustomerNames(m_ctx, masters::QuickCustomers::All))
        m_ui.customer.cmb顧客名->setItems(*names);
}

// Narrows the customer box to the members of the chosen group; without a group the present list
// stays.
void Uden::Readグループ顧客名() {
    const QString group = m_ui.customer.cmbグループ名->text();
    if (group.isEmpty()) return;
    m_ui.customer.cmb顧客名->setItems(masters::GroupCustomerNames(m_ctx, group));
}

// One place ties each code list to its box. Units and product classes are also offered inside the
// lines grid, so their grid drop-downs are refreshed after the read as well.
void Uden::readCodeList(SlipCodeList list) {
    widgets::ComboBox* combo = nullptr;
    switch (list) {
        case SlipCodeList::Staff:
            combo = m_ui.customer.cmb担当;
            break;
        case SlipCodeList::Honorific:
            combo = m_ui.customer.cmb敬称;
            break;
        case SlipCodeList::CustomerClass:
            combo = m_ui.customer.cmb顧客区分;
            break;
        case SlipCodeList::Group:
            combo = m_ui.customer.cmbグループ名;
            break;
        case SlipCodeList::Unit:
            combo = m_ui.Cn商品詳細->cmb単位;
            break;
        case SlipCodeList::ProductClass:
            combo = m_ui.Cn商品詳細->cmb商品区分;
            break;
        case SlipCodeList::Proviso:
            combo = m_ui.cmb但書;
            break;
    }
    combo->setItems(ReadSlipCodeList(m_ctx, list));
    if (list == SlipCodeList::Unit) m_ui.DD単位->refresh();
    if (list == SlipCodeList::ProductClass) m_ui.DD商品区分->refresh();
}

void Uden::Read但書() { readCodeList(SlipCodeList::Proviso); }

// An emptied name clears the whole customer block, while a name that is too long changes nothing.
// The group goes into the search along with the name, and CurrentCustomer is shown only after the
// search succeeded.
void Uden::chooseCustomer() {
    if (!core::CheckTextLength(m_ui.customer.cmb顧客名, kNameLimit)) return;
    const QString name = m_ui.customer.cmb顧客名->text();
    if (name.isEmpty()) {
        Clear個人情報_売上伝票();
        return;
    }
    // An unknown name keeps what the block shows: it is registered as a new customer.
    if (FindSlipCustomer(m_ctx, name, m_ui.customer.cmbグループ名->text()))
        core::showCustomer(m_ui.customer, m_ctx.CurrentCustomer, core::GroupBox::FollowsCustomer);
}

// Adds a newly typed code to its list. The text is kept in typed because rereading the list
// empties the box; when AutoEntryCode returns false, neither the list nor the box is touched.
void Uden::registerCode(widgets::ComboBox* combo, const QString& kind, SlipCodeList list) {
    if (!core::CheckTextLength(combo, kNameLimit)) return;
    const QString typed = combo->text();
    if (typed.isEmpty()) return;
    // AutoEntryCode looks at the kind's own switch of the settings.
    if (!core::AutoEntryCode(m_ctx, kind, typed)) return;
    readCodeList(list);  // empties the shown text
    combo->setText(typed);
}

void Uden::cmd顧客参照_Click() { lookup::LookUpBlockCustomer(m_ctx, m_lookups, m_ui.customer); }

void Uden::cmd請求先参照_Click() {
    lookup::LookUpBlockBillingTarget(m_ctx, m_lookups, m_ui.customer);
}

void Uden::cmd郵便_Click() { lookup::PickBlockPostalAddress(m_ctx, m_lookups, m_ui.customer); }

void Uden::proposeNextNumber() { m_proposal->propose(); }

// For example, with slip 120 on show a restore moves 120 to m_outdatedReadBack and leaves
// m_readBack empty. A second restore finds m_readBack empty and so keeps the 120. Any other change
// just drops the read-back number.
void Uden::storedSlipsChanged(core::StoredSlipsChange why) {
    // What was read back may no longer be the slip stored under its number; after a restore the
    // refusal says why and offers to read it again.
    if (why == core::StoredSlipsChange::Restored && m_readBack) m_outdatedReadBack = m_readBack;
    m_readBack.reset();
    m_proposal->renew();
}

// An empty number box asks for a new slip and gets the proposed number; any other content is read
// as a stored slip, which replaces what the screen showed.
void Uden::slipNumberEntered() {
    if (m_ui.txt伝票番号->text().isEmpty())
        proposeNextNumber();
    else
        Read売上伝票();
    m_ui.txt日付->setFocus();
}

void Uden::closingDayLeft() {
    const auto day = m_ui.customer.txt締日->value();
    // Days 1 and 31 stay, 0 and 32 are cleared; an empty box is left alone.
    if (day && (day->wholeYen() < 1 || day->wholeYen() > 31)) m_ui.customer.txt締日->clearValue();
}

void Uden::dateLeft() {
    if (m_ui.txt日付->isEmpty()) m_ui.txt日付->setValue(m_ctx.today());
}

void Uden::paymentDateLeft() {
    // The receipt date follows the payment date only while it is empty, so a date typed there is
    // kept. If the payment date is empty too, it stays empty.
    if (m_ui.Dt領収証日付->isEmpty())
        m_ui.Dt領収証日付->setValue(m_ui.customer.txt入金日付->value());
}

void Uden::postalCodeLeft() { lookup::FillBlockAddressFromPostalCode(m_ctx, m_ui.customer); }

// Since the clear comes first, every outcome but Read leaves an empty screen under the number,
// with m_readBack unset. After NotFound the screen can thus be filled in as a new slip.
void Uden::Read売上伝票() {
    Clear売上伝票(false);
    m_ui.CnEntryMsg->run(
        [&] {
            // Taken from the screen just cleared, so it carries the number to look up and no lines
            // of the slip shown before.
            SalesSlip slip = slipFromScreen();
            switch (slip::Read売上伝票(m_ctx, slip)) {
                case ReadOutcome::Read:
                    // The totals are recomputed from the work table, so this waits until the lines
                    // are written there; otherwise the stored totals set by showSlip remain.
                    if (m_rowsRead.note(m_ctx, showSlip(slip))) Calc明細();
                    m_readBack = slip.readBackNumber;
                    // The number now names a stored slip, so it no longer counts as a proposal.
                    m_proposal->forget();
                    break;
                case ReadOutcome::CalendarSlip:
                    m_ui.txt伝票番号->setForeColor(kCalendarSlipRed);
                    break;
                case ReadOutcome::NotFound:
                    break;
                case ReadOutcome::Failed:
                    // Told, and nothing is registered from the screen until a read succeeds.
                    m_rowsRead.note(m_ctx, false);
                    break;
            }
        },
        QStringLiteral("読込中です･･･"));
}

// Unusable rows stop the deletion before DeleteSlip is asked. Any outcome but Deleted, a declined
// question included, leaves the screen as it was.
void Uden::DeleteUden() {
    if (!m_rowsRead.mayUse(m_ctx, core::RowsRead::Step::Delete)) return;
    // Asks, refuses numbers owned by other screens, reports: all by the stored slip.
    if (DeleteSlip(m_ctx, slipFromScreen()) != DeleteOutcome::Deleted) return;
    Clear売上伝票(true);
    proposeNextNumber();
    m_ui.txt伝票番号->setFocus();
}

void Uden::cmdクリア_Click() {
    Clear売上伝票(true);
    proposeNextNumber();
    m_ui.customer.SSTab1->setCurrentIndex(0);
    m_ui.txt伝票番号->setFocus();
}

// The step also says whether its number is to be read. When it is not, just the number box
// changes; cmdMonNext_Click, by contrast, reads after each step.
void Uden::cmdMonBef_Click() {
    const auto step = PreviousSlipNumber(m_ui.txt伝票番号->text());
    if (!step) return;
    m_ui.txt伝票番号->setText(step->number);
    if (step->read) Read売上伝票();
    m_ui.txt日付->setFocus();
}

void Uden::cmdMonNext_Click() {
    const auto step = NextSlipNumber(m_ui.txt伝票番号->text());
    if (!step) return;
    m_ui.txt伝票番号->setText(step->number);
    Read売上伝票();
    m_ui.txt日付->setFocus();
}

// One press closes one panel, SelEnt before Sel請求書. With neither open the focus stays where it is.
void Uden::escapePressed() {
    if (m_ui.SelEnt->isVisible())
        m_ui.SelEnt->hide();
    else if (m_ui.Sel請求書->isVisible())
        m_ui.Sel請求書->hide();
    else
        return;
    m_ui.txt日付->setFocus();
}

SalesSlip Uden::slipFromScreen() const {
    SalesSlip s;
    s.txt伝票番号 = m_ui.txt伝票番号->text();
    s.txt日付 = m_ui.txt日付->value().value_or(QDate());
    s.txtTime = m_ui.txtTime->text();
    s.cmb担当 = m_ui.customer.cmb担当->text();
    // Assigns just the CustomerBlock base of the slip; the members SalesSlip adds itself are
    // untouched.
    static_cast<core::CustomerBlock&>(s) = core::readCustomer(m_ui.customer);
    s.txt税抜計 = moneyText(m_ui.txt税抜計);
    s.txt税計 = moneyText(m_ui.txt税計);
    s.txt合計 = moneyText(m_ui.txt合計);
    s.txt入金 = moneyText(m_ui.customer.txt入金);
    s.txt入金日付 = m_ui.customer.txt入金日付->value().value_or(QDate());
    s.txt備考 = m_ui.txt備考->toPlainText();
    s.cmb但書 = m_ui.cmb但書->text();
    s.num領収証番号 = moneyText(m_ui.num領収証番号);
    // The lines come from the work table the grid is bound to, not from the grid. A failed read
    // gives an empty list too, and linesRead is what tells it from a slip without lines.
    const std::optional<QList<SlipLine>> lines = ReadSlipLines(m_ctx.WorkDb);
    s.lines = lines.value_or(QList<SlipLine>());
    s.linesRead = lines.has_value();
    // Both numbers travel with the slip, so that registration can tell a slip read back from
    // storage from one typed under a number already taken.
    s.readBackNumber = m_readBack;
    s.outdatedReadBackNumber = m_outdatedReadBack;
    s.customerAsFilled = m_ui.customer.asFilled;
    return s;
}

// The boxes are filled before the lines are written, so after a false return the header is on show
// without usable rows. The caller has to pass the result to m_rowsRead.
bool Uden::showSlip(const SalesSlip& s) {
    m_ui.txt伝票番号->setText(s.txt伝票番号);
    m_ui.txt日付->setValue(dateOf(s.txt日付));
    m_ui.txtTime->setText(s.txtTime);
    m_ui.customer.cmb担当->setText(s.cmb担当);
    core::showCustomerBlock(m_ui.customer, s);
    // Kept with the block so that slipFromScreen hands the same value back.
    m_ui.customer.asFilled = s.customerAsFilled;
    setMoneyText(m_ui.txt税抜計, s.txt税抜計);
    setMoneyText(m_ui.txt税計, s.txt税計);
    setMoneyText(m_ui.txt合計, s.txt合計);
    setMoneyText(m_ui.customer.txt入金, s.txt入金);
    m_ui.customer.txt入金日付->setValue(dateOf(s.txt入金日付));
    m_ui.txt備考->setPlainText(s.txt備考);
    m_ui.cmb但書->setText(s.cmb但書);
    setMoneyText(m_ui.num領収証番号, s.num領収証番号);
    const bool written = WriteSlipLines(m_ctx.WorkDb, s.lines);
    // Refreshed even after a failed write, so the grid shows what the table really holds.
    m_ui.Grid明細->refresh();
    return written;
}

}  // namespace rivo::slip
