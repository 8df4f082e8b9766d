#include "support/viewwarnings.h"

#include <gtest/gtest.h>

#include <QString>
#include <QtGlobal>

namespace rivo::test {

namespace {

QtMessageHandler g_previous = nullptr;

void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg && text.contains(QLatin1String("does not belong to this view")))
        ADD_FAILURE() << "Qt: " << text.toStdString();
    if (g_previous) g_previous(type, context, text);
}

}  // namespace

void failOnForeignEditorWarnings() { g_previous = qInstallMessageHandler(&handle); }

}  // namespace rivo::test
