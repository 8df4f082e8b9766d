/*
 * Runs a table of raw values through toTargetKind and checks for each whether it is taken and, if
 * so, what it becomes. Dates must exist in the calendar and whole numbers must fit the field; a
 * refusal comes back as an empty optional, not as a clipped value.
 */
#include "conversion/targetvalue.h"

#include <gtest/gtest.h>

namespace rivo::conversion {
namespace {

using db::FieldType;

struct Case {
    QVariant value;
    FieldType type;
    bool dateOnly;
    // Empty where the value must be refused.
    std::optional<QVariant> expected;
};

TEST(TargetValue, dates_and_whole_numbers_are_checked_before_they_are_taken) {
    const QString at = QStringLiteral("2004-02-29 23:59:59");
    // Limits are tried from both sides: 32767 fits a Short, 32768 does not. 2003-02-29 is refused
    // because 2003 is no leap year.
    const Case cases[] = {
        {at, FieldType::DateTime, false, at},
        {at, FieldType::DateTime, true, QStringLiteral("2004-02-29")},
        {QStringLiteral("2004/02/29 23:59:59"), FieldType::DateTime, false, at},
        {QStringLiteral("2003-02-29 00:00:00"), FieldType::DateTime, false, std::nullopt},
        {QStringLiteral("2004-05-06 24:00:00"), FieldType::DateTime, false, std::nullopt},
        {QStringLiteral("2004-05-06 10:60:00"), FieldType::DateTime, false, std::nullopt},
        {QStringLiteral("0000-01-01 00:00:00"), FieldType::DateTime, false, std::nullopt},
        {qlonglong(32767), FieldType::Short, false, qlonglong(32767)},
        {qlonglong(32768), FieldType::Short, false, std::nullopt},
        {-1, FieldType::Byte, false, std::nullopt},
        {true, FieldType::Byte, false, qlonglong(1)},
        {qlonglong(INT32_MIN), FieldType::Long, false, qlonglong(INT32_MIN)},
        {qlonglong(INT32_MAX) + 1, FieldType::Long, false, std::nullopt},
        {QStringLiteral("12"), FieldType::Long, false, qlonglong(12)},
        {1.5, FieldType::Long, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value.toString().toStdString() << " as " << int(c.type)
                                        << (c.dateOnly ? " date only" : ""));
        const auto v = toTargetKind(c.value, c.type, c.dateOnly);
        EXPECT_EQ(v.has_value(), c.expected.has_value());
        if (v && c.expected) {
            EXPECT_EQ(*v, *c.expected);
            // QVariant compares numbers across types, so an int 1 would equal a qlonglong 1 above;
            // the type needs its own check.
            EXPECT_EQ(v->typeId(), c.expected->typeId());
        }
    }
}

}  // namespace
}  // namespace rivo::conversion
