/*
 * Builds a two-tab screen: an introduction, and a page where the standard paper for slips,
 * invoices and sales lists is chosen and the setup window of each form is opened. The constructor
 * builds the layout, shows the window, fills the combos with their lists and initial values and
 * then lays the stored choices over them. Storing passes the combo texts through a StandardPapers
 * object and afterwards refreshes the shared settings. The launcher buttons are all made by one
 * helper, which ties a button to a screen name.
 */
#include "settings/ui/setdenpyo.h"

#include <QLabel>

#include "core/context.h"
#include "core/messages/showmsg.h"
#include "core/ui/appshell.h"
#include "core/ui/screenparts.h"
#include "core/ui/screenstyle.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/frame3d.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/tabcontrol.h"
#include "settings/standardpapers.h"
#include "settings/ui/settingsparts.h"

namespace rivo::settings {

namespace {

QString s(const char16_t* text) { return QString::fromUtf16(text); }

const QColor kComboBack{widgets::fromBgr(0x00B1E8F8)};

QLabel* groupHeader(QWidget* page, const QString& text, int left, int top) {
    QLabel* label = captionAt(page, text, left, top, 1800);
    widgets::setForeColor(label, core::TitleForeColor);
    return label;
}

}  // namespace

SetDenpyo::SetDenpyo(core::AppShell& shell)
    : core::ScreenWindow(shell, s(kSetDenpyoName), QStringLiteral("伝票設定"), 9600, 6000) {
    // Done before show(), because changing the flags of a visible window hides it.
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    buildLayout();
    // The copy into the settings runs after every click, also when the question was declined or
    // the save failed. It is given only the context, so unsaved combo texts do not reach the
    // settings through it.
    connect(cmd登録, &QToolButton::clicked, this, [this] {
        Entry伝票設定();
        Read伝票用紙();
    });
    connect(cmdクリア, &QToolButton::clicked, this, &SetDenpyo::Clear伝票設定);
    connect(cmd戻る, &QToolButton::clicked, this, &SetDenpyo::goBack);
    connect(cmdメニュー, &QToolButton::clicked, this, &SetDenpyo::goToMenu);
    connect(cmd閉じる, &QToolButton::clicked, this, &SetDenpyo::closeScreen);
    connect(cmdHint, &QToolButton::clicked, this, [this] { showHint(QStringLiteral("cmdHint")); });
    connect(cmdHint1, &QToolButton::clicked, this,
            [this] { showHint(QStringLiteral("cmdHint1")); });
    show();
    Forminit();
    // This must precede the read: it fills the lists and sets the initial values, and in the
    // reverse order it would overwrite the stored choices.
    Clear伝票設定();
    Read伝票設定();
}

QString SetDenpyo::introText() {
    return QStringLiteral(
        "印刷が早くて綺麗な専用伝票をぜひご利用ください。\r\n\r\n"
        "専用伝票については、お買い求めの販売店にお問い合わせください。\r\n\r\n"
        "これらの専用伝票を無断で複製したりすると法律で罰せられます。"
        "くれぐれもご注意ください。\r\n"
        "専用伝票のリストおよびフォームの詳細は下のボタンをクリックしてください。");
}

void SetDenpyo::buildLayout() {
    // Made before the button frame, which has the same parent. Later siblings lie on top, so the
    // frame covers the corner of the tab area; created the other way round it would be hidden.
    SSTab1 = placed(new widgets::TabControl, panel(), QStringLiteral("SSTab1"), 60, 60, 9480, 5880);
    SSTab1->setFont(widgets::layoutFont(widgets::kPGothic, 11.25));
    auto* intro = new widgets::Frame3D;
    auto* papers = new widgets::Frame3D;
    for (QWidget* page : {intro, papers}) core::paintPanel(page);
    SSTab1->addTab(intro, QStringLiteral("はじめに"));
    SSTab1->addTab(papers, QStringLiteral("伝票設定"));

    lblはじめに = captionAt(intro, {}, 240, 1080, 8900, 12, 2700);
    lblはじめに->setObjectName(QStringLiteral("lblはじめに"));
    lblはじめに->setWordWrap(true);
    lblはじめに->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    cmd伝票リスト = launcher(intro, QStringLiteral("cmd伝票リスト"), QStringLiteral("使用可能伝票"),
                             s(kSenyoDenpyoListName), 240, 3960);
    // launcher gives every button the same 870 by 480, so the larger size has to be set after it.
    // The button then ends at 240 + 1800 = 2040, which leaves 120 before the hint button at 2160.
    widgets::resizeTwips(cmd伝票リスト, 1800, 600);
    cmdHint1 =
        core::menuButton(QStringLiteral("cmdHint1"), {}, QStyle::SP_MessageBoxQuestion, intro);
    widgets::placeTwips(cmdHint1, 2160, 3960, 600, 600);
    buildPapersTab(papers);

    // Over the top right of the tab area, on both tabs.
    auto* frame =
        placed(new widgets::Frame3D, panel(), QStringLiteral("ImFrame3D1"), 4920, 360, 4560, 780);
    core::paintPanel(frame);
    // Five buttons in a single row, 900 apart: the last starts at 60 + 4 * 900 = 3660 and ends at
    // 4530, just inside the 4560 of the frame. A sixth would need a wider frame.
    core::buttonBlock(frame,
                      {
                          {&cmd戻る, u"cmd戻る", u"戻る", QStyle::SP_ArrowBack},
                          {&cmdメニュー, u"cmdメニュー", u"ﾒﾆｭｰ", QStyle::SP_DesktopIcon},
                          {&cmd登録, u"cmd登録", u"登録", QStyle::SP_DialogSaveButton},
                          {&cmdクリア, u"cmdクリア", u"クリア", QStyle::SP_DialogResetButton},
                          {&cmd閉じる, u"cmd閉じる", u"閉じる", QStyle::SP_DialogCloseButton},
                      },
                      QRect(60, 60, 870, 660), QPoint(900, 0), 5);
    // Opens on the paper page, the second tab; the introduction is index 0.
    SSTab1->setCurrentIndex(1);
}

void SetDenpyo::buildPapersTab(QWidget* page) {
    // Puts the caption at the given left and the combo 1560 further on. From 120 the combo runs
    // from 1680 to 3180, which leaves room for the A4 button at 3360.
    auto paperCombo = [&](const QString& name, int left, int top) {
        captionAt(page, QStringLiteral("標準使用用紙"), left, top, 1500);
        auto* c = placed(new widgets::ComboBox, page, name, left + 1560, top, 1500);
        c->setPickOnly(true);
        widgets::setBackColor(c, kComboBack);
        return c;
    };
    // Derives the target from the caption: D610 opens SetPrnD610. The caption is thus part of the
    // screen name, and changing it changes which window is looked up. Buttons whose target does
    // not follow this pattern, or that stand alone, call launcher directly.
    auto row = [&](QList<std::pair<const char16_t*, const char16_t*>> buttons, int top) {
        int left = 120;
        for (const auto& [name, caption] : buttons) {
            launcher(page, s(name), s(caption), QStringLiteral("SetPrn") + s(caption), left, top);
            // A button is 870 wide, so this leaves a gap of 30. Five buttons start at 120 to 3720
            // and end at 4590, clear of the right-hand column at 5400.
            left += 900;
        }
    };
    groupHeader(page, QStringLiteral("売上伝票"), 120, 900);
    cmb売上伝票用紙 = paperCombo(QStringLiteral("cmb売上伝票用紙"), 120, 1320);
    launcher(page, QStringLiteral("cmdDA4"), QStringLiteral("A4"), QStringLiteral("SetPrnDA4"),
             3360, 1260);
    row({{u"CmdD610", u"D610"},
         {u"CmdD620", u"D620"},
         {u"CmdD630", u"D630"},
         {u"CmdD640", u"D640"},
         {u"CmdD650", u"D650"}},
        1860);
    groupHeader(page, QStringLiteral("請求書"), 120, 2580);
    cmb請求書用紙 = paperCombo(QStringLiteral("cmb請求書用紙"), 120, 3000);
    launcher(page, QStringLiteral("cmdBA4"), QStringLiteral("A4"), QStringLiteral("SetPrnBA4"),
             3360, 2940);
    row({{u"CSCmdBtn1", u"B610"},
         {u"CSCmdBtn2", u"B620"},
         {u"CSCmdBtn3", u"B630"},
         {u"CSCmdBtn4", u"B640"},
         {u"CSCmdBtn5", u"B650"}},
        3540);
    row({{u"CSCmdBtn6", u"B810"}}, 4140);

    cmdHint = core::menuButton(QStringLiteral("cmdHint"), {}, QStyle::SP_MessageBoxQuestion, page);
    widgets::placeTwips(cmdHint, 8640, 960, 600, 600);
    groupHeader(page, QStringLiteral("日配伝票"), 5400, 1620);
    launcher(page, QStringLiteral("CSCmdBtn11"), QStringLiteral("B710"),
             QStringLiteral("SetPrnB710"), 5400, 2040);
    groupHeader(page, QStringLiteral("売上一覧"), 5400, 2760);
    cmb売上一覧用紙 = paperCombo(QStringLiteral("cmb売上一覧用紙"), 5400, 3180);
    // The target ends in a U that the caption lacks, so the name has to be written out here; the
    // same holds for the next button.
    launcher(page, QStringLiteral("CSCmdBtn8"), QStringLiteral("LC610"),
             QStringLiteral("SetPrnLC610U"), 5400, 3720);
    launcher(page, QStringLiteral("CSCmdBtn9"), QStringLiteral("LC620"),
             QStringLiteral("SetPrnLC620U"), 6300, 3720);
    launcher(page, QStringLiteral("CSCmdBtn10"), QStringLiteral("Q610"),
             QStringLiteral("SetPrnQ610"), 5400, 4500);
}

// Makes a button that opens the screen named by target, and records it under its object name. The
// parent page owns the button.
widgets::PictureButton* SetDenpyo::launcher(QWidget* page, const QString& name,
                                            const QString& caption, const QString& target, int left,
                                            int top) {
    auto* b = new widgets::PictureButton(caption, page);
    b->setObjectName(name);
    b->setCaptionFont(widgets::layoutFont(widgets::kPGothic, 9));
    widgets::placeTwips(b, left, top, 870, 480);
    // A window the program does not have yet keeps its button disabled, as the menu's do.
    b->setEnabled(shell().hasScreen(target));
    // The name is captured by value, since the parameter is only a reference and may be gone by
    // the time of the click.
    connect(b, &QToolButton::clicked, this, [this, target] { shell().showScreen(target); });
    // Keyed by object name, so the names must be unique across both tabs.
    launchers.insert(name, b);
    return b;
}

void SetDenpyo::Forminit() { lblはじめに->setText(introText()); }

// Takes the initial values from a freshly made StandardPapers and refills the lists as well. Only
// the screen changes: the stored choices stay until the operator registers.
void SetDenpyo::Clear伝票設定() {
    const StandardPapers initial;
    cmb売上伝票用紙->setItems(StandardPapers::slipChoices());
    cmb売上伝票用紙->setText(initial.売上伝票用紙);
    cmb請求書用紙->setItems(StandardPapers::invoiceChoices());
    cmb請求書用紙->setText(initial.請求書用紙);
    cmb売上一覧用紙->setItems(StandardPapers::listChoices());
    cmb売上一覧用紙->setText(initial.売上一覧用紙);
}

void SetDenpyo::Read伝票設定() {
    StandardPapers papers;
    // Starts the invoice field from the choice on screen, so a read that leaves this field alone
    // puts the same text back into the combo.
    papers.請求書用紙 = cmb請求書用紙->text();
    // On a failed read all three combos keep what they show, which at loading are the initial
    // values.
    if (!papers.read(shell().ctx)) return;
    cmb請求書用紙->setText(papers.請求書用紙);
    cmb売上一覧用紙->setText(papers.売上一覧用紙);
    cmb売上伝票用紙->setText(papers.売上伝票用紙);
}

void SetDenpyo::Entry伝票設定() {
    core::Context& ctx = shell().ctx;
    if (!core::ShowMsg(ctx, QStringLiteral("登録"), QStringLiteral("確認"), windowTitle())) return;
    // The object is filled completely from the combos before saving, so all three choices are
    // handed over together, changed or not.
    StandardPapers papers;
    papers.売上伝票用紙 = cmb売上伝票用紙->text();
    papers.請求書用紙 = cmb請求書用紙->text();
    papers.売上一覧用紙 = cmb売上一覧用紙->text();
    // After a failure the combos keep the operator's choices, so registering can be tried again.
    if (!papers.save(ctx)) {
        core::ShowRegisterFailed(ctx);
        return;
    }
    core::ShowMsg(ctx, QStringLiteral("登録"), QStringLiteral("完了"), windowTitle());
    cmb売上伝票用紙->setFocus();
}

void SetDenpyo::Read伝票用紙() { StandardPapers::copyIntoSettings(shell().ctx); }

}  // namespace rivo::settings
