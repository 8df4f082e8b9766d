/*
 * Puts rows into the ledger table and its header table of ctx.DataDb by plain SQL, and reads them
 * back so a test can compare them. The insert and the read name the same fifteen fields, and
 * LedgerRow carries them both ways, so a new field has to go into both statements. A failed insert
 * is reported as a failure of the running test.
 */
#include "support/ledgerrows.h"

#include <gtest/gtest.h>

#include "core/ledgerdefs.h"
#include "platform/db/query.h"
#include "platform/types/dbdatetime.h"

namespace rivo::test {

namespace {

// Binds an unset amount as Null, which keeps it apart from an amount of 0.
QVariant money(const std::optional<Money>& m) { return m ? m->toVariant() : QVariant(); }
// Only a null string becomes Null; an empty but non-null one is stored as empty text.
QVariant text(const QString& s) { return s.isNull() ? QVariant() : QVariant(s); }

}  // namespace

void insertRow(core::Context& ctx, const LedgerRow& r) {
    const bool ok = ctx.DataDb.exec(
        QStringLiteral("INSERT INTO \"顧客元帳\" (\"請求先名\", \"請求先グループ名\", \"日付\", "
                       "\"伝票番号\", \"伝票区分\", \"行番号\", \"金額\", \"入金額\", \"税区分\", "
                       "\"税処理\", \"残高\", \"商品名\", \"内税額\", \"非課税\", \"入力伝票\") "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {r.billName, r.billGroup.isNull() ? QStringLiteral("") : r.billGroup, toDbDateTime(r.at),
         r.slip ? QVariant(*r.slip) : QVariant(), r.kind, r.line, money(r.amount), money(r.paid),
         text(r.taxMode), text(r.timing), money(r.balance), text(r.product), money(r.innerTax),
         r.exemptNull ? QVariant() : QVariant(r.exempt ? 1 : 0), text(r.origin)});
    // ASSERT_TRUE leaves only this function, so the calling test goes on after a failed insert.
    ASSERT_TRUE(ok) << ctx.DataDb.lastError().toStdString();
}

void insertHeader(core::Context& ctx, qint64 slip, const QString& origin) {
    // A repeat inserts nothing and still succeeds: after slip 7 with "U", a call for 7 with "C"
    // leaves "U" in place.
    const bool ok = ctx.DataDb.exec(
        QStringLiteral(
            "INSERT INTO \"顧客元帳ヘッダ\" (\"伝票番号\", \"入力伝票\") SELECT ?, ? "
            "WHERE NOT EXISTS (SELECT 1 FROM \"顧客元帳ヘッダ\" WHERE \"伝票番号\" = ?)"),
        {slip, origin, slip});
    ASSERT_TRUE(ok) << ctx.DataDb.lastError().toStdString();
}

QList<LedgerRow> ledgerRows(core::Context& ctx, const QString& billName) {
    QList<LedgerRow> rows;
    // Tests isNull, not isEmpty: an empty, non-null name selects the rows whose name is empty.
    const QString where =
        billName.isNull() ? QStringLiteral("1") : QStringLiteral("\"請求先名\" = ?");
    db::Query q = ctx.DataDb.query(
        QStringLiteral(
            "SELECT \"請求先名\", \"請求先グループ名\", \"日付\", \"伝票番号\", \"伝票区分\", "
            "\"行番号\", \"金額\", \"入金額\", \"税区分\", \"税処理\", \"残高\", \"商品名\", "
            "\"内税額\", \"非課税\", \"入力伝票\" FROM \"顧客元帳\" WHERE ") +
            where + QStringLiteral(" ORDER BY ") + core::LedgerOrder,
        billName.isNull() ? QVariantList{} : QVariantList{billName});
    while (q.next()) {
        // The indexes follow the field order of the SELECT above.
        LedgerRow r;
        r.billName = q.value(0).toString();
        r.billGroup = q.value(1).toString();
        r.at = fromDbDateTime(q.value(2)).value_or(QDateTime());
        if (q.value(3).isValid()) r.slip = q.value(3).toLongLong();
        r.kind = q.value(4).toInt();
        r.line = q.value(5).toInt();
        r.amount = Money::fromVariant(q.value(6));
        r.paid = Money::fromVariant(q.value(7));
        r.taxMode = q.value(8).toString();
        r.timing = q.value(9).toString();
        r.balance = Money::fromVariant(q.value(10));
        r.product = q.value(11).toString();
        r.innerTax = Money::fromVariant(q.value(12));
        r.exempt = q.value(13).toBool();
        // A Null reads as exempt false as well, so only this flag tells it from a stored 0.
        r.exemptNull = !q.value(13).isValid();
        r.origin = q.value(14).toString();
        rows.append(r);
    }
    return rows;
}

// The table name is quoted here, but the condition goes in as SQL, with its ? marks filled from
// params. A result of -1 means the query gave no value, while an empty table gives 0.
int countRows(core::Context& ctx, const QString& table, const QString& where,
              const QVariantList& params) {
    return ctx.DataDb
        .scalar(QStringLiteral("SELECT count(*) FROM \"%1\" WHERE %2").arg(table, where), params)
        .value_or(-1)
        .toInt();
}

}  // namespace rivo::test
