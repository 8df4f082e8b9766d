/*
 * Reads old database files, .mdb and their SQLite form alike, and checks that both give the same
 * kind of table: exact money, four-digit years, nulls kept and a fixed order. A read names a table
 * and, if wanted, the fields to sort by; its result carries a status along with the rows or the
 * name that was missing. Fixtures are read in place, while files a test writes itself live in a
 * temporary directory and are closed before the reader opens them. The last two tests need no file
 * and sort tables built in memory.
 */
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

#include "platform/db/database.h"
#include "platform/legacy/legacyopen.h"
#include "platform/types/money.h"

namespace rivo::legacy {
namespace {

// LEGACY_FIXTURES has to be a string literal from the build, since it is joined to the slash at
// compile time.
QString fixture(const QString& name) { return QStringLiteral(LEGACY_FIXTURES "/") + name; }

// Hashes the whole content, so two equal digests around a read show that the reader left the file
// as it was.
QByteArray digest(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Gives the first row whose field, taken as text, equals the value, or -1 if there is none. Tests
// use it where the row's position in the file does not matter.
int rowWhere(const LegacyTable& t, const QString& field, const QString& value) {
    for (int i = 0; i < t.rowCount(); ++i)
        if (t.value(i, field).toString() == value) return i;
    return -1;
}

// Table and field names are asked for in another case than elsewhere (table1 and Table1, a and A),
// so the lookup must ignore case.
TEST(MdbReader, reads_both_formats_with_exact_money_and_four_digit_years) {
    for (const QString& name : {QStringLiteral("testV1997.mdb"), QStringLiteral("testV2000.mdb")}) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray before = digest(fixture(name));
        {
            // The inner block closes the file before its digest is taken again, so a change
            // written on closing would show as well.
            auto file = open(fixture(name));
            ASSERT_TRUE(file);
            // Sorted by the field a, the row holding "a" comes before the one holding "abcdefg",
            // which fixes the row numbers used below.
            const TableRead read = file->read(QStringLiteral("table1"), {QStringLiteral("a")});
            ASSERT_TRUE(read.ok());
            const LegacyTable& t = read.table;
            ASSERT_EQ(t.rowCount(), 2);
            EXPECT_EQ(t.value(0, QStringLiteral("A")).toString(), QStringLiteral("a"));
            const int r = 1;
            EXPECT_EQ(t.value(r, QStringLiteral("A")).toString(), QStringLiteral("abcdefg"));
            EXPECT_EQ(t.value(r, QStringLiteral("D")).toLongLong(), 222);
            EXPECT_DOUBLE_EQ(t.value(r, QStringLiteral("F")).toDouble(), 444.555);
            EXPECT_EQ(t.value(r, QStringLiteral("G")).toString(),
                      QStringLiteral("1974-09-21 00:00:00"));
            EXPECT_EQ(t.kinds()[t.indexOf(QStringLiteral("H"))], FieldKind::Money);
            // Compared as amounts and not as text, so the number of decimals the reader writes out
            // does not matter.
            EXPECT_EQ(Money::fromVariant(t.value(r, QStringLiteral("H"))),
                      Money::parse(QStringLiteral("3.5")));
            // A yes/no field comes back as an integer, 1 in this row and 0 in the first.
            EXPECT_EQ(t.value(r, QStringLiteral("I")), QVariant(qlonglong(1)));
            EXPECT_EQ(t.value(0, QStringLiteral("I")), QVariant(qlonglong(0)));
        }
        EXPECT_EQ(digest(fixture(name)), before);
    }
}

TEST(MdbReader, reads_compressed_unicode_text) {
    auto file = open(fixture(QStringLiteral("testUnicodeCompV2003.mdb")));
    ASSERT_TRUE(file);
    const TableRead read = file->read(QStringLiteral("Table"), {QStringLiteral("ID")});
    ASSERT_TRUE(read.ok());
    EXPECT_GE(rowWhere(read.table, QStringLiteral("Unicode"), QStringLiteral("Мир")), 0);
}

// 表 is 0x95 0x5C in the Japanese code page: read as a western page it would not come back.
TEST(MdbReader, reads_older_format_text_as_japanese_code_page) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("jp.mdb"));
    QFile in(fixture(QStringLiteral("testV1997.mdb")));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    QByteArray bytes = in.readAll();
    // The sample text is found by its bytes in the file, which works because this format stores
    // one byte for each of these letters.
    const int at = bytes.indexOf("abcdefg");
    ASSERT_GE(at, 0);
    // The new bytes are two double-byte characters and abc, 2 + 2 + 3 = 7, the length of the text
    // they replace, so nothing else in the file moves. The literal is split because abc straight
    // after \xA6 would be read as more hex digits.
    bytes.replace(at, 7,
                  QByteArray("\x95\x5C\x8E\xA6"
                             "abc",
                             7));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    // Closed before the reader opens the path, so that no bytes are still waiting in the buffer.
    out.close();
    auto file = open(path);
    ASSERT_TRUE(file);
    const TableRead read = file->read(QStringLiteral("Table1"));
    ASSERT_TRUE(read.ok());
    EXPECT_GE(rowWhere(read.table, QStringLiteral("A"), QStringLiteral("表示abc")), 0);
}

// The status tells which kind of name was not found, and missing gives that name as it was asked
// for, so a caller can show it.
TEST(LegacyReader, reports_a_missing_table_or_field) {
    auto file = open(fixture(QStringLiteral("testV2000.mdb")));
    ASSERT_TRUE(file);
    const TableRead noTable = file->read(QStringLiteral("顧客元帳"));
    EXPECT_EQ(noTable.status, TableRead::Status::NoTable);
    EXPECT_EQ(noTable.missing, QStringLiteral("顧客元帳"));
    const TableRead noField = file->read(QStringLiteral("Table1"), {QStringLiteral("code")});
    EXPECT_EQ(noField.status, TableRead::Status::NoField);
    EXPECT_EQ(noField.missing, QStringLiteral("code"));
    // The file is still usable after both.
    EXPECT_TRUE(file->read(QStringLiteral("Table1")).ok());
}

// The .mdb ending does not make a database: the content decides. A path with no file behind it is
// refused in the same way.
TEST(LegacyReader, refuses_a_file_that_is_no_database) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("note.mdb"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Standard text, not a database at all\n");
    f.close();
    EXPECT_FALSE(open(path));
    EXPECT_FALSE(open(dir.filePath(QStringLiteral("missing.mdb"))));
}

// A table read a batch at a time comes in the file's order in parts of the size asked for, with
// its fields; a taker that stops the read fails it without calling the file unreadable.
TEST(LegacyReader, reads_a_table_in_batches_and_stops_when_told) {
    QTemporaryDir dir;
    const QString stand = dir.filePath(QStringLiteral("old.db"));
    {
        // Closed at the end of this block, so the five rows are in the file before the reader
        // opens it.
        db::Database d;
        ASSERT_TRUE(d.open(stand));
        ASSERT_TRUE(d.exec(QStringLiteral("CREATE TABLE t (a VARCHAR(10), n LONG INTEGER)")));
        for (int i = 0; i < 5; ++i)
            ASSERT_TRUE(d.exec(QStringLiteral("INSERT INTO t VALUES ('r%1', %2)").arg(i).arg(-i)));
    }
    // The sizes expected follow from the row counts: 2 rows one at a time give 1 and 1, 2 rows at
    // up to 5 give a single short batch, and 5 rows at 2 give 2, 2 and a last batch of 1.
    const struct {
        QString path;
        QString table;
        int rows;
        QList<int> sizes;
    } cases[] = {{fixture(QStringLiteral("testV1997.mdb")), QStringLiteral("table1"), 1, {1, 1}},
                 {fixture(QStringLiteral("testV2000.mdb")), QStringLiteral("Table1"), 5, {2}},
                 {stand, QStringLiteral("t"), 2, {2, 2, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        auto file = open(c.path);
        ASSERT_TRUE(file);
        // The plain read is the reference: joined together, the batches must give the same rows in
        // the same order.
        const TableRead whole = file->read(c.table);
        ASSERT_TRUE(whole.ok());
        QList<int> sizes;
        QList<QVariantList> rows;
        // Rows are copied out of each batch as it comes. The check inside is an EXPECT because an
        // ASSERT needs a function that returns nothing, and this one must answer whether to go on.
        const TableRead batched = file->readInBatches(c.table, c.rows, [&](const LegacyTable& b) {
            sizes.append(b.rowCount());
            EXPECT_EQ(b.fields(), whole.table.fields());
            for (int r = 0; r < b.rowCount(); ++r) rows.append(b.row(r));
            return true;
        });
        ASSERT_TRUE(batched.ok());
        // The result of a batched read still describes the table, although its rows went to the
        // taker.
        EXPECT_EQ(batched.table.fields(), whole.table.fields());
        EXPECT_EQ(batched.table.kinds(), whole.table.kinds());
        EXPECT_EQ(sizes, c.sizes);
        // Asserted first because the loop below uses the row count for both lists.
        ASSERT_EQ(rows.size(), whole.table.rowCount());
        for (int r = 0; r < rows.size(); ++r) EXPECT_EQ(rows[r], whole.table.row(r));

        // The count becomes 1 at the first batch and 1 is not below 1, so the taker refuses at
        // once. Each table has at least two rows, so a second call would show up in the count.
        int taken = 0;
        const TableRead stopped =
            file->readInBatches(c.table, 1, [&](const LegacyTable&) { return ++taken < 1; });
        EXPECT_EQ(stopped.status, TableRead::Status::Failed);
        EXPECT_EQ(taken, 1);
        EXPECT_FALSE(file->unreadable());
        // A missing table is reported before a taker is needed, so an empty one will do here.
        EXPECT_EQ(file->readInBatches(QStringLiteral("none"), 1, {}).status,
                  TableRead::Status::NoTable);
    }
}

// The SQLite stand-in reads as the .mdb reader does: Null apart from "", Null sorted first,
// money exact, yes/no as 1/0.
TEST(SqliteLegacyReader, keeps_null_and_sorts_it_first) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.db"));
    {
        db::Database d;
        ASSERT_TRUE(d.open(path));
        // The column types are the old database's names with an SQLite type behind them; the
        // reader has to get money and yes/no from such declarations. The rows go in as 2, NULL, 1,
        // so the order read back cannot be the order of insertion.
        for (const char* sql :
             {"CREATE TABLE \"顧客元帳\" (\"顧客コード\" LONG INTEGER, \"商品名\" VARCHAR(50),"
              " \"金額\" CURRENCY NUMERIC, \"非課税\" YESNO INTEGER)",
              "INSERT INTO \"顧客元帳\" VALUES (2, '', '0.1', -1)",
              "INSERT INTO \"顧客元帳\" VALUES (NULL, NULL, 12345678901.2345, 0)",
              "INSERT INTO \"顧客元帳\" VALUES (1, 'b', NULL, NULL)"})
            ASSERT_TRUE(d.exec(QString::fromUtf8(sql))) << d.lastError().toStdString();
    }
    auto file = open(path);
    ASSERT_TRUE(file);
    // Sorting by the code gives NULL, 1, 2, which are the rows 0, 1 and 2 checked below.
    const TableRead read = file->read(QStringLiteral("顧客元帳"), {QStringLiteral("顧客コード")});
    ASSERT_TRUE(read.ok());
    const LegacyTable& t = read.table;
    EXPECT_FALSE(t.value(0, 0).isValid());
    EXPECT_FALSE(t.value(0, 1).isValid());
    // The amount has 15 significant digits, which a double still gives back unchanged, so the text
    // must match digit for digit.
    EXPECT_EQ(t.value(0, 2), QVariant(QStringLiteral("12345678901.2345")));
    EXPECT_EQ(t.value(1, 0).toLongLong(), 1);
    EXPECT_FALSE(t.value(1, 2).isValid());
    EXPECT_EQ(t.value(2, 1), QVariant(QString(QLatin1String(""))));
    EXPECT_EQ(Money::fromVariant(t.value(2, 2)), Money::parse(QStringLiteral("0.1")));
    // Yes was stored as -1 and must come back as 1.
    EXPECT_EQ(t.value(2, 3), QVariant(qlonglong(1)));
}

// Texts sort as text (Null, then "", then by character), numbers by value, a field of both as
// the old reader compared them; rows of equal fields keep the file's order.
TEST(LegacyTable, sorts_nulls_first_texts_as_text_and_numbers_by_value_keeping_ties) {
    const QVariant null;
    // Builds a text cell from a UTF-16 literal; the plain QVariant above it stands for Null.
    const auto text = [](const char16_t* t) { return QVariant(QString::fromUtf16(t)); };
    LegacyTable t({QStringLiteral("tag"), QStringLiteral("name"), QStringLiteral("n"),
                   QStringLiteral("mixed")},
                  {FieldKind::Text, FieldKind::Text, FieldKind::Integer, FieldKind::Other},
                  {{text(u"A"), text(u"b"), qlonglong(2), qlonglong(10)},
                   {text(u"B"), null, qlonglong(5), text(u"9x")},
                   {text(u"C"), text(u"山"), qlonglong(10), null},
                   {text(u"D"), text(u"b"), qlonglong(1), 9.5},
                   {text(u"E"), text(u""), qlonglong(3), null},
                   {text(u"F"), text(u"山"), qlonglong(9), qlonglong(10)},
                   {text(u"G"), text(u"b"), qlonglong(1), text(u"9x")}});
    // Spells the present row order as one string of tags, so a whole order can be compared at
    // once.
    const auto tags = [&t] {
        QString out;
        for (int r = 0; r < t.rowCount(); ++r) out += t.value(r, 0).toString();
        return out;
    };
    // B has no name and E an empty one. The three b rows follow by n: D and G tie at 1 and stay in
    // that order, then A with 2. Under 山, F with 9 comes before C with 10, which a comparison as
    // text would turn round.
    t.sortBy({QStringLiteral("name"), QStringLiteral("n")});
    EXPECT_EQ(tags(), QStringLiteral("BEDGAFC"));
    // Sorts the rows as the first sort left them, so ties follow that order: E stays before C,
    // though the table was built with C first. Then come 9.5 and the two 10s by value, and the
    // texts "9x" last.
    t.sortBy({QStringLiteral("mixed")});
    EXPECT_EQ(tags(), QStringLiteral("ECDAFBG"));
}

// Rows read a batch at a time are put in order by their keys outside the table: the keys must
// order them as sortBy() does, ties by the file's order.
TEST(LegacyTable, sort_keys_order_rows_as_sorting_does) {
    const QVariant null;
    const auto text = [](const char16_t* t) { return QVariant(QString::fromUtf16(t)); };
    // The cells are chosen where two ways of ordering could part: b beside b with a NUL after it,
    // a character outside the basic plane beside a half-width one, 0.0 beside -0.0, 10.5 beside
    // 10.50, whole numbers among reals, and a date with and without its time. The NUL is appended
    // by hand because the text helper stops at the first one.
    LegacyTable t({QStringLiteral("name"), QStringLiteral("n"), QStringLiteral("price"),
                   QStringLiteral("at")},
                  {FieldKind::Text, FieldKind::Real, FieldKind::Money, FieldKind::DateTime},
                  {{text(u"b"), 2.5, text(u"10.5"), text(u"2003-04-01 00:00:00")},
                   {null, -1.0, text(u"9"), null},
                   {QVariant(QStringLiteral("b") + QChar(0)), qlonglong(-3), text(u"-2"),
                    text(u"2003-04-01 10:00:00")},
                   {text(u""), 0.0, null, text(u"2003-03-31 23:59:59")},
                   {text(u"𠮷"), -0.0, text(u"0"), text(u"2003-04-01 00:00:00")},
                   {text(u"ｱ"), qlonglong(1) << 53, text(u"10.50"), text(u"2003-04-01 00:00:00")},
                   {text(u"b"), qlonglong(2), text(u"-10"), text(u"2003-04-01")},
                   {text(u"a"), 2.5, text(u"9"), text(u"2003-04-01 00:00:00")}});
    for (const QStringList& order :
         {QStringList{QStringLiteral("name")}, QStringList{QStringLiteral("n")},
          QStringList{QStringLiteral("price"), QStringLiteral("n")},
          QStringList{QStringLiteral("at"), QStringLiteral("name")},
          QStringList{QStringLiteral("n"), QStringLiteral("name"), QStringLiteral("price")}}) {
        // sortKey() takes column numbers where sortBy() takes names, so the names are looked up
        // once for each order.
        QList<int> columns;
        for (const QString& f : order) columns.append(t.indexOf(f));
        QList<QPair<QByteArray, QVariantList>> keyed;
        // Each key travels with its full row, so that rows with equal keys can still be told apart
        // in the comparison.
        for (int r = 0; r < t.rowCount(); ++r) keyed.append({t.sortKey(r, columns), t.row(r)});
        // Keys are compared as plain bytes and the sort is stable, so rows with equal keys stay in
        // the file's order.
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        // A fresh copy for each order: sorting t itself would let one order decide the ties of the
        // next, while the keyed rows start from the file's order.
        LegacyTable sorted = t;
        sorted.sortBy(order);
        for (int r = 0; r < t.rowCount(); ++r)
            EXPECT_EQ(keyed[r].second, sorted.row(r)) << order.join(u',').toStdString() << " " << r;
    }
}

}  // namespace
}  // namespace rivo::legacy
