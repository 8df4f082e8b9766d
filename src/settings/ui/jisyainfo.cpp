/*
 * Builds the company profile screen from one table of rows and moves its nine texts between the
 * boxes and the settings row. Position is what ties everything together: the row table, the box
 * list, the length limits, the values read and the texts saved all share one index. The
 * constructor builds the layout, connects buttons and keys, shows the window, then clears and
 * reads the boxes. Storing and deleting ask first and report success or failure.
 */
#include "settings/ui/jisyainfo.h"

#include <QLabel>

#include "core/companysettings.h"
#include "core/context.h"
#include "core/messages/showmsg.h"
#include "core/postal/postalcode.h"
#include "core/ui/appshell.h"
#include "core/ui/screenparts.h"
#include "core/ui/screenstyle.h"
#include "platform/widgets/frame3d.h"
#include "platform/widgets/keypreview.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/textbox.h"
#include "settings/companyprofile.h"
#include "settings/settingsreset.h"
#include "settings/ui/keyroutes.h"
#include "settings/ui/settingsparts.h"

namespace rivo::settings {

namespace {

QString s(const char16_t* text) { return QString::fromUtf16(text); }

// The width is that of the text box alone, in twips; buildLayout adds the room for the caption and
// the margins.
struct Row {
    const char16_t* label;
    const char16_t* box;
    int width;
};
// The order is a contract: the same index picks the limit, the value read and the value saved, and
// the header's accessors expect the postal code at 2 and the address at 3. Moving a row here alone
// would put texts into the wrong fields.
constexpr Row kRows[] = {
    {u"自社名", u"txt自社名", 4200},        {u"自社名2", u"txt自社名2", 4200},
    {u"郵便番号", u"txt郵便番号", 1500},    {u"住　　　所", u"txt住所", 6900},
    {u"電話番号", u"txt電話番号", 2400},    {u"ＦＡＸ番号", u"txtFAX", 2400},
    {u"取引銀行１", u"txt取引銀行1", 6900}, {u"取引銀行２", u"txt取引銀行2", 6900},
    {u"取引銀行３", u"txt取引銀行3", 6900},
};

}  // namespace

JisyaInfo::JisyaInfo(core::AppShell& shell)
    : core::ScreenWindow(shell, s(kJisyaInfoName), QStringLiteral("自社情報"), 9045, 5265) {
    buildLayout();
    // The load runs whatever Entry自社情報 did, as that method returns nothing: also after a declined
    // question or a failed save.
    connect(cmd登録, &QToolButton::clicked, this, [this] {
        Entry自社情報();
        core::LoadJisyaInfo(this->shell().ctx);
    });
    connect(cmd削除, &QToolButton::clicked, this, &JisyaInfo::Delete自社情報);
    connect(cmdクリア, &QToolButton::clicked, this, [this] {
        Clear自社情報();
        boxes.first()->setFocus();
    });
    connect(cmd戻る, &QToolButton::clicked, this, &JisyaInfo::goBack);
    connect(cmdメニュー, &QToolButton::clicked, this, &JisyaInfo::goToMenu);
    connect(cmd閉じる, &QToolButton::clicked, this, &JisyaInfo::closeScreen);
    const std::pair<int, widgets::PictureButton*> keyed[] = {{Qt::Key_F1, cmd戻る},
                                                             {Qt::Key_F2, cmdメニュー},
                                                             {Qt::Key_F5, cmd登録},
                                                             {Qt::Key_F6, cmd削除},
                                                             {Qt::Key_F9, cmdクリア}};
    // The keys go through click(), so each does exactly what its button does and has no effect
    // while that button is disabled.
    for (const auto& [key, button] : keyed) keys()->map(key, [button] { button->click(); });
    keys()->map(Qt::Key_Escape, [this] { close(); });
    connect(txt郵便番号(), &widgets::TextBox::left, this, &JisyaInfo::fillAddress);

    show();
    // Clearing has to come before reading, because the read leaves a box alone when its value is
    // absent.
    Clear自社情報();
    Read自社情報();
    boxes.first()->setFocus();
}

void JisyaInfo::buildLayout() {
    auto* routes = new KeyRoutes(this);
    int top = 120;
    for (const Row& r : kRows) {
        // The extra 1740 is the 1620 before the box plus 120 after it. A 4200 box gives a frame of
        // 5940 that ends at 6060, just left of the button block at 6180. The 6900 boxes reach
        // under that block, but the first of them starts at 1740, below its lower edge at 1500.
        auto* frame = placed(new widgets::Frame3D, panel(), {}, 120, top, r.width + 1740, 480);
        core::paintPanel(frame);
        captionAt(frame, s(r.label), 60, 60, 1500);
        auto* box = placed(new widgets::TextBox, frame, s(r.box), 1620, 60, r.width);
        // The box is not in the list yet, so the list's size is the index of the current row.
        // Appending first would shift every limit by one.
        box->setMaxLength(CompanyProfile::limits()[boxes.size()],
                          widgets::TextBox::LimitUnit::Characters);
        boxes.append(box);
        top += 540;
    }
    // A second pass, as a box can only be chained to the next one once all exist. The null at
    // either end makes no route, so Up in the first box and Enter in the last are not redirected.
    for (int i = 0; i < boxes.size(); ++i)
        routes->chain(boxes[i], i + 1 < boxes.size() ? boxes[i + 1] : nullptr,
                      i > 0 ? boxes[i - 1] : nullptr);

    auto* buttons =
        placed(new widgets::Frame3D, panel(), QStringLiteral("ImFrame3D10"), 6180, 120, 2745, 1380);
    core::paintPanel(buttons);
    // The call sets the button members through the pointers given and also returns the buttons,
    // which the loop below uses for the tab order.
    const QList<widgets::PictureButton*> made =
        core::buttonBlock(buttons,
                          {
                              {&cmd戻る, u"cmd戻る", u"戻る", QStyle::SP_ArrowBack},
                              {&cmdメニュー, u"cmdメニュー", u"ﾒﾆｭｰ", QStyle::SP_DesktopIcon},
                              {&cmd登録, u"cmd登録", u"登録", QStyle::SP_DialogSaveButton},
                              {&cmd削除, u"cmd削除", u"削除", QStyle::SP_TrashIcon},
                              {&cmdクリア, u"cmdクリア", u"クリア", QStyle::SP_DialogResetButton},
                              {&cmd閉じる, u"cmd閉じる", u"閉じる", QStyle::SP_DialogCloseButton},
                          },
                          QRect(60, 60, 855, 615), QPoint(885, 645), 3);
    // The buttons follow the boxes in the tab order.
    QWidget* previous = boxes.last();
    for (widgets::PictureButton* b : made) {
        setTabOrder(previous, b);
        previous = b;
    }
}

void JisyaInfo::Clear自社情報() {
    for (widgets::TextBox* box : boxes) box->clear();
}

void JisyaInfo::Read自社情報() {
    CompanyProfile profile;
    // When the read fails the boxes stay as they are, which after the constructor's clear means
    // empty.
    if (!profile.read(shell().ctx.DataDb)) return;
    for (int i = 0; i < boxes.size(); ++i)
        if (profile.values[size_t(i)]) boxes[i]->setText(*profile.values[size_t(i)]);
}

void JisyaInfo::Entry自社情報() {
    core::Context& ctx = shell().ctx;
    if (!core::ShowMsg(ctx, QStringLiteral("登録"), QStringLiteral("確認"), windowTitle())) return;
    // Collected in row order, since save receives the texts by position without names.
    QStringList texts;
    for (widgets::TextBox* box : boxes) texts.append(box->text());
    if (!CompanyProfile::save(ctx.DataDb, texts)) {
        core::ShowRegisterFailed(ctx);
        return;
    }
    core::ShowMsg(ctx, QStringLiteral("登録"), QStringLiteral("完了"), windowTitle());
    boxes.first()->setFocus();
}

void JisyaInfo::Delete自社情報() {
    core::Context& ctx = shell().ctx;
    if (!core::ShowMsg(ctx, QStringLiteral("削除"), QStringLiteral("確認"), windowTitle())) return;
    // The boxes are emptied only after the stored row has been reset, so a failure leaves the
    // typed texts in place.
    if (!ResetSettingsRow(ctx.DataDb, ResetKind::EmptyProfile)) {
        core::ShowDeleteFailed(ctx);
        return;
    }
    Clear自社情報();
    core::ShowMsg(ctx, QStringLiteral("削除"), QStringLiteral("完了"), windowTitle());
}

// Runs each time the focus leaves the postal code box; with an empty code there is no lookup.
void JisyaInfo::fillAddress() {
    // An address already typed is never replaced.
    if (txt郵便番号()->text().isEmpty() || !txt住所()->text().isEmpty()) return;
    txt住所()->setText(core::LookupAddress(shell().ctx, txt郵便番号()->text()));
}

}  // namespace rivo::settings
