/*
 * Registers the program's screens with the shell, each as a name and a function that creates the
 * window. The lambdas do not run here: a screen is constructed when the shell calls its function
 * with itself as the argument. Screens that need lookups get them through a captured reference,
 * and the others work from the shell alone. The program's main function calls this after setting
 * the shell's print target and print context and before loading the main menu.
 */
#include "app/programscreens.h"

#include "analysis/ui/dayslist.h"
#include "analysis/ui/frmreceipt.h"
#include "analysis/ui/kokyakujuni.h"
#include "analysis/ui/monthlist.h"
#include "analysis/ui/syohinjuni.h"
#include "calendar/ui/calinput.h"
#include "conversion/ui/frmdataconversion.h"
#include "core/ui/appshell.h"
#include "invoicing/ui/seikyulist.h"
#include "ledgerlist/ui/uriagelist.h"
#include "maintenance/ui/hosyu.h"
#include "masters/ui/codemaster.h"
#include "masters/ui/kokyaku.h"
#include "masters/ui/syohin.h"
#include "payments/ui/nden.h"
#include "payments/ui/nyukinlist.h"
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

namespace rivo::app {

// `lookups` must live as long as screens can be opened or are in use, because the lambdas below
// keep a reference to it and FrmReceipt, for one, stores that reference. The main function holds
// it in a local variable that outlasts the event loop.
void AddProgramScreens(core::AppShell& shell, lookup::Lookups& lookups, shell::FontFaces& fonts) {
    using core::AppShell;
    // These two calls are the only ones here that need the font faces; they add the slip and
    // invoice form dialogs under their own names.
    printsettings::slips::AddSlipFormDialogs(shell, fonts);
    printsettings::invoices::AddInvoiceFormDialogs(shell, fonts);
    // The names of the hint window and the about box are declared in core, though their classes
    // belong to settings, so code in core can open them without including a settings header.
    shell.addScreen(QString::fromUtf16(core::kHintName),
                    [](AppShell& s) { return new settings::HintWindow(s); });
    shell.addScreen(QString::fromUtf16(core::kAboutName),
                    [](AppShell& s) { return new settings::AboutBox(s); });
    // The name constants are char16_t arrays, hence the conversion to QString. Code that opens a
    // screen has to use the same constant, since the name is the key.
    shell.addScreen(QString::fromUtf16(settings::kSettingInfoName),
                    [](AppShell& s) { return new settings::SettingInfo(s); });
    shell.addScreen(QString::fromUtf16(settings::kJisyaInfoName),
                    [](AppShell& s) { return new settings::JisyaInfo(s); });
    shell.addScreen(QString::fromUtf16(settings::kSetDenpyoName),
                    [](AppShell& s) { return new settings::SetDenpyo(s); });
    shell.addScreen(QString::fromUtf16(settings::kSenyoDenpyoListName),
                    [](AppShell& s) { return new settings::SenyoDenpyoList(s); });
    shell.addScreen(QString::fromUtf16(settings::kDenpyoImgName),
                    [](AppShell& s) { return new settings::DenpyoImg(s); });
    // Capturing the reference parameter by reference binds to the caller's object, so the lambda
    // stays usable after this function has returned.
    shell.addScreen(QString::fromUtf16(analysis::kFrm領収書Name),
                    [&lookups](AppShell& s) { return new analysis::FrmReceipt(s, lookups); });
    // The ranking screens take no print objects here; they fetch them from the shell each time
    // they print.
    shell.addScreen(QString::fromUtf16(analysis::kKokyakuJuniName),
                    [](AppShell& s) { return new analysis::KokyakuJuni(s); });
    shell.addScreen(QString::fromUtf16(analysis::kSyohinJuniName),
                    [](AppShell& s) { return new analysis::SyohinJuni(s); });
    // MonthList::drillDown opens the daily totals by this name, so the drill-down depends on this
    // entry.
    shell.addScreen(QString::fromUtf16(analysis::kDaysListName),
                    [](AppShell& s) { return new analysis::DaysList(s); });
    shell.addScreen(QString::fromUtf16(analysis::kMonthListName),
                    [](AppShell& s) { return new analysis::MonthList(s); });
    shell.addScreen(QString::fromUtf16(slip::kUdenName),
                    [&lookups](AppShell& s) { return new slip::Uden(s, lookups); });
    shell.addScreen(QString::fromUtf16(calendar::kCalInputName),
                    [&lookups](AppShell& s) { return new calendar::CalInput(s, lookups); });
    // The print target and context are dereferenced when the screen is created, not when it is
    // registered, so the shell's pointers must be set before the first opening. The default
    // capture takes in `lookups` alone, the one outer variable the body uses.
    shell.addScreen(QString::fromUtf16(masters::kKokyakuName), [&](AppShell& s) {
        return new masters::Kokyaku(s, lookups, *s.printTarget, *s.printContext);
    });
    // Built like the customer master above, with the same need for the shell's print pointers.
    shell.addScreen(QString::fromUtf16(masters::kSyohinName), [&](AppShell& s) {
        return new masters::Syohin(s, lookups, *s.printTarget, *s.printContext);
    });
    shell.addScreen(QString::fromUtf16(masters::kCodeMasterName),
                    [](AppShell& s) { return new masters::CodeMaster(s); });
    shell.addScreen(QString::fromUtf16(payments::kNdenName),
                    [&lookups](AppShell& s) { return new payments::Nden(s, lookups); });
    shell.addScreen(QString::fromUtf16(maintenance::kHosyuName),
                    [&lookups](AppShell& s) { return new maintenance::Hosyu(s, lookups); });
    shell.addScreen(QString::fromUtf16(conversion::kFrmデータ変換Name),
                    [](AppShell& s) { return new conversion::FrmDataConversion(s); });
    shell.addScreen(QString::fromUtf16(payments::kNyukinListName),
                    [&lookups](AppShell& s) { return new payments::NyukinList(s, lookups); });
    shell.addScreen(QString::fromUtf16(ledgerlist::kUriageListName),
                    [&lookups](AppShell& s) { return new ledgerlist::UriageList(s, lookups); });
    shell.addScreen(QString::fromUtf16(invoicing::kSeikyuListName),
                    [](AppShell& s) { return new invoicing::SeikyuList(s); });
}

}  // namespace rivo::app
