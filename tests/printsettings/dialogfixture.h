/*
 * Sets up a program shell over a test context and registers the print-form dialogs and the
 * SetDenpyo screen with it, so that a test can show one by name, fetch its controls and press keys
 * in them. When the test ends, the fixture closes the windows still open before its own members
 * go.
 */
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>

#include "core/ui/appshell.h"
#include "platform/widgets/combobox.h"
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
    // Built after the context and the input method it takes, and destroyed before them, since
    // members are destroyed in reverse order.
    core::AppShell shell{tc.ctx(), ime};

    DialogFixture() {
        printsettings::slips::AddSlipFormDialogs(shell, fonts);
        printsettings::invoices::AddInvoiceFormDialogs(shell, fonts);
        shell.addScreen(QStringLiteral("SetDenpyo"),
                        [](core::AppShell& s) { return new settings::SetDenpyo(s); });
    }
    ~DialogFixture() {
        shell.windows.closeAllExcept(nullptr);
        // Deletions posted by deleteLater wait for an event loop, so they are carried out here,
        // while the shell, the fonts and the context still exist.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    printsettings::PrintFormDialog* open(const QString& name) {
        // The cast is unchecked: the name must belong to a print-form dialog, not to SetDenpyo.
        return static_cast<printsettings::PrintFormDialog*>(shell.showScreen(name));
    }
    template <class W>
    W* control(printsettings::PrintFormDialog* d, const QString& name) {
        return static_cast<W*>(d->control(name));
    }
    // A combo's key filter on one dialog.
    struct ComboKeys {
        const char* dialog;
        const char* combo;
        const char* typed;    // "x1-5ab" typed into the emptied combo
        const char* deleted;  // Delete at the start of "19"
    };
    void checkComboKeys(const ComboKeys& c) {
        printsettings::PrintFormDialog* d = open(c.dialog);
        auto* combo = control<widgets::ComboBox>(d, c.combo);
        ASSERT_NE(combo, nullptr);
        // Starting from nothing, the text shows which keys got through: a digits-only combo keeps
        // "15" of "x1-5ab".
        combo->setEditText({});
        QTest::keyClicks(combo, "x1-5ab");
        EXPECT_EQ(combo->text(), c.typed);
        combo->setEditText("19");
        // Delete takes the character after the cursor, so "19" becomes "9", or stays "19" where
        // the combo refuses the key.
        combo->lineEdit()->setCursorPosition(0);
        QTest::keyClick(combo, Qt::Key_Delete);
        EXPECT_EQ(combo->text(), c.deleted);
    }
    // Saves the window when RIVO_SCREENSHOT_DIR names a folder.
    void screenshot(QWidget* w, const QString& file) {
        if (const QString dir = qEnvironmentVariable("RIVO_SCREENSHOT_DIR"); !dir.isEmpty())
            w->grab().save(QDir(dir).filePath(file));
    }
};

}  // namespace rivo::test
