/*
 * Checks the step from a catalogue row to its picture model and its description text. Both
 * functions are static and need neither database nor window.
 */
#include "settings/catalogueentry.h"

#include <gtest/gtest.h>

using rivo::settings::CatalogueEntry;

TEST(CatalogueEntry, each_model_owns_two_numbers_and_any_other_value_selects_none) {
    struct Case {
        QVariant no;
        const char16_t* model;
    };
    // Numbers pair up as odd and next even, so 1 and 2 give d610 and 37 and 38 give q610, the last
    // pair. A text counts when it is a whole number: "5" gives d630. 3.5 is not rounded to a
    // neighbour.
    for (const Case& c :
         {Case{1, u"d610"}, Case{2, u"d610"}, Case{3, u"d620"}, Case{12, u"d710"},
          Case{23, u"b710"}, Case{24, u"b710"}, Case{31, u"lc610"}, Case{37, u"q610"},
          Case{38, u"q610"}, Case{QStringLiteral("5"), u"d630"}, Case{0, u""}, Case{39, u""},
          Case{-1, u""}, Case{3.5, u""}, Case{QVariant(), u""}, Case{QStringLiteral("三"), u""},
          Case{QStringLiteral("../d610"), u""}})
        EXPECT_EQ(CatalogueEntry::modelOf(c.no), QString::fromUtf16(c.model))
            << c.no.toString().toStdString();
}

TEST(CatalogueEntry, description_joins_kind_name_and_remark_and_shows_null_as_empty) {
    EXPECT_EQ(CatalogueEntry::of(QStringLiteral("売上伝票"), QStringLiteral("D-620"),
                                 QStringLiteral("2枚複写"), 3)
                  .description,
              QStringLiteral("売上伝票  D-620\r\n2枚複写"));
    const CatalogueEntry empty = CatalogueEntry::of(QVariant(), QVariant(), QVariant(), QVariant());
    // With Null parts the two separating spaces and the line break remain.
    EXPECT_EQ(empty.description, QStringLiteral("  \r\n"));
    EXPECT_TRUE(empty.model.isEmpty());
}
