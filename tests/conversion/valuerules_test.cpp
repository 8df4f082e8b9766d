// Both ways of taking a table over judge a text alike: SQL takes as it is exactly the texts the
// C++ rule would leave as they are, and names a value missing as C++ does wherever it does not
// hand the value to C++.
#include "conversion/valuerules.h"

#include <gtest/gtest.h>

#include "conversion/sqlconversion.h"
#include "support/testcontext.h"

namespace rivo::test {
namespace {

using db::FieldType;

// The field length given to the SQL check, in characters; the values hold texts of exactly five
// and of six to test both sides of it.
constexpr int kLength = 5;

// The first test uses only the texts among these, the second all of them. The second also expects
// a fixed number of values to be handed over, so adding one here can change that number.
QList<QVariant> values() {
    const QString nul(QChar(u'\0'));
    return {QStringLiteral("abc"),
            QStringLiteral(""),
            QStringLiteral("a\tb"),
            QStringLiteral("a\nb\r"),
            QString(QStringLiteral("a") + nul + QStringLiteral("b")),
            nul,
            QString(QStringLiteral("ab") + nul + QString(60, u'長')),
            QStringLiteral("\x7f"),
            QStringLiteral("x\x1f"),
            QString::fromUtf16(u"𠮷𠮷𠮷𠮷𠮷"),  // five characters, ten UTF-16 units
            QString(5, u'長'),
            QString(6, u'長'),
            QString::fromUtf16(u"\u3000"),
            QString::fromUtf16(u" \u3000 "),
            QStringLiteral("\x01 "),
            qlonglong(5),
            1.5,
            QByteArray("x"),
            QVariant()};
}

// For failure messages: control characters are made visible, a tab for example as \x09.
QString shown(const QVariant& v) {
    QString out;
    for (const QChar c : v.toString())
        out += c.unicode() < 0x20 || c.unicode() == 0x7f
                   ? QStringLiteral("\\x%1").arg(int(c.unicode()), 2, 16, QLatin1Char('0'))
                   : QString(c);
    return v.typeName() + (u": " + out);
}

TEST(ValueRules, sql_takes_as_it_is_exactly_the_texts_cpp_leaves_alone) {
    TestContext t;
    ASSERT_TRUE(conversion::SqlConversion::install(t->DataDb));
    for (const std::optional<FieldType> kind :
         {std::optional(FieldType::Text), std::optional(FieldType::Memo),
          std::optional<FieldType>()}) {
        for (const QVariant& v : values()) {
            if (v.typeId() != QMetaType::QString) continue;
            SCOPED_TRACE(shown(v).toStdString() + " kind " + std::to_string(kind ? int(*kind) : 0));
            QVariant cleaned = v;
            // A text stays as it is if nothing is dropped and nothing has to be cut. Length is
            // counted in code points: five 𠮷 give 5 and pass, though QString::size() would give 10
            // and refuse them.
            const bool cpp = !conversion::dropControlCharacters(cleaned, kind) &&
                             v.toString().toUcs4().size() <= kLength;
            const auto sql = t->DataDb.scalar(
                u"SELECT " + conversion::sqlTextKeptAsItIs(QStringLiteral("v"), kind, kLength) +
                    u" FROM (SELECT ? AS v)",
                {v});
            ASSERT_TRUE(sql);
            EXPECT_EQ(sql->toBool(), cpp);
        }
    }
}

TEST(ValueRules, sql_names_a_value_missing_as_cpp_does_or_hands_it_over) {
    TestContext t;
    ASSERT_TRUE(conversion::SqlConversion::install(t->DataDb));
    // Keeps the test from passing by handing everything over: just 4 of the 19 values may go that
    // way, namely the lone NUL, \x7f, \x01 with a space, and the byte array.
    int handedOver = 0;
    for (const QVariant& v : values()) {
        SCOPED_TRACE(shown(v).toStdString());
        conversion::SqlConversion conversion;
        std::optional<QVariant> sql;
        {
            // Lives for the one query; the inner block ends it before fellBack() is read.
            const conversion::SqlConversion::Running running(conversion);
            sql = t->DataDb.scalar(u"SELECT " + conversion::sqlIsMissingValue(QStringLiteral("v")) +
                                       u" FROM (SELECT ? AS v)",
                                   {v});
        }
        ASSERT_TRUE(sql);
        // The conversion object is new for each value, so the flag speaks of this value alone.
        // SQL's answer is not compared then.
        if (conversion.fellBack()) {
            ++handedOver;
            continue;
        }
        EXPECT_EQ(sql->toBool(), conversion::isMissingValue(v));
    }
    // Texts that begin with a control character, and the blob.
    EXPECT_EQ(handedOver, 4);
}

}  // namespace
}  // namespace rivo::test
