#pragma once

#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <functional>

#include "platform/com/classregistry.h"
#include "support/testcontext.h"

namespace rivo::test {

// A program folder whose class registry holds both lookup libraries, registered through their
// own entry points; helpers drive the modal dialogs as an operator would.
class LookupFixture : public ::testing::Test {
protected:
    LookupFixture();

    // Calls a library's own unregister entry point on the registry.
    void unregisterLibrary(const char* library);
    com::ClassRegistry registry() const { return com::ClassRegistry(m_registryFile); }
    db::Database& data() { return tc->DataDb; }
    db::Database& work() { return tc->WorkDb; }

    // Runs `showing` (which opens a modal dialog) while `script` works the dialog; the script
    // must close it. A dialog the script leaves open is closed and the test fails.
    static void withDialog(const std::function<void(QDialog&)>& script,
                           const std::function<void()>& showing);

    static QPushButton* kanaButton(QDialog& dialog, int index);
    static QPushButton* kanaButton(QDialog& dialog, const QString& caption);
    static void click(QDialog& dialog, const char* name);
    static void key(QDialog& dialog, int key);
    static void type(QDialog& dialog, const char* name, const QString& text);
    static QTableView& grid(QDialog& dialog, const char* name);
    // The shown texts of one column, top to bottom.
    static QStringList column(QDialog& dialog, const char* gridName, int col);
    static void pickRow(QDialog& dialog, const char* gridName, int row);
    static void doubleClickRow(QDialog& dialog, const char* gridName, int row);
    // Saves a picture of the dialog when RIVO_SCREENSHOT_DIR names a folder.
    static void screenshot(QDialog& dialog, const QString& name);

    TestContext tc;

private:
    QString m_registryFile;
};

}  // namespace rivo::test
