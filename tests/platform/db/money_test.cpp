#include "platform/types/dbdatetime.h"
#include "platform/types/money.h"

#include <gtest/gtest.h>

using rivo::Money;

TEST(Money, parses_exactly_or_refuses) {
    struct Case { const char16_t* text; std::optional<std::int64_t> raw; };
    const Case cases[] = {
        {u"1234", 12340000},      {u"-1,234.5", -12345000}, {u"１２３", 1230000},
        {u"0.00005", 1},          {u"0.00004", 0},          {u"\\1,000", 10000000},
        {u"", std::nullopt},      {u"abc", std::nullopt},   {u"1.2.3", std::nullopt},
        {u"-", std::nullopt},     {u"99999999999999999999", std::nullopt},
        // The largest whole part with a fraction beyond 64 bits is refused, not wrapped.
        {u"922337203685477.5807", INT64_MAX}, {u"922337203685477.9999", std::nullopt},
        {u"-922337203685477.99995", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto m = Money::parse(QString::fromUtf16(c.text));
        ASSERT_EQ(m.has_value(), c.raw.has_value()) << QString::fromUtf16(c.text).toStdString();
        if (m) {
            EXPECT_EQ(m->raw(), *c.raw) << QString::fromUtf16(c.text).toStdString();
        }
    }
}

TEST(Money, stored_values_read_back_without_loss) {
    EXPECT_EQ(Money::fromVariant(QVariant(qlonglong(5000000000)))->wholeYen(), 5000000000);
    EXPECT_EQ(Money::fromVariant(QVariant(12.3456))->raw(), 123456);
    EXPECT_EQ(Money::fromVariant(QVariant(QStringLiteral("7.25")))->raw(), 72500);
    EXPECT_FALSE(Money::fromVariant(QVariant()).has_value());
    EXPECT_EQ(Money::fromYen(12).toVariant().typeId(), QMetaType::LongLong);
    EXPECT_EQ(Money::fromRaw(-123450).toPlainString(), QStringLiteral("-12.345"));
    // 0.1 added ten times stays exactly 1.
    Money sum;
    for (int i = 0; i < 10; ++i) sum += *Money::parse(QStringLiteral("0.1"));
    EXPECT_EQ(sum, Money::fromYen(1));
}

TEST(DbDateTime, stores_sortable_text_and_reads_both_separators) {
    const QDateTime t(QDate(2005, 6, 10), QTime(10, 15, 0));
    EXPECT_EQ(rivo::toDbDateTime(t), QStringLiteral("2005-06-10 10:15:00"));
    EXPECT_EQ(*rivo::fromDbDateTime(QStringLiteral("2005/06/10 10:15:00")), t);
    EXPECT_EQ(*rivo::fromDbDate(QStringLiteral("2005-06-10")), QDate(2005, 6, 10));
    EXPECT_FALSE(rivo::fromDbDateTime(QStringLiteral("2005-02-30")).has_value());
    EXPECT_FALSE(rivo::fromDbDateTime(QVariant()).has_value());
}
