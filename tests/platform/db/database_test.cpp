/*
 * Drives the SQLite layer through real files in temporary folders and checks what a caller can
 * observe: return values, stored rows, error state and the files left on disk. The fixture gives
 * its tests a fresh connection to one table of three columns, while the tests on opening and on
 * damage build their own files. Rows go in through exec, Statement, RecordSet or the row helpers
 * and come back through Query or scalar, so a write is judged by a separate read. Scopes carry
 * meaning throughout: where a block ends, a transaction rolls back, a half-read SELECT is let go
 * or a file is closed, and the lines after it depend on that.
 */
#include "platform/db/database.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/db/fieldtype.h"
#include "platform/db/query.h"
#include "platform/db/recordset.h"
#include "platform/db/statement.h"
#include "platform/db/transaction.h"
#include "support/damagedfile.h"
#include "support/filesizelimit.h"

using namespace rivo::db;

namespace {

class DatabaseTest : public ::testing::Test {
protected:
    // The folder name has a blank and kanji and the file name a single quote, so every test of the
    // fixture also goes through the path handling. A failed ASSERT here keeps the test body from
    // running, so the tests can take the table for granted.
    void SetUp() override {
        folder = dir.path() + QStringLiteral("/データ フォルダ");
        QDir().mkpath(folder);
        ASSERT_TRUE(db.open(folder + QStringLiteral("/main's.db")));
        ASSERT_TRUE(
            db.exec(QStringLiteral("CREATE TABLE \"顧客\" (\"名称\" VARCHAR(50), \"グループ名\" "
                                   "VARCHAR(50), \"締日\" SHORT INTEGER)")));
    }
    // Members are destroyed in reverse order: db goes first, and then dir removes the folder the
    // database file lies in. Declared the other way round, the folder would be removed under an
    // open connection.
    QTemporaryDir dir;
    QString folder;
    Database db;
};

// Covers three values that are easily confused on the way to the table and back: a text with a
// quote, an empty text and Null. The name is bound to a placeholder both when stored and when
// searched, so its quote needs no escaping.
TEST_F(DatabaseTest, quote_null_and_empty_text_survive_a_round_trip) {
    ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO \"顧客\" VALUES (?, ?, ?)"),
                        {QStringLiteral("O'Brien 商店"), QStringLiteral(""), QVariant()}));
    Query q = db.query(QStringLiteral("SELECT * FROM \"顧客\" WHERE \"名称\" = ?"),
                       {QStringLiteral("O'Brien 商店")});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(QStringLiteral("名称")).toString(), QStringLiteral("O'Brien 商店"));
    // Empty text must return as a valid variant with an empty but non-null QString. A Null column,
    // checked below, returns as an invalid variant, and this difference is how callers tell the
    // two apart.
    const QVariant group = q.value(QStringLiteral("グループ名"));
    EXPECT_TRUE(group.isValid());
    EXPECT_FALSE(group.toString().isNull());
    EXPECT_TRUE(group.toString().isEmpty());
    EXPECT_FALSE(q.value(QStringLiteral("締日")).isValid());
    // Field names ignore letter case, positions follow the table.
    EXPECT_EQ(q.fieldNames().size(), 3);
}

TEST_F(DatabaseTest, attach_reaches_a_file_whose_path_has_blanks_quotes_and_kanji) {
    Database other;
    const QString otherPath = folder + QStringLiteral("/作業 'work'.db");
    ASSERT_TRUE(other.open(otherPath));
    ASSERT_TRUE(other.exec(QStringLiteral("CREATE TABLE w (x)")));
    ASSERT_TRUE(other.exec(QStringLiteral("INSERT INTO w VALUES (42)")));
    // Closed before the attach, so the row has to be found in the file itself and no second
    // connection is open on it.
    other.close();
    ASSERT_TRUE(db.attach(QStringLiteral("work"), otherPath));
    // Attaching the same path under the same name again must succeed, so callers need not remember
    // whether they did it before.
    EXPECT_TRUE(db.attach(QStringLiteral("work"), otherPath));  // once per connection
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT x FROM work.w"))->toInt(), 42);
}

TEST_F(DatabaseTest, transaction_rolls_back_unless_committed_and_nests) {
    {
        // The inner transaction ends without a commit and undoes 'b' alone; the outer one can
        // still commit 'a' afterwards. The next block leaves out the commit, so 'c' goes when its
        // transaction is destroyed. Of the three inserts one row remains, which is why the SELECT
        // below needs no ORDER BY.
        Transaction tx(db);
        ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO \"顧客\" (\"名称\") VALUES ('a')")));
        {
            Transaction inner(db);
            ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO \"顧客\" (\"名称\") VALUES ('b')")));
        }  // inner rolled back
        EXPECT_TRUE(tx.commit());
    }
    {
        Transaction tx(db);
        ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO \"顧客\" (\"名称\") VALUES ('c')")));
    }
    Query q = db.query(QStringLiteral("SELECT \"名称\" FROM \"顧客\""));
    QStringList names;
    while (q.next()) names << q.value(0).toString();
    EXPECT_EQ(names, QStringList{QStringLiteral("a")});
}

TEST_F(DatabaseTest, add_field_by_type_code_keeps_rows_and_ignores_case) {
    ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO \"顧客\" (\"名称\") VALUES ('x')")));
    // One attempt to add a field: the type code and length passed to addField, and whether it must
    // accept them.
    struct Case {
        int code;
        int length;
        bool added;
    };
    // The length decides for code 10: with 40 it is accepted, with 0 refused. Code 9 is refused
    // outright.
    const Case cases[] = {{1, 0, true},   {4, 0, true},  {5, 0, true},  {7, 0, true},  {8, 0, true},
                          {10, 40, true}, {12, 0, true}, {9, 0, false}, {10, 0, false}};
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.code << " length " << c.length);
        // The counter also advances for refused cases, so a name follows from the position in the
        // table: f0 is the first case and f5 is code 10 with length 40. The checks after the loop
        // use both names, so reordering the cases would change what they test.
        const QString name = QStringLiteral("f%1").arg(i++);
        EXPECT_EQ(db.addField(QStringLiteral("顧客"), name, c.code, c.length), c.added);
        // The new column is the last one, and its declared type must map back to the code it was
        // made from. After a refusal the last column still belongs to an earlier case, so there is
        // nothing to compare.
        if (c.added) {
            EXPECT_EQ(int(*fieldTypeOf(db.columns(QStringLiteral("顧客")).last().declaredType)),
                      c.code);
        }
    }
    // F0 differs from the existing f0 in letter case alone, so it counts as a duplicate and is
    // refused.
    EXPECT_FALSE(db.addField(QStringLiteral("顧客"), QStringLiteral("F0"), 1, 0));
    EXPECT_FALSE(db.addField(QStringLiteral("無い表"), QStringLiteral("a"), 1, 0));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT \"名称\" FROM \"顧客\""))->toString(),
              QStringLiteral("x"));
    // The column with a declared length must take an empty text as a value.
    EXPECT_TRUE(db.exec(QStringLiteral("UPDATE \"顧客\" SET f5 = ''")));
    EXPECT_TRUE(db.scalar(QStringLiteral("SELECT f5 FROM \"顧客\""))->toString().isEmpty());
}

TEST_F(DatabaseTest, recordset_edits_adds_and_skips_fields_the_table_lacks) {
    RecordSet rs = RecordSet::open(db, QStringLiteral("顧客"));
    ASSERT_TRUE(rs.ok());
    EXPECT_TRUE(rs.isEmpty());
    rs.addNew();
    rs.setValue(QStringLiteral("名称"), QStringLiteral("甲"));
    // The table has no such field. Setting it must neither fail the update nor keep the other
    // value from being stored.
    rs.setValue(QStringLiteral("無い項目"), 1);
    ASSERT_TRUE(rs.update());

    // The record set has already stored a row with this key, so the upsert changes that row and
    // sets 20. The next call finds no row for its key and adds one with 10, which makes two rows
    // in all.
    ASSERT_TRUE(upsertRow(db, QStringLiteral("顧客"),
                          {{QStringLiteral("名称"), QStringLiteral("甲")}},
                          {{QStringLiteral("締日"), 20}}));
    ASSERT_TRUE(upsertRow(db, QStringLiteral("顧客"),
                          {{QStringLiteral("名称"), QStringLiteral("乙")}},
                          {{QStringLiteral("締日"), 10}}));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM \"顧客\""))->toInt(), 2);
    EXPECT_EQ(
        db.scalar(QStringLiteral("SELECT \"締日\" FROM \"顧客\" WHERE \"名称\"='甲'"))->toInt(),
        20);

    // The key is given twice: once to find the old row and once among the new values. The count
    // stays at 2 and the 10 gives way to 5.
    ASSERT_TRUE(
        replaceRow(db, QStringLiteral("顧客"), {{QStringLiteral("名称"), QStringLiteral("乙")}},
                   {{QStringLiteral("名称"), QStringLiteral("乙")}, {QStringLiteral("締日"), 5}}));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM \"顧客\""))->toInt(), 2);

    // Opened after the changes above. The predicate is tried against the records, and the set then
    // stands on the match, so value reads from that row. A 5 can be found just because replaceRow
    // stored it.
    RecordSet found = RecordSet::open(db, QStringLiteral("顧客"));
    ASSERT_TRUE(found.findFirst(
        [](const RecordSet& r) { return r.value(QStringLiteral("締日")).toInt() == 5; }));
    EXPECT_EQ(found.value(QStringLiteral("名称")).toString(), QStringLiteral("乙"));
}

TEST_F(DatabaseTest, failing_statement_reports_false_and_the_connection_stays_usable) {
    EXPECT_FALSE(db.exec(QStringLiteral("INSERT INTO nowhere VALUES (1)")));
    EXPECT_FALSE(db.lastError().isEmpty());
    // A query that could not be prepared can still be asked for rows; it reports none.
    EXPECT_FALSE(db.query(QStringLiteral("SELECT * FROM nowhere")).next());
    EXPECT_TRUE(db.exec(QStringLiteral("INSERT INTO \"顧客\" (\"名称\") VALUES ('ok')")));
}

TEST_F(DatabaseTest, vacuum_into_writes_a_usable_copy) {
    ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO \"顧客\" (\"名称\") VALUES ('keep')")));
    const QString copy = folder + QStringLiteral("/copy.db");
    ASSERT_TRUE(db.vacuumInto(copy));
    // The target now exists, so the second call is refused. The copy is opened after that, which
    // also shows that the refusal did not spoil it.
    EXPECT_FALSE(db.vacuumInto(copy));
    Database c;
    ASSERT_TRUE(c.open(copy));
    EXPECT_EQ(c.scalar(QStringLiteral("SELECT \"名称\" FROM \"顧客\""))->toString(),
              QStringLiteral("keep"));
}

TEST(DatabaseOpen, a_file_that_is_not_a_database_does_not_open) {
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/broken.mdb");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
    // Closing flushes the bytes, so the open below meets 4096 of them and not an empty file, which
    // SQLite would accept as a new database.
    f.close();
    Database db;
    // SQLite by itself reads the header at the first access and not on opening, so a false here
    // means that open has already looked into the file.
    EXPECT_FALSE(db.open(path));
    EXPECT_FALSE(db.isOpen());
    EXPECT_FALSE(db.exec(QStringLiteral("SELECT 1")));
}

// Every kind of open reads the variable, so a test run under it finds a read that leans on an
// order it never asked for, wherever the connection came from.
TEST(DatabaseOpen, the_row_order_variable_reverses_unordered_selects_on_every_open) {
    const QByteArray kName("RIVO_REVERSE_UNORDERED_SELECTS");
    // qgetenv gives an empty array both for an unset variable and for an empty one, so whether it
    // was set is remembered separately. The end of the test needs both to put the environment,
    // shared by the whole process, back as it was.
    const QByteArray before = qgetenv(kName.constData());
    const bool had = qEnvironmentVariableIsSet(kName.constData());
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/order.db");
    // Takes the open method as a member pointer, so three ways of opening go through the same
    // steps on a new connection. A failed open gives -1, which matches neither expected setting.
    const auto reversed = [&](bool (Database::*open)(const QString&)) {
        Database db;
        if (!(db.*open)(path)) return -1;
        return db.scalar(QStringLiteral("PRAGMA reverse_unordered_selects"))->toInt();
    };
    qputenv(kName.constData(), "1");
    // The plain open has to come first because it makes the file. The other two find it there, and
    // openImmutable refuses a path with no file.
    EXPECT_EQ(reversed(&Database::open), 1);
    EXPECT_EQ(reversed(&Database::openReadOnly), 1);
    EXPECT_EQ(reversed(&Database::openImmutable), 1);
    // Being set is not enough: the value 0 must leave the order alone.
    qputenv(kName.constData(), "0");
    EXPECT_EQ(reversed(&Database::open), 0);
    if (had)
        qputenv(kName.constData(), before);
    else
        qunsetenv(kName.constData());
}

}  // namespace

TEST_F(DatabaseTest, prepared_statement_runs_again_with_new_values_and_reports_failures) {
    Statement insert(db, QStringLiteral("INSERT INTO \"顧客\" VALUES (?, ?, ?)"));
    ASSERT_TRUE(insert.ok());
    for (int day = 1; day <= 3; ++day)
        ASSERT_TRUE(insert.exec({QStringLiteral("客%1").arg(day), QString(), day}));
    // Days are 1, 2 and 3, so the condition >= 2 meets two rows. Both become 20 and the row of day
    // 1 stays as it is.
    Statement update(db, QStringLiteral("UPDATE \"顧客\" SET \"締日\" = ? WHERE \"締日\" >= ?"));
    ASSERT_TRUE(update.exec({20, 2}));
    EXPECT_EQ(update.rowsAffected(), 2);
    // A Null QString binds as SQL Null.
    EXPECT_EQ(
        db.scalar(QStringLiteral("SELECT count(*) FROM \"顧客\" WHERE \"グループ名\" IS NULL"))
            ->toInt(),
        3);

    Statement select(
        db, QStringLiteral("SELECT \"名称\", \"グループ名\" FROM \"顧客\" WHERE \"締日\" = ? "
                           "ORDER BY rowid"));
    // The second pass runs a statement already read to its end. It must start over and give the
    // same two rows.
    for (int pass = 0; pass < 2; ++pass) {
        ASSERT_TRUE(select.exec({20}));
        QStringList names;
        while (select.next()) {
            names << select.value(0).toString();
            EXPECT_FALSE(select.value(1).isValid());
        }
        EXPECT_EQ(names, (QStringList{QStringLiteral("客2"), QStringLiteral("客3")}));
    }

    Statement broken(db, QStringLiteral("INSERT INTO \"無い表\" VALUES (?)"));
    // A failed prepare shows in ok, and a later exec reports false as well.
    EXPECT_FALSE(broken.ok());
    EXPECT_FALSE(broken.exec({1}));
}

TEST_F(DatabaseTest, statements_run_again_are_reused_without_getting_in_each_others_way) {
    for (int day = 1; day <= 3; ++day)
        ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO \"顧客\" VALUES (?, '', ?)"),
                            {QStringLiteral("客%1").arg(day), day}));
    const QString sql =
        QStringLiteral("SELECT \"名称\" FROM \"顧客\" WHERE \"締日\" >= ? ORDER BY \"締日\"");

    // The same SELECT read twice at once, as a nested loop would: each keeps its own rows.
    QStringList pairs;
    // The outer loop gives days 2 and 3, the inner one days 1 to 3, hence 2 × 3 = 6 pairs from
    // 客2客1 to 客3客3. If both shared one running statement, the inner loop would move the outer one.
    Query outer = db.query(sql, {2});
    while (outer.next()) {
        Query inner = db.query(sql, {1});
        while (inner.next()) pairs << outer.value(0).toString() + inner.value(0).toString();
    }
    EXPECT_EQ(pairs.size(), 6);
    EXPECT_EQ(pairs.first(), QStringLiteral("客2客1"));
    EXPECT_EQ(pairs.last(), QStringLiteral("客3客3"));

    // A SELECT let go half-read holds nothing: the table can be changed and even dropped, and
    // the statements run afterwards see the new shape.
    {
        Query half = db.query(sql, {1});
        ASSERT_TRUE(half.next());
    }
    {
        Statement half(db, sql);
        ASSERT_TRUE(half.exec({1}));
        ASSERT_TRUE(half.next());
    }
    ASSERT_TRUE(
        db.addField(QStringLiteral("顧客"), QStringLiteral("備考"), int(FieldType::Text), 20));
    Query wider = db.query(QStringLiteral("SELECT * FROM \"顧客\""));
    EXPECT_EQ(wider.fieldCount(), 4);
    // Lets go of the SELECT first, since SQLite refuses to drop a table while a statement is still
    // reading.
    wider = Query();
    EXPECT_TRUE(db.exec(QStringLiteral("DROP TABLE \"顧客\"")));
    // The same text ran several times above. A statement kept from then must not answer for a
    // table that is gone.
    EXPECT_FALSE(db.query(sql, {1}).ok());
}

TEST_F(DatabaseTest, a_lone_surrogate_is_stored_as_the_replacement_character) {
    // D842 is the first half of a surrogate pair, but the letter A follows in place of the second
    // half. Just that half is replaced; the A and the kanji after it must stay.
    const QString broken = QString::fromUtf16(u"\xD842\x0041商店");
    const QString stored = QString::fromUtf16(u"\xFFFD\x0041商店");
    ASSERT_TRUE(
        db.exec(QStringLiteral("INSERT INTO \"顧客\" VALUES (?, ?, 1)"), {broken, QString()}));
    // The same text goes in once through exec and once through a prepared statement, since both
    // must clean it alike.
    Statement insert(db, QStringLiteral("INSERT INTO \"顧客\" VALUES (?, '', 2)"));
    ASSERT_TRUE(insert.exec({broken}));
    Query q =
        db.query(QStringLiteral("SELECT \"名称\", \"グループ名\" FROM \"顧客\" ORDER BY \"締日\""));
    for (int row = 0; row < 2; ++row) {
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), stored) << row;
    }
    // Null text stays Null, and the cleaned text finds the row.
    EXPECT_EQ(
        db.scalar(QStringLiteral("SELECT count(*) FROM \"顧客\" WHERE \"グループ名\" IS NULL"))
            ->toInt(),
        1);
    // Searches with the uncleaned text. Binding replaces the lone half here too, so the comparison
    // meets both stored rows.
    EXPECT_EQ(
        db.scalar(QStringLiteral("SELECT count(*) FROM \"顧客\" WHERE \"名称\" = ?"), {broken})
            ->toInt(),
        2);
}

// Judging a file before the program uses it: the connection sees the file as it lies, and
// neither it nor anything beside it is written, not even a journal.
TEST_F(DatabaseTest, an_immutable_open_reads_the_file_alone_and_writes_nothing_beside_it) {
    ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO \"顧客\" VALUES ('在る', '', 1)")));
    db.close();
    const QString path = folder + QStringLiteral("/main's.db");
    const QStringList files = QDir(folder).entryList(QDir::Files);
    // The folder must hold the database alone before the immutable open; a leftover journal in
    // this list would hide one written later.
    ASSERT_EQ(files, QStringList{QStringLiteral("main's.db")});

    Database judged;
    ASSERT_TRUE(judged.openImmutable(path));
    EXPECT_EQ(judged.scalar(QStringLiteral("SELECT count(*) FROM \"顧客\""))->toInt(), 1);
    EXPECT_FALSE(judged.exec(QStringLiteral("DELETE FROM \"顧客\"")));
    judged.close();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), files);
    // A missing file is refused and not created.
    EXPECT_FALSE(judged.openImmutable(folder + QStringLiteral("/none.db")));
}

// Only a write that found no room says so; a refused row does not.
TEST_F(DatabaseTest, a_statement_that_meets_a_full_disk_says_it_lacked_room) {
    ASSERT_TRUE(db.exec(QStringLiteral("CREATE TABLE u (k INTEGER PRIMARY KEY)")));
    ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO u VALUES (1)")));
    // A duplicate key fails for a reason other than room, so the flag must stay false.
    EXPECT_FALSE(db.exec(QStringLiteral("INSERT INTO u VALUES (1)")));
    EXPECT_FALSE(db.lastFailureLackedRoom());
    bool inserted = true;
    {
        // Each row holds 3000 random bytes as 6000 hex digits, so some eleven rows pass the limit
        // of 65536 bytes and 40 are more than enough. The loop stops at the first failure, which
        // leaves that one as the last failure. The block ends the limit before the results are
        // checked.
        rivo::test::FileSizeLimit full(64 * 1024);
        for (int i = 0; i < 40 && inserted; ++i)
            inserted = db.exec(
                QStringLiteral("INSERT INTO \"顧客\" VALUES (hex(randomblob(3000)), '', 1)"));
    }
    EXPECT_FALSE(inserted);
    EXPECT_TRUE(db.lastFailureLackedRoom()) << db.lastError().toStdString();
}

namespace {

// A closed file of many pages whose middle pages are written over.
QString damagedFile(const QTemporaryDir& dir, const QString& name) {
    const QString path = dir.filePath(name);
    {
        Database db;
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function
        // returning void.
        EXPECT_TRUE(db.open(path));
        EXPECT_TRUE(db.exec(QStringLiteral("CREATE TABLE t (x)")));
        // 3000 rows of 200 random bytes make about 600,000 bytes, enough pages to have a middle
        // well away from the header.
        EXPECT_TRUE(db.exec(
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM "
                           "n WHERE i < 3000) INSERT INTO t SELECT randomblob(200) FROM n")));
    }
    // Comes after the block that closes the connection, so nothing held in memory can be written
    // over the damage.
    rivo::test::damageMiddlePages(path);
    return path;
}

// %1 takes the name of an attached file with its dot, or nothing for the connection's own file. A
// sum over every row walks the whole table and so runs into the damaged pages.
const QString kReadAll = QStringLiteral("SELECT SUM(LENGTH(x)) FROM %1t");

}  // namespace

// Only the connection's own file counts as damaged: a file attached to it that fails is that
// file's owner's to tell.
TEST(DatabaseDamage, an_attached_file_that_fails_leaves_the_connection_sound) {
    QTemporaryDir dir;
    const QString other = damagedFile(dir, QStringLiteral("other.db"));
    Database own;
    ASSERT_TRUE(own.open(dir.filePath(QStringLiteral("own.db"))));
    ASSERT_TRUE(own.attach(QStringLiteral("other"), other));
    // The read fails and scalar has no value to give, yet the connection's own file is not blamed.
    EXPECT_FALSE(own.scalar(kReadAll.arg(QStringLiteral("other."))));
    EXPECT_FALSE(own.foundDamaged());
}

TEST(DatabaseDamage, its_own_file_failing_is_found_with_a_file_attached_or_not) {
    for (const bool attached : {false, true}) {
        SCOPED_TRACE(attached ? "attached" : "alone");
        QTemporaryDir dir;
        // The folder is new in each round, so neither the damaged file nor the attached one
        // carries over.
        const QString path = damagedFile(dir, QStringLiteral("own.db"));
        Database own;
        // Opening still succeeds, since the damage lies in middle pages; it is noticed when the
        // table is read.
        ASSERT_TRUE(own.open(path));
        if (attached) {
            ASSERT_TRUE(
                own.attach(QStringLiteral("other"), dir.filePath(QStringLiteral("other.db"))));
        }
        EXPECT_FALSE(own.scalar(kReadAll.arg(QString())));
        EXPECT_TRUE(own.foundDamaged());
    }
}
