/*
 * Builds a one-tab form for the application settings and carries an AppSettings record between its
 * controls and the database behind ctx.DataDb. The constructor lays out the controls, wires keys
 * and buttons, then clears and reads, because clearing prepares the combo lists and date patterns
 * that the read values are shown with. showValues and shownValues are the two directions of one
 * mapping, so a field added to one needs its counterpart in the other. Registering and deleting
 * both ask for confirmation before they write. The check boxes travel through a hash keyed by
 * field name, which the layout, the key routes and the mapping share.
 */
#include "settings/ui/settinginfo.h"

#include <QCheckBox>
#include <QLabel>
#include <tuple>

#include "core/companysettings.h"
#include "core/context.h"
#include "core/messages/showmsg.h"
#include "core/ui/appshell.h"
#include "core/ui/screenparts.h"
#include "core/ui/screenstyle.h"
#include "platform/text/datetext.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/datebox.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/frame3d.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/tabcontrol.h"
#include "platform/widgets/textbox.h"
#include "settings/appsettings.h"
#include "settings/settingsreset.h"
#include "settings/ui/keyroutes.h"
#include "settings/ui/settingsparts.h"

namespace rivo::settings {

namespace {

QString s(const char16_t* text) { return QString::fromUtf16(text); }

// Default limit on both sides of zero for the two maximum-number boxes, so they start at -99999 to
// 99999; setSlipMaximum can widen the slip one.
constexpr qint64 kSlipMaxLimit = 99999;
const QColor kComboBack{widgets::fromBgr(0x00C0E0FF)};

// Top of a row of the panel, in twips.
constexpr int rowTop(int row) { return 120 + (row - 1) * 540; }

// Rows count from 1: row 3 lands at 120 + 2 * 540 = 1200 twips.
widgets::ComboBox* combo(QWidget* parent, const QString& name, int left, int row, int width) {
    auto* c = placed(new widgets::ComboBox, parent, name, left, rowTop(row), width);
    c->setPickOnly(true);
    return c;
}

// The limits are given in whole units and turned into Money, since that is what the box's range is
// set with.
widgets::NumberBox* wholeBox(QWidget* parent, const QString& name, int left, int row, int width,
                             qint64 min, qint64 max) {
    auto* n = placed(new widgets::NumberBox, parent, name, left, rowTop(row), width);
    n->setRange(Money::fromYen(min), Money::fromYen(max));
    n->setDisplayPattern(QStringLiteral("####0"));
    return n;
}

// An empty box gives nullopt instead of 0, which keeps a blank rate distinct from a rate of zero.
// The cast to int fits the rate boxes, whose range is 0 to 99; the slip number does not go through
// here.
std::optional<int> wholeOf(const widgets::NumberBox* box) {
    if (box->isEmpty()) return std::nullopt;
    return int(box->wholeValue());
}

}  // namespace

// buildLayout has to come first: the member pointers are null until it runs, and both wireKeys and
// the connections below use them.
SettingInfo::SettingInfo(core::AppShell& shell)
    : core::ScreenWindow(shell, s(kSettingInfoName), QStringLiteral("自社情報"), 11475, 6405) {
    buildLayout();
    wireKeys();
    // The company information in the context is reloaded whichever way the entry ends, a declined
    // confirmation or a failed save included.
    connect(cmd登録, &QToolButton::clicked, this, [this] {
        Entry自社情報();
        core::LoadJisyaInfo(this->shell().ctx);
    });
    connect(cmd削除, &QToolButton::clicked, this, &SettingInfo::Delete自社情報);
    connect(cmdクリア, &QToolButton::clicked, this, &SettingInfo::Clear自社情報);
    connect(cmd戻る, &QToolButton::clicked, this, &SettingInfo::goBack);
    connect(cmdメニュー, &QToolButton::clicked, this, &SettingInfo::goToMenu);
    connect(cmd閉じる, &QToolButton::clicked, this, &SettingInfo::closeScreen);
    connect(SSTab1, &widgets::TabControl::doubleClicked, this,
            [this] { showHint(QStringLiteral("SSTab1")); });
    show();
    // The cleared values are also the starting record for the read, and they stay on screen when
    // the read returns false.
    Clear自社情報();
    Read自社情報();
}

// Places the controls row by row in twips. Object names matter beyond lookup: Clear自社情報 derives
// the key of a combo's entries from its name.
void SettingInfo::buildLayout() {
    SSTab1 =
        placed(new widgets::TabControl, panel(), QStringLiteral("SSTab1"), 60, 60, 11340, 6270);
    SSTab1->setFont(widgets::layoutFont(widgets::kPGothic, 11.25));
    auto* page = new widgets::Frame3D;
    page->setObjectName(QStringLiteral("ImFrame3D1"));
    core::paintPanel(page);
    SSTab1->addTab(page, QStringLiteral("管理情報"));

    captionAt(page, QStringLiteral("税処理"), 120, rowTop(1), 900);
    cmb税区分 = combo(page, QStringLiteral("cmb税区分"), 1080, 1, 1200);
    cmb税端数 = combo(page, QStringLiteral("cmb税端数"), 2340, 1, 1300);
    cmb税処理 = combo(page, QStringLiteral("cmb税処理"), 3700, 1, 1100);
    // Files each check box under its field name, which can differ from the control name: chk担当 is
    // kept as 担当登録. The same key serves showValues, shownValues and wireKeys, and a lookup with a
    // misspelt key would give a null pointer.
    auto addSwitch = [&](const char16_t* name, const char16_t* field, const char16_t* label,
                         int left, int row, int width) {
        auto* c = placed(new QCheckBox(s(label)), page, s(name), left, rowTop(row), width);
        c->setFont(widgets::layoutFont(widgets::kPGothic, 12));
        widgets::setBackColor(c, core::PanelBackColor);
        switches.insert(s(field), c);
    };
    addSwitch(u"chk消費税相当額表示", u"消費税相当額表示", u"内税処理のとき消費税相当額を表示する",
              120, 2, 5200);
    captionAt(page, QStringLiteral("年   号"), 120, rowTop(3), 900);
    cmb年号 = combo(page, QStringLiteral("cmb年号"), 1080, 3, 1200);
    addSwitch(u"chk顧客登録", u"顧客登録", u"顧客の自動登録", 7800, 3, 3000);

    captionAt(page, QStringLiteral("税　率"), 120, rowTop(4), 900);
    txt税率 = wholeBox(page, QStringLiteral("txt税率"), 1080, 4, 600, 0, 99);
    captionAt(page, QStringLiteral("%   <"), 1740, rowTop(4), 600);
    captionAt(page, QStringLiteral("実施日付"), 2400, rowTop(4), 960);
    txt税実施 =
        placed(new widgets::DateBox, page, QStringLiteral("txt税実施"), 3420, rowTop(4), 2115);
    // Passed as a function, so the date comes from the context when the box asks for it and is not
    // fixed while the form is built.
    txt税実施->setTodaySource([this] { return this->shell().ctx.today(); });
    QLabel* rate2Caption = captionAt(page, QStringLiteral("<=   税率"), 5600, rowTop(4), 960);
    txt税率2 = wholeBox(page, QStringLiteral("txt税率2"), 6600, 4, 600, 0, 99);
    QLabel* percent = captionAt(page, QStringLiteral("%"), 7260, rowTop(4), 300);
    addSwitch(u"chk担当", u"担当登録", u"担当の自動登録", 7800, 4, 3000);
    // Must be listed from left to right, because fitSwitchDateBox pushes each control past the one
    // before it. The numbers repeat the left positions used above, so a moved control needs
    // changing in both places. The 担当登録 switch has to be in the hash already.
    m_afterSwitchDate = {{rate2Caption, 5600},
                         {txt税率2, 6600},
                         {percent, 7260},
                         {switches.value(s(u"担当登録")), 7800}};

    addSwitch(u"chk商品登録", u"商品登録", u"商品の自動登録", 120, 5, 2700);
    addSwitch(u"chk敬称登録", u"敬称登録", u"敬称の自動登録", 2900, 5, 2700);
    addSwitch(u"chk単位登録", u"単位登録", u"単位の自動登録", 5700, 5, 2700);
    addSwitch(u"chk備考", u"備考登録", u"備考の自動登録", 7800, 5, 3000);
    addSwitch(u"chk商品区分", u"商品区分", u"商品区分の自動登録", 120, 6, 2700);
    addSwitch(u"chk顧客グループ", u"顧客グループ登録", u"顧客グループの自動登録", 2900, 6, 3200);
    addSwitch(u"chk顧客区分", u"顧客区分", u"顧客区分の自動登録", 7800, 6, 3000);

    addSwitch(u"chk入金金種", u"入金金種", u"入金金種自動登録", 120, 7, 2700);
    captionAt(page, QStringLiteral("売上伝票最大番号"), 2900, rowTop(7), 1900);
    txt売上伝票番号MAX = wholeBox(page, QStringLiteral("txt売上伝票番号MAX"), 4860, 7, 1100,
                                  -kSlipMaxLimit, kSlipMaxLimit);
    captionAt(page, QStringLiteral("商品参照リスト"), 6120, rowTop(7), 1620);
    cmb商品参照リスト = combo(page, QStringLiteral("cmb商品参照リスト"), 7800, 7, 1800);

    addSwitch(u"chkゼロ表示", u"単価数量ゼロ表示", u"単価、数量のゼロ表示", 120, 8, 2700);
    addSwitch(u"Chk顧客クイック", u"顧客クイック", u"顧客クイック読込", 2900, 8, 2700);
    captionAt(page, QStringLiteral("売上一覧の読込順"), 5700, rowTop(8), 2040);
    cmb売上一覧読込順 = combo(page, QStringLiteral("cmb売上一覧読込順"), 7800, 8, 2200);

    addSwitch(u"chkYubinEria", u"YubinLocalEriaSw", u"郵便番号辞書エリア", 120, 9, 2700);
    captionAt(page, QStringLiteral(" エリア名"), 2900, rowTop(9), 1000);
    txtYubinEriaName = placed(new widgets::TextBox, page, QStringLiteral("txtYubinEriaName"), 3960,
                              rowTop(9), 2600);

    captionAt(page, QStringLiteral("小数使用"), 120, rowTop(10), 1000);
    cmb小数使用 = combo(page, QStringLiteral("cmb小数使用"), 1140, 10, 1500);
    cmb小数使用->setSwallowDelete(false);
    captionAt(page, QStringLiteral("単価 x 数量の端数処理"), 2800, rowTop(10), 2400);
    cmb売伝行金額端数 = combo(page, QStringLiteral("cmb売伝行金額端数"), 5260, 10, 1400);
    cmb売伝行金額端数->setSwallowDelete(false);
    captionAt(page, QStringLiteral("領収書最大番号"), 6900, rowTop(10), 1700);
    num領収書番号MAX = wholeBox(page, QStringLiteral("num領収書番号MAX"), 8660, 10, 1100,
                                -kSlipMaxLimit, kSlipMaxLimit);
    for (widgets::ComboBox* c : {cmb税区分, cmb税端数, cmb税処理, cmb年号})
        widgets::setBackColor(c, kComboBack);

    // The block takes the addresses of the button members and fills them in, so the constructor
    // can connect the buttons only after this call.
    core::buttonBlock(page,
                      {
                          {&cmd戻る, u"cmd戻る", u"戻る", QStyle::SP_ArrowBack},
                          {&cmdメニュー, u"cmdメニュー", u"メニュー", QStyle::SP_DesktopIcon},
                          {&cmd登録, u"cmd登録", u"登録", QStyle::SP_DialogSaveButton},
                          {&cmd削除, u"cmd削除", u"削除", QStyle::SP_TrashIcon},
                          {&cmdクリア, u"cmdクリア", u"クリア", QStyle::SP_DialogResetButton},
                          {&cmd閉じる, u"cmd閉じる", u"閉じる", QStyle::SP_DialogCloseButton},
                      },
                      QRect(5100, 60, 960, 900), QPoint(990, 0), 6);
}

// A chain call names a control, then the one that follows it and the one that precedes it, with
// nullptr where there is none. The tax controls form one path: 税区分, 税端数, 税処理, 税率, 税実施, 税率2 and
// then the 担当登録 switch.
void SettingInfo::wireKeys() {
    auto* routes = new KeyRoutes(this);
    routes->chain(cmb税区分, cmb税端数, nullptr);
    routes->chain(cmb税端数, cmb税処理, cmb税区分);
    routes->chain(cmb税処理, txt税率, cmb税端数);
    routes->chain(cmb年号, switches.value(s(u"顧客登録")), txt税実施);
    routes->route(switches.value(s(u"単位登録")), Qt::Key_Up, switches.value(s(u"敬称登録")));
    routes->chain(txt税率, txt税実施, cmb税処理);
    routes->chain(txt税実施, txt税率2, txt税率);
    routes->chain(txt税率2, switches.value(s(u"担当登録")), txt税実施);
    routes->chain(txtYubinEriaName, cmb小数使用, switches.value(s(u"YubinLocalEriaSw")));
}

// Works out the range anew on each call, so a widening made for one record does not linger for the
// next. A value of 123456 gives -123456 to 123456, while 500 or no value gives the default -99999
// to 99999.
void SettingInfo::setSlipMaximum(std::optional<qint64> value) {
    // A stored number beyond the box's range is shown and saved back as it stands.
    const qint64 wide = value ? std::max(kSlipMaxLimit, std::abs(*value)) : kSlipMaxLimit;
    // The range goes in before the value, so the box already admits a large number when it
    // arrives.
    txt売上伝票番号MAX->setRange(Money::fromYen(-wide), Money::fromYen(wide));
    if (value)
        txt売上伝票番号MAX->setValue(*value);
    else
        txt売上伝票番号MAX->clearValue();
}

// Overwrites every control it maps, so anything typed but not registered is lost. The combo lists
// and the date patterns should be in place before the call, as Clear自社情報 arranges.
void SettingInfo::showValues(const AppSettings& v) {
    const std::pair<widgets::ComboBox*, const QString*> combos[] = {
        {cmb税区分, &v.税区分},
        {cmb税端数, &v.税端数},
        {cmb税処理, &v.税処理},
        {cmb年号, &v.年号},
        {cmb商品参照リスト, &v.商品参照リスト},
        {cmb売上一覧読込順, &v.売上一覧読込順},
        {cmb小数使用, &v.小数使用},
        {cmb売伝行金額端数, &v.売伝行金額端数},
    };
    for (const auto& [box, text] : combos) box->setText(*text);
    // A missing rate empties the box; showing 0 instead would be saved back as a real rate of
    // zero.
    auto setWhole = [](widgets::NumberBox* box, std::optional<int> n) {
        if (n)
            box->setValue(qint64(*n));
        else
            box->clearValue();
    };
    setWhole(txt税率, v.税率);
    setWhole(txt税率2, v.税率2);
    txt税実施->setValue(v.税実施);
    setSlipMaximum(v.売上伝票番号MAX);
    txtYubinEriaName->setText(v.YubinLocalEria);
    // The loop runs over the form's switches, not the record's: a key the record lacks comes back
    // as false and unticks its box.
    for (auto it = switches.cbegin(); it != switches.cend(); ++it)
        it.value()->setChecked(v.switches.value(it.key()));
}

// Builds the record from the controls alone, without the database. Read自社情報 uses it as a base to
// read over, and Entry自社情報 as the record to save.
AppSettings SettingInfo::shownValues() const {
    AppSettings v;
    v.税区分 = cmb税区分->text();
    v.税端数 = cmb税端数->text();
    v.税処理 = cmb税処理->text();
    v.年号 = cmb年号->text();
    v.商品参照リスト = cmb商品参照リスト->text();
    v.売上一覧読込順 = cmb売上一覧読込順->text();
    v.小数使用 = cmb小数使用->text();
    v.売伝行金額端数 = cmb売伝行金額端数->text();
    v.税率 = wholeOf(txt税率);
    v.税率2 = wholeOf(txt税率2);
    v.税実施 = txt税実施->value();
    // Taken at full 64-bit width and not through wholeOf, which would cut it to int. An empty box
    // leaves the field unset.
    if (!txt売上伝票番号MAX->isEmpty()) v.売上伝票番号MAX = txt売上伝票番号MAX->wholeValue();
    v.YubinLocalEria = txtYubinEriaName->text();
    for (auto it = switches.cbegin(); it != switches.cend(); ++it)
        v.switches.insert(it.key(), it.value()->isChecked());
    return v;
}

// Changes the screen only, never the stored row. Lists and patterns are set first and the cleared
// values last, so the values land in controls that are ready for them.
void SettingInfo::Clear自社情報() {
    // Dropping the three letters "cmb" from the object name gives the list's key, so cmb税区分 is
    // filled from entries("税区分"). Renaming one of these controls would change the list it asks
    // for.
    for (widgets::ComboBox* box : {cmb税区分, cmb税端数, cmb税処理, cmb年号, cmb商品参照リスト,
                                   cmb小数使用, cmb売伝行金額端数})
        box->setItems(AppSettings::entries(box->objectName().mid(3)));
    cmb売上一覧読込順->setItems({});
    // The era setting picks the edit, display and calendar patterns together, and the box width
    // with them: the Japanese era form is longer, hence 2115 twips against 1545.
    const bool western = shell().ctx.settings.EraDisplaySetting == QStringLiteral("西暦");
    txt税実施->setEditPattern(western ? QStringLiteral("yyyy/mm/dd")
                                      : QStringLiteral("ggg ee年mm月dd日"));
    txt税実施->setDisplayPattern(western ? QStringLiteral("yyyy/mm/dd")
                                         : QStringLiteral("ggg ee年mm月dd日"));
    txt税実施->setCalendarTitlePattern(western ? QStringLiteral("yyyy年 mm月")
                                               : QStringLiteral("ggg ee年 mm月"));
    // Has to follow setDisplayPattern, because the fitting measures a date formatted with the
    // current display pattern.
    fitSwitchDateBox(western ? 1545 : 2115);
    showValues(AppSettings::cleared());
}

void SettingInfo::fitSwitchDateBox(int designWidth) {
    // Never narrower than a date it shows (the IPA digits are wider than the design's), so the
    // operator sees the whole date it read before registering it.
    const QString widest = text::formatDate(QDate(2028, 12, 28), txt税実施->displayPattern());
    txt税実施->resize(std::max(widgets::px(designWidth), txt税実施->widthToShow(widest)),
                      txt税実施->height());
    // The rest of the row: each control keeps its place until the one before it reaches it,
    // and a caption is as wide as its text.
    int right = txt税実施->geometry().right();
    for (const auto& [control, left] : m_afterSwitchDate) {
        // The caption is widened before its right edge is taken below, so the next control clears
        // the full text. It only grows, which keeps repeated calls stable.
        if (auto* caption = qobject_cast<QLabel*>(control))
            caption->resize(std::max(caption->width(), caption->sizeHint().width()),
                            caption->height());
        // Works in pixels and starts from the design position each time, so a control returns to
        // its place once the date box is narrow again. With a design place of 370 and a previous
        // right edge of 380 it moves to 383; with an edge of 360 it stays at 370.
        control->move(std::max(widgets::px(left), right + 3), control->y());
        right = control->geometry().right();
    }
}

// Reads over the values now shown, so a field the read does not set keeps what is on screen. When
// the read returns false the controls are left alone.
void SettingInfo::Read自社情報() {
    AppSettings v = shownValues();
    if (v.read(shell().ctx.DataDb)) showValues(v);
}

// Checks the two rates against the stored row, asks, saves what the controls show, and reports.
// Each early return comes before or instead of a completed save, and the screen keeps the
// operator's input.
void SettingInfo::Entry自社情報() {
    core::Context& ctx = shell().ctx;
    // An emptied rate box would keep the stored rate while showing none.
    AppSettings stored = AppSettings::cleared();
    // If the row cannot be read, neither rate counts as held and the check below lets empty boxes
    // through.
    const bool read = stored.read(ctx.DataDb);
    const std::tuple<widgets::NumberBox*, bool, QString> rates[] = {
        {txt税率, read && stored.税率.has_value(), QStringLiteral("税率が")},
        {txt税率2, read && stored.税率2.has_value(), QStringLiteral("実施日からの税率が")}};
    // With a stored 税率 of 10 and an emptied box, the operator gets the message, the focus goes to
    // that box and nothing is saved. If no rate is stored either, an empty box passes. 税率 is
    // checked before 税率2, so only the first gap is reported.
    for (const auto& [box, held, name] : rates)
        if (box->isEmpty() && held) {
            core::ShowMsg(ctx, QStringLiteral("入力"), QStringLiteral("必須入力なし"), name);
            box->setFocus();
            return;
        }
    if (!core::ShowMsg(ctx, QStringLiteral("登録"), QStringLiteral("確認"), windowTitle())) return;
    if (!shownValues().save(ctx.DataDb)) {
        core::ShowRegisterFailed(ctx);
        return;
    }
    core::ShowMsg(ctx, QStringLiteral("登録"), QStringLiteral("完了"), windowTitle());
}

// Resets the row to its defaults through ResetSettingsRow.
void SettingInfo::Delete自社情報() {
    core::Context& ctx = shell().ctx;
    if (!core::ShowMsg(ctx, QStringLiteral("削除"), QStringLiteral("確認"), windowTitle())) return;
    if (!ResetSettingsRow(ctx.DataDb, ResetKind::Defaults)) {
        core::ShowDeleteFailed(ctx);
        return;
    }
    // Runs only after the reset succeeded, so a failure leaves the shown values in place. The
    // screen gets the cleared record; the row is not read back.
    Clear自社情報();
    core::ShowMsg(ctx, QStringLiteral("削除"), QStringLiteral("完了"), windowTitle());
}

}  // namespace rivo::settings
