/*
 * Posts lines to StorePostedProducts and compares the product master it leaves behind, row by row,
 * as text. The main test walks a table of cases: each reseeds the four stored rows, turns its
 * lines into PostedProduct values, posts them under one of the two empty-cell rules and reads the
 * master back in rowid order. The second test covers the two ways out that write nothing, the
 * switch turned off and a master that cannot be read. Settings and database belong to the fixture,
 * so a case has to reseed before it posts.
 */
#include "masters/postedproducts.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/context.h"
#include "platform/db/query.h"
#include "support/testcontext.h"

namespace rivo::masters {
namespace {

QString u(const char* s) { return QString::fromUtf8(s); }
// A nullptr gives an invalid QVariant, stored as Null, while "" gives a real empty text. The cases
// use both, because a line's empty cell can arrive in either form.
QVariant text(const char* s) { return s ? QVariant(u(s)) : QVariant(); }

// The lowest qint64 marks a missing price because 0 and negative amounts are possible prices; the
// discount case posts -100.
constexpr qint64 kNoPrice = std::numeric_limits<qint64>::min();

// One line: name, unit, class, price (kNoPrice for none), reading, flags; nullptr is a Null cell.
struct Line {
    const char* name;
    const char* unit;
    const char* productClass;
    qint64 price;
    const char* reading;
    bool exempt = false;
    bool quick = false;
};

// The master before, as rows "名称|単位|商品区分|単価|ふりがな" with "-" for Null; each starts
// with its exempt flag on and quick flag off, which no line may change. An added row shows its
// flags after them ("|非課税|クイック").
const QStringList kStored = {u("牛乳|本|乳製品|180|ぎゅうにゅう"), u("卵|-|-|-|-"),
                             u("パン|斤|-|200|-"), u("パン|個|-|90|-")};

struct Case {
    const char* what;
    // Clear lets an empty cell of the line empty the master's field, Keep leaves the stored value.
    // Milk posted without a unit ends as "-" under Clear and stays 本 under Keep.
    EmptyCells emptyCells;
    QList<Line> lines;
    // The master after, in rowid order, flags of the stored rows left out.
    QStringList expected;
};

class PostedProducts : public ::testing::Test {
protected:
    void SetUp() override {
        // With this switch off StorePostedProducts succeeds without writing, so the cases that
        // expect a change would fail.
        t->settings.AutoEntryProduct = true;
        seed();
    }
    // Called again before each case, since the cases of one test share a database. The rows go in
    // by kStored order, which gives them the rowid order that master() reads and the expected
    // lists assume.
    void seed() {
        ASSERT_TRUE(t->DataDb.exec(u("DELETE FROM \"商品マスタ\"")));
        for (const QString& row : kStored) {
            QVariantList values;
            for (const QString& field : row.split(QLatin1Char('|')))
                values << (field == u("-") ? QVariant() : QVariant(field));
            // The flags are fixed at 1 and 0, the opposite of what most lines carry for exempt, so
            // a line that overwrote them would show in master().
            ASSERT_TRUE(t->DataDb.exec(
                u("INSERT INTO \"商品マスタ\" (\"名称\", \"単位\", \"商品区分\", \"単価\", "
                  "\"ふりがな\", \"非課税\", \"クイック\") VALUES (?, ?, ?, ?, ?, 1, 0)"),
                values));
        }
    }
    QStringList master() {
        QStringList out;
        db::Query q = t->DataDb.query(
            u("SELECT \"名称\", \"単位\", \"商品区分\", \"単価\", \"ふりがな\", \"非課税\", "
              "\"クイック\" FROM \"商品マスタ\" ORDER BY rowid"));
        while (q.next()) {
            QStringList fields;
            for (int i = 0; i < 5; ++i)
                fields << (q.value(i).isValid() ? q.value(i).toString() : u("-"));
            // Rows already collected tell stored from added: with four seeded rows and none
            // deleted, rows 0 to 3 are the stored ones and row 4 is the first added. Stored rows
            // have their flags checked here and left out of the text, so an untouched master
            // equals kStored exactly.
            const bool storedRow = out.size() < kStored.size();
            // Null becomes "-", so an added row whose flag was left Null cannot pass for one with
            // "0".
            const auto flag = [&q](int i) {
                return q.value(i).isValid() ? q.value(i).toString() : u("-");
            };
            if (storedRow) {
                EXPECT_EQ(flag(5), u("1")) << "exempt flag of " << fields.join('|').toStdString();
                EXPECT_EQ(flag(6), u("0")) << "quick flag of " << fields.join('|').toStdString();
            } else {
                fields << flag(5) << flag(6);
            }
            out << fields.join(QLatin1Char('|'));
        }
        return out;
    }

    test::TestContext t;
};

// The rules differ most when one product comes twice. Under Clear, milk at 100 with a class and
// then at 110 without one ends as "牛乳|本|-|110|-": the last line replaces class and reading too.
// Under Keep, りんご at 100 with 個 and 果物 and then at 110 with neither ends as "りんご|個|果物|110", as the
// empty cells fall back to the earlier row.
TEST_F(PostedProducts, lines_update_the_master_by_the_rule_of_their_screen) {
    const QString milk = kStored[0], egg = kStored[1], bread = kStored[2], roll = kStored[3];
    const Case cases[] = {
        {"a new product is added with what its line gives",
         EmptyCells::Clear,
         {{"りんご", "個", "果物", 120, nullptr}},
         {milk, egg, bread, roll, u("りんご|個|果物|120|-|0|0")}},
        {"the slip's line as it stands: an empty unit empties the master's",
         EmptyCells::Clear,
         {{"牛乳", nullptr, "乳製品", 190, "ぎゅうにゅう"}},
         {u("牛乳|-|乳製品|190|ぎゅうにゅう"), egg, bread, roll}},
        {"the calendar's empty cells keep the master's unit, class and reading",
         EmptyCells::Keep,
         {{"牛乳", "", nullptr, 190, nullptr}},
         {u("牛乳|本|乳製品|190|ぎゅうにゅう"), egg, bread, roll}},
        {"a name with blanks around it updates the product, not a second one",
         EmptyCells::Keep,
         {{" 卵 ", "パック", nullptr, 250, nullptr}},
         {milk, u("卵|パック|-|250|-"), bread, roll}},
        {"two lines of one product on the slip: the last line wins whole",
         EmptyCells::Clear,
         {{"牛乳", "本", "乳製品", 100, nullptr}, {"牛乳", "本", nullptr, 110, nullptr}},
         {u("牛乳|本|-|110|-"), egg, bread, roll}},
        {"two rows of one product on the calendar: each field from the last row giving it",
         EmptyCells::Keep,
         {{"りんご", "個", "果物", 100, nullptr}, {"りんご", "", nullptr, 110, nullptr}},
         {milk, egg, bread, roll, u("りんご|個|果物|110|-|0|0")}},
        {"a calendar row with a quantity but no price still adds its product",
         EmptyCells::Keep,
         {{"みかん", nullptr, nullptr, kNoPrice, nullptr}},
         {milk, egg, bread, roll, u("みかん|-|-|-|-|0|0")}},
        {"of two stored rows of a name only the first is kept up to date",
         EmptyCells::Clear,
         {{"パン", "斤", nullptr, 220, nullptr}},
         {milk, egg, u("パン|斤|-|220|-"), roll}},
        {"a new product takes the flags of its last line, never Null",
         EmptyCells::Clear,
         {{"値引き", "", nullptr, -100, nullptr, false, true},
          {"値引き", nullptr, nullptr, -100, nullptr, true, false},
          {"送料", nullptr, nullptr, 300, nullptr, false, true}},
         {milk, egg, bread, roll, u("値引き|-|-|-100|-|1|0"), u("送料|-|-|300|-|0|1")}},
        {"an existing product keeps its own flags whatever its line says",
         EmptyCells::Clear,
         {{"卵", nullptr, nullptr, 30, nullptr, false, true}},
         {milk, u("卵|-|-|30|-"), bread, roll}},
        {"a line without a name adds nothing",
         EmptyCells::Clear,
         {{"  ", "個", nullptr, 50, nullptr}},
         {milk, egg, bread, roll}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        seed();
        QList<PostedProduct> lines;
        // The sentinel price becomes nullopt here, so the function under test sees a missing price
        // and not a huge negative one.
        for (const Line& l : c.lines)
            lines.append(
                {u(l.name), text(l.unit), text(l.productClass),
                 l.price == kNoPrice ? std::nullopt : std::optional(Money::fromYen(l.price)),
                 text(l.reading), l.exempt, l.quick});
        ASSERT_TRUE(StorePostedProducts(t.ctx(), lines, c.emptyCells));
        EXPECT_EQ(master(), c.expected);
    }
}

TEST_F(PostedProducts, nothing_is_written_with_the_switch_off_or_when_the_master_cannot_be_read) {
    t->settings.AutoEntryProduct = false;
    // The switch being off is no failure: the call returns true and the master stays as seeded.
    EXPECT_TRUE(StorePostedProducts(t.ctx(), {{u("りんご"), {}, {}, Money::fromYen(1), {}}},
                                    EmptyCells::Clear));
    EXPECT_EQ(master(), kStored);

    t->settings.AutoEntryProduct = true;
    // Renaming the table makes the statements on the master fail, which has to come back as false.
    ASSERT_TRUE(t->DataDb.exec(u("ALTER TABLE \"商品マスタ\" RENAME TO \"商品マスタ旧\"")));
    EXPECT_FALSE(StorePostedProducts(t.ctx(), {{u("りんご"), {}, {}, Money::fromYen(1), {}}},
                                     EmptyCells::Keep));
}

}  // namespace
}  // namespace rivo::masters
