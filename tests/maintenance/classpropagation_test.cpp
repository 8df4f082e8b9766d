/*
 * Checks how customer and product classes are copied from the master tables into the ledger and
 * its headers. The test fills the masters, marks the ledger classes 'old', then runs the step once
 * declined and once accepted. Whatever still reads 'old' afterwards was not touched.
 */
#include "maintenance/classpropagation.h"

#include "maintenancefixture.h"
#include "platform/db/query.h"

using namespace rivo;
using namespace rivo::test;
using maintenance::StepOutcome;

namespace {

const QDateTime kDay(QDate(2004, 2, 1), QTime(10, 0));
const QString A = QStringLiteral("青木");
const QString D = QStringLiteral("土井");

class ClassPropagation : public MaintenanceTest {
protected:
    // Returns the first column of the result; "-" marks an invalid value, which would otherwise
    // look like an empty string.
    QStringList column(const char* sql) {
        QStringList out;
        db::Query q = t->DataDb.query(QString::fromUtf8(sql));
        while (q.next())
            out << (q.value(0).isValid() ? q.value(0).toString() : QStringLiteral("-"));
        return out;
    }
};

}  // namespace

TEST_F(ClassPropagation, classes_reach_headers_by_name_and_rows_by_billing_target) {
    customer(A, QStringLiteral("X"), A, QStringLiteral("X"), QStringLiteral("K1"));
    customer(A, QStringLiteral("Y"), A, QStringLiteral("Y"), QStringLiteral("K2"));
    customer(D, QStringLiteral(""), D, QStringLiteral(""), QVariant());  // no class
    // 牛乳 is listed twice, so the later class, 飲料, has to win; パン has none and must leave its row
    // as it is.
    for (const char* sql :
         {"INSERT INTO \"商品マスタ\" (\"名称\", \"商品区分\") VALUES ('牛乳', '乳製品'), "
          "('パン', NULL), ('牛乳', '飲料')",
          "UPDATE \"顧客元帳ヘッダ\" SET \"顧客区分\" = 'old'"})
        ASSERT_TRUE(t->DataDb.exec(QString::fromUtf8(sql)));
    row(A, QStringLiteral("X"), kDay, 1, 100, 100);
    row(A, QStringLiteral("Y"), kDay, 1, 200, 200);
    row(A, QStringLiteral("Y"), kDay.addDays(1), 21, 50, 150);  // a payment gets it too
    row(D, QStringLiteral(""), kDay, 1, 300, 300);
    // The billing target picks the product: X gets 牛乳, Y gets パン and the rest 紅茶, which the
    // product master lacks.
    ASSERT_TRUE(t->DataDb.exec(QStringLiteral(
        "UPDATE \"顧客元帳\" SET \"顧客区分\" = 'old', \"商品区分\" = 'old', \"商品名\" = CASE "
        "\"請求先グループ名\" WHEN 'X' THEN '牛乳' WHEN 'Y' THEN 'パン' ELSE '紅茶' END")));
    ASSERT_TRUE(
        t->DataDb.exec(QStringLiteral("UPDATE \"顧客元帳ヘッダ\" SET \"顧客区分\" = 'old'")));

    answer(false);
    EXPECT_EQ(maintenance::RunAdd区分(t.ctx(), {}), StepOutcome::Declined);
    EXPECT_EQ(column("SELECT DISTINCT \"顧客区分\" FROM \"顧客元帳\""), QStringList{"old"});

    QStringList shown;
    EXPECT_EQ(maintenance::RunAdd区分(t.ctx(), [&](const QString& n) { shown << n; }),
              StepOutcome::Done);
    EXPECT_EQ(texts().last(), QStringLiteral("変更が終了しました"));
    // Headers of A take the later customer's class; D keeps its own.
    EXPECT_EQ(column("SELECT \"顧客区分\" FROM \"顧客元帳ヘッダ\" ORDER BY \"伝票番号\""),
              (QStringList{"K2", "K2", "old"}));
    // The empty target sorts first and keeps both old values, X takes K1 and 飲料, and both Y rows
    // take K2 but keep their product class.
    EXPECT_EQ(column("SELECT \"顧客区分\" || '/' || \"商品区分\" FROM \"顧客元帳\" ORDER BY "
                     "\"請求先グループ名\", \"日付\""),
              (QStringList{"old/old", "K1/飲料", "K2/old", "K2/old"}));
    // Three customers, then three products; 土井 and パン, which have no class, appear as empty names.
    EXPECT_EQ(shown, (QStringList{A, A, QString(), QStringLiteral("牛乳"), QString(),
                                  QStringLiteral("牛乳")}));
}
