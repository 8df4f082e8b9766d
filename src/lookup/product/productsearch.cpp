/*
 * Turns what the operator typed or pressed into one query over 商品マスタ and reads back a capped list.
 * Both searches only prepare a condition, its parameters and a sort column; run() adds the class
 * filter, assembles the statement and fetches the rows. Searched text reaches the database as
 * bound parameters, so the statement text is built from fixed pieces alone.
 */
#include "lookup/product/productsearch.h"

#include "lookup/kana/kanaindex.h"
#include "platform/db/database.h"
#include "platform/db/likepattern.h"
#include "platform/db/query.h"

namespace rivo::lookup {

namespace {

// Sizes in characters of the searched fields of 商品マスタ.
constexpr int kNameLength = 50;
constexpr int kReadingLength = 50;

const QString kFields =
    QStringLiteral(R"("名称", "商品区分", "単位", "単価", "ふりがな", "非課税", "クイック")");

// Placeholders are matched by position, so each condition must be added together with its
// parameters; the class goes last in both lists. The rowid at the end of the order keeps rows with
// equal names or readings in a repeatable sequence, which also decides who falls inside the limit.
ProductSearchResult run(db::Database& db, QStringList conditions, QVariantList params,
                        const QString& productClass, const QString& orderBy) {
    if (!productClass.isEmpty()) {
        conditions << QStringLiteral(R"("商品区分" = ?)");
        params << productClass;
    }
    ProductSearchResult result;
    result.sql = QStringLiteral(R"(SELECT %1 FROM "商品マスタ")").arg(kFields);
    if (!conditions.isEmpty())
        result.sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    result.sql += QStringLiteral(" ORDER BY ") + orderBy + QStringLiteral(", rowid");
    db::Query q = db.query(result.sql, params);
    while (result.rows.size() < kProductListLimit && q.next()) {
        QVariantList row;
        // The 7 must equal the number of columns in kFields, whose order is also the order within
        // each row.
        for (int i = 0; i < 7; ++i) row << q.value(i);
        result.rows << row;
    }
    return result;
}

}  // namespace

ProductSearchResult searchProductsByKana(db::Database& db, const QString& caption,
                                         const QString& productClass) {
    if (caption.isEmpty())
        return run(db, {QStringLiteral(R"("ふりがな" IS NULL)")}, {}, productClass,
                   QStringLiteral(R"("ふりがな")"));
    const KanaForms forms = GetKanaStr(caption, KanaIndexKind::Product);
    const QString like = QStringLiteral(R"("ふりがな" LIKE ? ESCAPE '\')");
    // The parentheses matter once a class is added: AND binds tighter than OR, so without them the
    // class would narrow only the half-width form.
    return run(db,
               {u'(' + like + QStringLiteral(" OR ") + like + QStringLiteral(" OR ") + like + u')'},
               {db::likeStartsWith(caption, kReadingLength),
                db::likeStartsWith(forms.katakana, kReadingLength),
                db::likeStartsWith(forms.halfWidth, kReadingLength)},
               productClass, QStringLiteral(R"("ふりがな")"));
}

ProductSearchResult searchProductsByName(db::Database& db, const QString& name,
                                         const QString& productClass) {
    QStringList conditions;
    QVariantList params;
    if (!name.isEmpty()) {
        conditions << QStringLiteral(R"("名称" LIKE ? ESCAPE '\')");
        params << db::likeContains(name, kNameLength);
    }
    return run(db, conditions, params, productClass, QStringLiteral(R"("名称")"));
}

QStringList readProductClasses(db::Database& db) {
    QStringList classes;
    db::Query q = db.query(QStringLiteral(
        R"(SELECT "sname" FROM "コードマスタ" WHERE "kcode" = '商品区分' ORDER BY "code", rowid)"));
    // Entries whose name is Null are skipped.
    while (q.next())
        if (q.value(0).isValid()) classes << q.value(0).toString();
    return classes;
}

}  // namespace rivo::lookup
