#include "conversion/takeoverreport.h"

#include <gtest/gtest.h>

namespace rivo::conversion {
namespace {

// Every row left out is accounted for, the first ones by name and the rest by count, however
// the table's batches were tallied.
TEST(TakeOverReport, rows_left_out_are_listed_then_counted) {
    TakeOverReport report;
    for (const int rows : {30, 30}) {
        TakeOverTally tally;
        for (int i = 0; i < rows; ++i) tally.leaveOut(QStringLiteral("日付が空: %1").arg(i));
        report.add(QStringLiteral("顧客元帳"), tally);
    }
    const QStringList lines = report.text().split(u'\n');
    EXPECT_EQ(lines.value(1),
              QStringLiteral("次の行は欠けている値があるため取り込みませんでした。"));
    EXPECT_EQ(lines.value(2), QStringLiteral("・顧客元帳 日付が空: 0"));
    EXPECT_EQ(lines.value(51), QStringLiteral("・顧客元帳 日付が空: 19"));
    EXPECT_EQ(lines.value(52), QStringLiteral("・顧客元帳 ほか 10 行"));
    EXPECT_EQ(lines.size(), 53);
}

}  // namespace
}  // namespace rivo::conversion
