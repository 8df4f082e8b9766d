#pragma once

#include <QApplication>
#include <QDir>

#include "core/ui/appshell.h"
#include "printsettings/common/ui/printformdialog.h"
#include "printsettings/invoices/ui/invoiceformdialogs.h"
#include "printsettings/slips/ui/slipformdialogs.h"
#include "settings/ui/setdenpyo.h"
#include "support/fixedfontfaces.h"
#include "support/recordinginputmethod.h"
#include "support/testcontext.h"

namespace rivo::test {

// A program shell with 伝票設定 and every print-form settings dialog, over a fixed font list.
struct DialogFixture {
    TestContext tc;
    RecordingInputMethod ime;
    FixedFontFaces fonts{{QStringLiteral("IPAGothic"), QStringLiteral("IPAMincho")}};
    core::AppShell shell{tc.ctx(), ime};

    DialogFixture() {
        printsettings::slips::AddSlipFormDialogs(shell, fonts);
        printsettings::invoices::AddInvoiceFormDialogs(shell, fonts);
        shell.addScreen(QStringLiteral("SetDenpyo"),
                        [](core::AppShell& s) { return new settings::SetDenpyo(s); });
    }
    ~DialogFixture() {
        shell.windows.closeAllExcept(nullptr);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    printsettings::PrintFormDialog* open(const QString& name) {
        return static_cast<printsettings::PrintFormDialog*>(shell.showScreen(name));
    }
    template <class W>
    W* control(printsettings::PrintFormDialog* d, const QString& name) {
        return static_cast<W*>(d->control(name));
    }
    // Saves the window when RIVO_SCREENSHOT_DIR names a folder.
    void screenshot(QWidget* w, const QString& file) {
        if (const QString dir = qEnvironmentVariable("RIVO_SCREENSHOT_DIR"); !dir.isEmpty())
            w->grab().save(QDir(dir).filePath(file));
    }
};

}  // namespace rivo::test
