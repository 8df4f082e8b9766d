// Test programs run with a QApplication on the offscreen platform, so widgets and the SQL
// drivers behave as in the program.
#include <gtest/gtest.h>

#include <QApplication>

#include "support/asanoptions.h"
#include "support/privatedatahome.h"
#include "support/viewwarnings.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    rivo::test::PrivateDataHome dataHome;
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    rivo::test::failOnForeignEditorWarnings();
    return RUN_ALL_TESTS();
}
