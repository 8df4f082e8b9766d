/*
 * Checks which slip number the previous and next steps derive from the text of the number box, and
 * whether the slip of that number is to be read.
 */
#include "slip/slipnumberstep.h"

#include <gtest/gtest.h>

namespace rivo::slip {
namespace {

TEST(SlipNumberStep, previous_and_next_follow_the_box) {
    struct Case {
        const char* box;
        bool previous;
        const char* number;  // nullptr: nothing happens
        bool read;
    };
    // An empty box gives no step. Going back stops at 1: from 0 or 1 the number is 1 and nothing
    // is read, while 2 leads to 1 with a read. Going on from 0 does read slip 1.
    const Case cases[] = {
        {"", true, nullptr, false}, {"", false, nullptr, false},
        {"0", true, "1", false},    {"1", true, "1", false},
        {"2", true, "1", true},     {"120", true, "119", true},
        {"1", false, "2", true},    {"9999998", false, "9999999", true},
        {"0", false, "1", true},
    };
    for (const Case& c : cases) {
        const QString box = QString::fromLatin1(c.box);
        const auto step = c.previous ? PreviousSlipNumber(box) : NextSlipNumber(box);
        SCOPED_TRACE(std::string(c.box) + (c.previous ? " previous" : " next"));
        if (!c.number) {
            EXPECT_FALSE(step.has_value());
            continue;
        }
        // Must hold before step is dereferenced below.
        ASSERT_TRUE(step.has_value());
        EXPECT_EQ(step->number, QString::fromLatin1(c.number));
        EXPECT_EQ(step->read, c.read);
    }
}

}  // namespace
}  // namespace rivo::slip
