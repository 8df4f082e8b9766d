#include "support/viewwarnings.h"

#include <gtest/gtest.h>

#include <QString>
#include <QtGlobal>

namespace rivo::test {

namespace {

QtMessageHandler g_previous = nullptr;

// Warnings of QAbstractItemView and its delegates all name the view or the editor.
bool aboutViewOrEditor(const QString& text) {
    for (const char* word : {"QAbstractItemView", "ItemDelegate", "editor", "editing"})
        if (text.contains(QLatin1String(word), Qt::CaseInsensitive)) return true;
    return false;
}

void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg && aboutViewOrEditor(text))
        ADD_FAILURE() << "Qt: " << text.toStdString();
    if (g_previous) g_previous(type, context, text);
}

}  // namespace

void failOnForeignEditorWarnings() { g_previous = qInstallMessageHandler(&handle); }

}  // namespace rivo::test
