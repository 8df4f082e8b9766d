// PrjRivo: the one place that builds the shared context and the screens' shell and hands
// them on.
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include "app/programscreens.h"
#include "core/context.h"
#include "core/datafile/shoplock.h"
#include "core/datafolder.h"
#include "core/ui/appshell.h"
#include "core/ui/mainmenu.h"
#include "core/ui/qtmessagesink.h"
#include "layouts/frame/printcontext.h"
#include "lookup/common/ui/qtlookups.h"
#include "platform/disk/folderlock.h"
#include "platform/report/qtprinttarget.h"
#include "platform/shell/qtdialogs.h"
#include "platform/shell/singleinstance.h"
#include "platform/shell/systemfontfaces.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/qtinputmethod.h"
#include "platform/widgets/qttranslations.h"

namespace {

// The running program on this shop, for this user, to bring forward; the shop's lock (in the
// data folder) is what keeps a shop to one program.
QString instanceKey(const QString& dataFolder) {
    // A folder reached through a link is the same folder.
    const QString real = QFileInfo(dataFolder).canonicalFilePath();
    const QByteArray folder =
        QCryptographicHash::hash((real.isEmpty() ? dataFolder : real).toUtf8(),
                                 QCryptographicHash::Sha1)
            .toHex()
            .left(16);
    // The account as the shop's lock names it: USER may be unset or set to another name.
    return QStringLiteral("PrjRivo-") + rivo::disk::AccountName() + QLatin1Char('-') +
           QString::fromLatin1(folder);
}
}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The user's data folder is named after the program: ~/.local/share/Rivo.
    QCoreApplication::setApplicationName(QStringLiteral("Rivo"));
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString dataFolder = rivo::core::ChooseDataFolder(QCoreApplication::arguments());
    // Made first: the shop's lock lives in it, and a folder reached through a link is then
    // known by its real path.
    QDir().mkpath(dataFolder);

    // A second start only brings the running program forward; it opens nothing.
    rivo::shell::SingleInstance instance(instanceKey(dataFolder));
    if (instance.activateRunning()) return 0;

    rivo::widgets::registerFontSubstitutions();
    rivo::widgets::installQtTranslations();
    // Declared before the context: let go only after the data files have closed.
    rivo::disk::FolderLock shopLock;
    rivo::core::Context ctx(programFolder, dataFolder);
    rivo::core::QtMessageSink messages;
    ctx.messages = &messages;
    rivo::shell::QtDialogs dialogs;
    ctx.dialogs = &dialogs;
    // One program per shop, whoever started the other one and from where.
    switch (rivo::core::LockDataFolder(ctx, shopLock,
                                       [&instance] { return instance.activateRunning(); })) {
        case rivo::core::ShopLock::Taken:
            break;
        case rivo::core::ShopLock::Raised:
            return 0;
        case rivo::core::ShopLock::Refused:
            return 1;
    }
    // Two starts at the same moment: the one that did not get the socket ends as well.
    if (!instance.listen() && instance.anotherServes()) return 0;

    rivo::widgets::QtInputMethod ime;
    rivo::core::AppShell shell(ctx, ime);
    // Where every screen's prints go, and the header records their drivers fill.
    rivo::report::QtPrintTarget printTarget;
    rivo::layouts::PrintContext printContext;
    shell.printTarget = &printTarget;
    shell.printContext = &printContext;
    rivo::lookup::QtLookups lookups;
    rivo::shell::SystemFontFaces fonts;
    rivo::app::AddProgramScreens(shell, lookups, fonts);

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
