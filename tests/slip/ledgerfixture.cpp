#include "ledgerfixture.h"

#include <gtest/gtest.h>

#include "core/ledgerdefs.h"
#include "platform/db/query.h"
#include "platform/types/dbdatetime.h"

namespace rivo::test {

namespace {

QVariant money(const std::optional<Money>& m) { return m ? m->toVariant() : QVariant(); }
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
         r.exempt ? 1 : 0, text(r.origin)});
    ASSERT_TRUE(ok) << ctx.DataDb.lastError().toStdString();
}

QList<LedgerRow> ledgerRows(core::Context& ctx, const QString& billName) {
    QList<LedgerRow> rows;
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
        r.origin = q.value(14).toString();
        rows.append(r);
    }
    return rows;
}

int countRows(core::Context& ctx, const QString& table, const QString& where,
              const QVariantList& params) {
    return ctx.DataDb
        .scalar(QStringLiteral("SELECT count(*) FROM \"%1\" WHERE %2").arg(table, where), params)
        .value_or(-1)
        .toInt();
}

slip::SalesSlip makeSlip(const QString& number, const QDate& date, const QString& time,
                         const QString& customer, std::initializer_list<LineInput> lines) {
    slip::SalesSlip s;
    s.txt伝票番号 = number;
    s.txt日付 = date;
    s.txtTime = time;
    s.cmb顧客名 = customer;
    s.cmb税区分 = QStringLiteral("外税");
    s.cmb税処理 = QStringLiteral("伝票");
    s.cmb税端数 = QStringLiteral("切り捨て");
    int i = 0;
    for (const LineInput& l : lines) {
        slip::SlipLine& line = s.lines[i++];
        if (l.name) line.商品名 = QString::fromUtf16(l.name);
        line.金額 = Money::fromYen(l.amount);
    }
    return s;
}

void insertOpeningAndCalendarSlip(core::Context& ctx, const QString& billName, const QDate& day) {
    insertRow(ctx, {.billName = billName,
                    .at = QDateTime(day, core::OpeningBalanceRowTime),
                    .slip = 0,
                    .kind = 0,
                    .line = 0,
                    .amount = yen(100)});
    insertRow(ctx, {.billName = billName,
                    .at = QDateTime(day, QTime(8, 0)),
                    .slip = 500,
                    .kind = 1,
                    .line = 0,
                    .amount = yen(700),
                    .product = QStringLiteral("カレンダー"),
                    .exempt = false,
                    .origin = QStringLiteral("C")});
}

}  // namespace rivo::test
