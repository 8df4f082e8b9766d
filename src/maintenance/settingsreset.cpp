/*
 * Rebuilds the settings row in two stages. The fields to keep are read from the first stored row;
 * then the table is emptied and one row is inserted from fixed values followed by the kept ones.
 * The read has to come first because the delete destroys its source.
 */
#include "maintenance/settingsreset.h"

#include "core/context.h"
#include "platform/db/database.h"
#include "platform/db/query.h"

namespace rivo::maintenance {

namespace {

// The fields a reset keeps from the stored row.
const QString kKept =
    QStringLiteral("\"税率\", \"税実施\", \"税率2\", \"売上伝票番号MAX\", \"領収証番号max\"");

}  // namespace

bool Delete自社情報(core::Context& ctx) {
    db::Database& data = ctx.DataDb;
    // Used as they stand when the table has no row: the slip counter starts at 0 and the other
    // four are Null. The order is that of kKept, since values are copied by index.
    QVariantList kept = {QVariant(), QVariant(), QVariant(), 0, QVariant()};
    {
        db::Query q = data.query(QStringLiteral("SELECT ") + kKept +
                                 QStringLiteral(" FROM \"自社情報\" ORDER BY rowid LIMIT 1"));
        if (q.next())
            for (int i = 0; i < kept.size(); ++i) kept[i] = q.value(i);
        // next() returns false for an empty table and for a failed read alike. Without this check
        // a failed read would go on to delete the row and lose both counters.
        if (!q.ok()) return false;
    }
    // Values pair with columns by position: these 17 fill the named columns and the 5 in kept fill
    // kKept, making 22 placeholders. A new column needs its value at the same place and one more
    // placeholder.
    const QVariantList reset = {QStringLiteral("B-610"),
                                QStringLiteral("D-610"),
                                QStringLiteral("内税"),
                                QStringLiteral("切り捨て"),
                                QStringLiteral("伝票"),
                                1,
                                1,
                                1,
                                1,
                                1,
                                1,
                                1,
                                1,
                                1,
                                1,
                                1,
                                QStringLiteral("しない")};
    return data.exec(QStringLiteral("DELETE FROM \"自社情報\"")) &&
           data.exec(QStringLiteral(
                         "INSERT INTO \"自社情報\" (\"請求書用紙\", \"売上伝票用紙\", "
                         "\"税区分\", \"税端数\", \"税処理\", \"顧客登録\", \"顧客グループ登録\", "
                         "\"商品登録\", \"単位登録\", \"担当登録\", \"敬称登録\", \"入金金種\", "
                         "\"単価数量ゼロ表示\", \"顧客区分\", \"商品区分\", \"売上実績\", "
                         "\"小数使用\", ") +
                         kKept +
                         QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                        "?, ?, ?, ?, ?, ?, ?)"),
                     reset + kept);
}

}  // namespace rivo::maintenance
