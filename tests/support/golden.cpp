/*
 * Compares a dump with its stored file line by line and stops at the first difference. With
 * RIVO_UPDATE_GOLDEN set, even to 0, it writes the dump and compares nothing.
 */
#include "support/golden.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <algorithm>

namespace rivo::test {

void expectGoldenIn(const QString& folder, const QString& file, const QString& dump) {
    SCOPED_TRACE(file.toStdString());
    QFile golden(folder + QLatin1Char('/') + file);
    if (qEnvironmentVariableIsSet("RIVO_UPDATE_GOLDEN")) {
        ASSERT_TRUE(golden.open(QIODevice::WriteOnly));
        golden.write(dump.toUtf8());
        return;
    }
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    const QStringList expected = QString::fromUtf8(golden.readAll()).split('\n');
    const QStringList actual = dump.split('\n');
    // value() gives an empty string past the end, so extra blank lines at either end of file still
    // match.
    for (int i = 0; i < std::max(expected.size(), actual.size()); ++i)
        ASSERT_EQ(actual.value(i).toStdString(), expected.value(i).toStdString())
            << "line " << i + 1;
}

QString lf(QString text) { return text.replace("\r\n", "\n"); }

}  // namespace rivo::test
