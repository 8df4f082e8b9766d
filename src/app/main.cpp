// PrjRivo: the one place that builds the shared context and the screens' shell and hands
// them on.
#include <QApplication>
#include <QCryptographicHash>

#include "analysis/ui/dayslist.h"
#include "analysis/ui/frmreceipt.h"
#include "analysis/ui/kokyakujuni.h"
#include "analysis/ui/monthlist.h"
#include "analysis/ui/syohinjuni.h"
#include "calendar/ui/calinput.h"
#include "conversion/ui/frmdataconversion.h"
#include "core/context.h"
#include "core/ui/appshell.h"
#include "core/ui/mainmenu.h"
#include "core/ui/qtmessagesink.h"
#include "invoicing/ui/seikyulist.h"
#include "layouts/frame/printcontext.h"
#include "ledgerlist/ui/uriagelist.h"
#include "lookup/common/ui/qtlookups.h"
#include "maintenance/ui/hosyu.h"
#include "masters/ui/codemaster.h"
#include "masters/ui/kokyaku.h"
#include "masters/ui/syohin.h"
#include "payments/ui/nden.h"
#include "payments/ui/nyukinlist.h"
#include "platform/report/qtprinttarget.h"
#include "platform/shell/qtdialogs.h"
#include "platform/shell/singleinstance.h"
#include "platform/shell/systemfontfaces.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/qtinputmethod.h"
#include "platform/widgets/qttranslations.h"
#include "printsettings/invoices/ui/invoiceformdialogs.h"
#include "printsettings/slips/ui/slipformdialogs.h"
#include "settings/ui/aboutbox.h"
#include "settings/ui/denpyoimg.h"
#include "settings/ui/hintwindow.h"
#include "settings/ui/jisyainfo.h"
#include "settings/ui/senyodenpyolist.h"
#include "settings/ui/setdenpyo.h"
#include "settings/ui/settinginfo.h"
#include "slip/ui/uden.h"

namespace {

// One program per user and install folder: two installs are two programs.
QString instanceKey(const QString& programFolder) {
    const QByteArray folder =
        QCryptographicHash::hash(programFolder.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return QStringLiteral("PrjRivo-") + qEnvironmentVariable("USER") + QLatin1Char('-') +
           QString::fromLatin1(folder);
}

void addScreens(rivo::core::AppShell& shell, rivo::lookup::Lookups& lookups,
                rivo::shell::FontFaces& fonts) {
    using rivo::core::AppShell;
    rivo::printsettings::slips::AddSlipFormDialogs(shell, fonts);
    rivo::printsettings::invoices::AddInvoiceFormDialogs(shell, fonts);
    shell.addScreen(QString::fromUtf16(rivo::core::kHintName),
                    [](AppShell& s) { return new rivo::settings::HintWindow(s); });
    shell.addScreen(QString::fromUtf16(rivo::core::kAboutName),
                    [](AppShell& s) { return new rivo::settings::AboutBox(s); });
    shell.addScreen(QString::fromUtf16(rivo::settings::kSettingInfoName),
                    [](AppShell& s) { return new rivo::settings::SettingInfo(s); });
    shell.addScreen(QString::fromUtf16(rivo::settings::kJisyaInfoName),
                    [](AppShell& s) { return new rivo::settings::JisyaInfo(s); });
    shell.addScreen(QString::fromUtf16(rivo::settings::kSetDenpyoName),
                    [](AppShell& s) { return new rivo::settings::SetDenpyo(s); });
    shell.addScreen(QString::fromUtf16(rivo::settings::kSenyoDenpyoListName),
                    [](AppShell& s) { return new rivo::settings::SenyoDenpyoList(s); });
    shell.addScreen(QString::fromUtf16(rivo::settings::kDenpyoImgName),
                    [](AppShell& s) { return new rivo::settings::DenpyoImg(s); });
    shell.addScreen(QString::fromUtf16(rivo::analysis::kFrm領収書Name),
                    [&lookups](AppShell& s) { return new rivo::analysis::FrmReceipt(s, lookups); });
    shell.addScreen(QString::fromUtf16(rivo::analysis::kKokyakuJuniName),
                    [](AppShell& s) { return new rivo::analysis::KokyakuJuni(s); });
    shell.addScreen(QString::fromUtf16(rivo::analysis::kSyohinJuniName),
                    [](AppShell& s) { return new rivo::analysis::SyohinJuni(s); });
    shell.addScreen(QString::fromUtf16(rivo::analysis::kDaysListName),
                    [](AppShell& s) { return new rivo::analysis::DaysList(s); });
    shell.addScreen(QString::fromUtf16(rivo::analysis::kMonthListName),
                    [](AppShell& s) { return new rivo::analysis::MonthList(s); });
    shell.addScreen(QString::fromUtf16(rivo::slip::kUdenName),
                    [&lookups](AppShell& s) { return new rivo::slip::Uden(s, lookups); });
    shell.addScreen(QString::fromUtf16(rivo::calendar::kCalInputName),
                    [&lookups](AppShell& s) { return new rivo::calendar::CalInput(s, lookups); });
    shell.addScreen(QString::fromUtf16(rivo::masters::kKokyakuName), [&](AppShell& s) {
        return new rivo::masters::Kokyaku(s, lookups, *s.printTarget, *s.printContext);
    });
    shell.addScreen(QString::fromUtf16(rivo::masters::kSyohinName), [&](AppShell& s) {
        return new rivo::masters::Syohin(s, lookups, *s.printTarget, *s.printContext);
    });
    shell.addScreen(QString::fromUtf16(rivo::masters::kCodeMasterName),
                    [](AppShell& s) { return new rivo::masters::CodeMaster(s); });
    shell.addScreen(QString::fromUtf16(rivo::payments::kNdenName),
                    [&lookups](AppShell& s) { return new rivo::payments::Nden(s, lookups); });
    shell.addScreen(QString::fromUtf16(rivo::maintenance::kHosyuName),
                    [&lookups](AppShell& s) { return new rivo::maintenance::Hosyu(s, lookups); });
    shell.addScreen(QString::fromUtf16(rivo::conversion::kFrmデータ変換Name),
                    [](AppShell& s) { return new rivo::conversion::FrmDataConversion(s); });
    shell.addScreen(QString::fromUtf16(rivo::payments::kNyukinListName),
                    [&lookups](AppShell& s) { return new rivo::payments::NyukinList(s, lookups); });
    shell.addScreen(QString::fromUtf16(rivo::ledgerlist::kUriageListName), [&lookups](AppShell& s) {
        return new rivo::ledgerlist::UriageList(s, lookups);
    });
    shell.addScreen(QString::fromUtf16(rivo::invoicing::kSeikyuListName),
                    [](AppShell& s) { return new rivo::invoicing::SeikyuList(s); });
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QString programFolder = QCoreApplication::applicationDirPath();

    // A second start only brings the running program forward; it opens nothing.
    rivo::shell::SingleInstance instance(instanceKey(programFolder));
    if (instance.activateRunning()) return 0;
    // Two starts at the same moment: the one that did not get the socket ends as well.
    if (!instance.listen() && instance.anotherServes()) return 0;

    rivo::widgets::registerFontSubstitutions();
    rivo::widgets::installQtTranslations();
    rivo::core::Context ctx(programFolder);
    rivo::core::QtMessageSink messages;
    ctx.messages = &messages;
    rivo::shell::QtDialogs dialogs;
    ctx.dialogs = &dialogs;
    rivo::widgets::QtInputMethod ime;
    rivo::core::AppShell shell(ctx, ime);
    // Where every screen's prints go, and the header records their drivers fill.
    rivo::report::QtPrintTarget printTarget;
    rivo::layouts::PrintContext printContext;
    shell.printTarget = &printTarget;
    shell.printContext = &printContext;
    rivo::lookup::QtLookups lookups;
    rivo::shell::SystemFontFaces fonts;
    addScreens(shell, lookups, fonts);

    auto* menu = new rivo::core::MainMenu(shell);
    shell.windows.add(QString::fromUtf16(rivo::core::kMainMenuName), menu);
    QObject::connect(&instance, &rivo::shell::SingleInstance::activationRequested, menu, [&shell] {
        shell.windows.raise(QString::fromUtf16(rivo::core::kMainMenuName));
    });
    if (!menu->load()) return 1;

    const int rc = app.exec();
    // Windows closed at shutdown are deleted before the shell they refer to.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return rc;
}
