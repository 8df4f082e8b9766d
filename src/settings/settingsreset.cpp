/*
 * Rebuilds the single settings row: it composes the new values in memory, adds the kept fields
 * read from the old row, deletes the table's rows and inserts the result. The read has to come
 * before the delete, since the kept values exist nowhere else. All of it runs under one
 * transaction that is committed only by the last statement, so each earlier return leaves it
 * uncommitted.
 */
#include "settings/settingsreset.h"

#include <QStringList>
#include <QVariantList>

#include "platform/db/database.h"
#include "platform/db/fieldtype.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

namespace rivo::settings {

namespace {

const QString kTable = QStringLiteral("自社情報");

// Fields a reset carries over from the stored row.
const QStringList& keptFields() {
    // None of these names may also appear in defaultRow, or the INSERT would list the column
    // twice.
    static const QStringList fields = {
        QStringLiteral("税率"),          QStringLiteral("税実施"),
        QStringLiteral("税率2"),         QStringLiteral("売上伝票番号MAX"),
        QStringLiteral("領収証番号max"), QStringLiteral("サポートページ")};
    return fields;
}

QList<std::pair<QString, QVariant>> defaultRow() {
    QList<std::pair<QString, QVariant>> row = {
        {QStringLiteral("年号"), QStringLiteral("西暦")},
        {QStringLiteral("売上伝票用紙"), QStringLiteral("A4白紙")},
        {QStringLiteral("請求書用紙"), QStringLiteral("A4白紙")},
        {QStringLiteral("税区分"), QStringLiteral("外税")},
        {QStringLiteral("税端数"), QStringLiteral("切り捨て")},
        {QStringLiteral("税処理"), QStringLiteral("伝票")},
    };
    // These switches are all written as 1; a column named in neither list nor among the kept
    // fields is left out of the INSERT.
    for (const char16_t* on :
         {u"顧客登録",       u"商品登録",         u"単位登録",       u"担当登録",
          u"敬称登録",       u"単価数量ゼロ表示", u"請求書FAX",      u"請求書顧客名",
          u"請求書取引銀行", u"請求書住所1",      u"請求書電話番号", u"請求書郵便番号",
          u"請求書名称2",    u"売伝FAX",          u"売伝顧客名",     u"売伝取引銀行",
          u"売伝住所1",      u"売伝電話番号",     u"売伝郵便番号",   u"売伝名称2"})
        row.append({QString::fromUtf16(on), 1});
    return row;
}

}  // namespace

bool ResetSettingsRow(db::Database& db, ResetKind kind) {
    if (!db.isOpen()) return false;
    db::Transaction tx(db);
    QList<std::pair<QString, QVariant>> row =
        kind == ResetKind::Defaults
            ? defaultRow()
            : QList<std::pair<QString, QVariant>>{{QStringLiteral("自社名"), QString()}};
    // An empty string, not Null: the profile's delete leaves an empty company name.
    if (kind == ResetKind::EmptyProfile) row.first().second = QStringLiteral("");

    // Only columns this database has are selected, because one unknown name would make the whole
    // SELECT fail.
    QStringList present;
    for (const QString& f : keptFields())
        if (db.hasColumn(kTable, f)) present.append(f);
    if (!present.isEmpty()) {
        QStringList quoted;
        for (const QString& f : present) quoted.append(db::quoteIdent(f));
        db::Query q = db.query(QStringLiteral("SELECT ") + quoted.join(QStringLiteral(", ")) +
                               QStringLiteral(" FROM \"自社情報\" ORDER BY rowid LIMIT 1"));
        if (!q.ok()) return false;
        // An empty table is no error: nothing is carried over and the new row is still inserted.
        if (q.next())
            for (int i = 0; i < present.size(); ++i)
                if (!q.value(i).isNull()) row.append({present[i], q.value(i)});
    }
    if (!db.exec(QStringLiteral("DELETE FROM \"自社情報\""))) return false;

    QStringList columns, marks;
    QVariantList values;
    // Columns, marks and values grow together, so the n-th mark binds the n-th value.
    for (const auto& [field, value] : row) {
        // Older files may lack a print switch the reset names; the rest of the row still goes in.
        if (!db.hasColumn(kTable, field)) continue;
        columns.append(db::quoteIdent(field));
        marks.append(QStringLiteral("?"));
        values.append(value);
    }
    if (!db.exec(QStringLiteral("INSERT INTO \"自社情報\" (") + columns.join(QStringLiteral(", ")) +
                     QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", ")) +
                     QStringLiteral(")"),
                 values))
        return false;
    return tx.commit();
}

}  // namespace rivo::settings
