/*
 * Puts a single print-form row into the database and compares the row read back with a short text.
 * expectRow turns the text into a map with parseRow, reads the row and checks it column by column
 * through rowText. The ASSERT lines leave only the helper they stand in, so the calling test runs
 * on after such a failure.
 */
#include "rowcheck.h"

#include <gtest/gtest.h>

#include "core/context.h"
#include "printsettings/common/printformstore.h"

namespace rivo::test {

QMap<QString, QString> parseRow(const QString& expected) {
    QMap<QString, QString> m;
    for (const QString& pair : expected.split(u';', Qt::SkipEmptyParts)) {
        // The first '=' splits the pair, so a value may hold '=' but not ';', and its spaces are
        // kept.
        const qsizetype eq = pair.indexOf(u'=');
        m.insert(pair.left(eq).trimmed(), pair.mid(eq + 1));
    }
    return m;
}

QString rowText(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return kNullText;
    // Numbers go through double, so 5 and 5.0 both read "5" whichever type the column comes back
    // as.
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::LongLong ||
        v.typeId() == QMetaType::Int)
        return QString::number(v.toDouble());
    return v.toString();
}

void storeOnlyRow(core::Context& ctx, const QString& code, const db::FieldValues& values) {
    ASSERT_TRUE(ctx.DataDb.exec(QStringLiteral("DELETE FROM \"印刷フォーム\"")));
    db::FieldValues row{{QStringLiteral("型番"), code}};
    row += values;
    ASSERT_TRUE(db::upsertRow(ctx.DataDb, QStringLiteral("印刷フォーム"),
                              {{QStringLiteral("型番"), code}}, row));
}

void expectRow(core::Context& ctx, const QString& code, const QString& expectedText,
               const QMap<QString, QString>& kept) {
    const QMap<QString, QString> expected = parseRow(expectedText);
    const auto stored = printsettings::ReadPrintFormRow(ctx, code);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->value(QStringLiteral("型番")).toString(), code);
    for (auto it = stored->begin(); it != stored->end(); ++it) {
        if (it.key() == QStringLiteral("型番")) continue;
        const QString want = expected.value(it.key(), kept.value(it.key(), kNullText));
        EXPECT_EQ(rowText(*it), want) << it.key().toStdString();
    }
}

}  // namespace rivo::test
