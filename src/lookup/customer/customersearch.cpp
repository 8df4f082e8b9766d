/*
 * Fills the work table behind the customer list, either by the first kana of the reading or by the
 * search boxes. Both fills empty the table first and return their SQL text whether or not it ran
 * successfully. The kana fill copies inside one statement over an attached data file, while the
 * box search reads on the data connection and writes row by row on the work connection.
 */
#include "lookup/customer/customersearch.h"

#include <QFileInfo>
#include <QStringList>

#include "lookup/kana/kanaindex.h"
#include "platform/db/database.h"
#include "platform/db/fieldtype.h"
#include "platform/db/likepattern.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

namespace rivo::lookup {

namespace {
const QString kTable = QStringLiteral(R"("w顧客参照")");
const QString kDataSchema = QStringLiteral("lookupdata");
// The ESCAPE clause makes a backslash the escape character, so a pattern can hold a literal % or
// _.
const QString kLike = QStringLiteral(R"(LIKE ? ESCAPE '\')");
// Sizes in characters of the searched fields of 顧客マスタ.
constexpr int kReadingLength = 50;
constexpr int kPhoneLength = 20;
constexpr int kNameLength = 50;
constexpr int kAddressLength = 60;
}  // namespace

bool ensureCustomerLookupTable(db::Database& work) {
    return work.exec(QStringLiteral(
        R"(CREATE TABLE IF NOT EXISTS "w顧客参照" ("名称" VARCHAR(50), "グループ名" VARCHAR(50), "住所1" VARCHAR(60)))"));
}

bool clearCustomerLookupTable(db::Database& work) {
    return work.exec(QStringLiteral("DELETE FROM ") + kTable);
}

QString fillCustomersByKana(db::Database& work, const QString& dataFile, const QString& caption) {
    const KanaForms forms = GetKanaStr(caption, KanaIndexKind::Customer);
    const QString reading = QStringLiteral(R"("ふりがな" )") + kLike;
    // The same LIKE clause goes in three times through %3, so exactly three patterns must be
    // bound, in the order caption, katakana, half-width.
    const QString sql =
        QStringLiteral(R"(INSERT INTO %1 ("名称", "グループ名", "住所1") )"
                       R"(SELECT "名称", "グループ名", "住所1" FROM %2."顧客マスタ" )"
                       R"(WHERE %3 OR %3 OR %3 ORDER BY "ふりがな", rowid)")
            .arg(kTable, kDataSchema, reading);
    // ATTACH would create a missing file; the data file is the program's, never ours to make.
    // The fill is one statement: a failed one leaves the list empty.
    if (clearCustomerLookupTable(work) && QFileInfo(dataFile).isFile() &&
        work.attach(kDataSchema, dataFile))
        (void)work.exec(sql, {db::likeStartsWith(caption, kReadingLength),
                              db::likeStartsWith(forms.katakana, kReadingLength),
                              db::likeStartsWith(forms.halfWidth, kReadingLength)});
    return sql;
}

QString fillCustomersBySearch(db::Database& work, db::Database& data,
                              const CustomerFilter& filter) {
    const bool cleared = clearCustomerLookupTable(work);
    QStringList conditions;
    QVariantList params;
    // Each entry ties a box to its column and pattern length; the text is a reference into the
    // filter, which outlives the loop.
    const struct {
        const QString& text;
        const char* field;
        int length;
    } boxes[] = {{filter.reading, "ふりがな", kReadingLength},
                 {filter.phone, "電話番号", kPhoneLength},
                 {filter.name, "名称", kNameLength},
                 {filter.address, "住所1", kAddressLength}};
    for (const auto& box : boxes)
        if (!box.text.isEmpty()) {
            // Condition and parameter are added as a pair, which keeps the placeholders aligned.
            // With only reading and address filled, the WHERE clause has two LIKE terms joined by
            // AND and two parameters, reading first.
            conditions << db::quoteIdent(QString::fromUtf8(box.field)) + u' ' + kLike;
            params << db::likeContains(box.text, box.length);
        }
    QString sql = QStringLiteral(R"(SELECT "名称", "住所1", "グループ名" FROM "顧客マスタ")");
    if (!conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    sql += QStringLiteral(R"( ORDER BY "ふりがな", rowid)");
    // Without an emptied table, new rows would mix with those of the last search.
    if (!cleared) return sql;
    db::Query q = data.query(sql, params);
    // The clearing came before this transaction, so a rollback returns to the empty table and not
    // to the old list.
    db::Transaction step(work);
    bool ok = true;
    while (ok && q.next())
        ok = work.exec(
            QStringLiteral(R"(INSERT INTO %1 ("名称", "住所1", "グループ名") VALUES (?, ?, ?))")
                .arg(kTable),
            {q.value(0), q.value(1), q.value(2)});
    // A search cut short is rolled back: the list stays empty rather than half filled.
    if (ok && q.ok()) (void)step.commit();
    return sql;
}

}  // namespace rivo::lookup
