#include "invoicefixture.h"

#include <gtest/gtest.h>

#include <QFile>

#include "core/printform/loadprintform.h"

namespace rivo::test {

InvoiceFixture::InvoiceFixture() {
    core::CompanySettings& c = t->settings;
    c.CompanyName = QStringLiteral("株式会社リボ商会");
    c.CompanyName2 = QStringLiteral("配送センター");
    c.CompanyPostalCode = QStringLiteral("1000001");
    c.CompanyAddress = QStringLiteral("東京都千代田区千代田1-1");
    c.CompanyPhone = QStringLiteral("03-1111-2222");
    c.CompanyFax = QStringLiteral("03-1111-3333");
    c.CompanyBank1 = QStringLiteral("みどり銀行 本店");
    c.CompanyBank2 = QStringLiteral("あおば銀行 駅前支店");
    c.EraDisplaySetting = QStringLiteral("西暦");

    layouts::InvoicePrintHeader& h = context.invoice;
    layouts::ClearInvoicePrintHeader(h);
    h.PostalCode = QStringLiteral("1500001");
    h.Address1 = QStringLiteral("渋谷区神宮前1-2-3");
    h.Address2 = QStringLiteral("リボビル5F");
    h.Phone = QStringLiteral("03-5555-6666");
    h.CustomerName = QStringLiteral("山田商店");
    h.Honorific = QStringLiteral("様");
    h.PrintName = QString();
    h.PreviousBilling = Money::fromYen(10000);
    h.PaymentTotal = Money::fromYen(3000);
    h.SalesTotal = Money::fromYen(12000);
    h.TaxTotal = Money::fromYen(1200);
    h.BalanceTotal = Money::fromYen(20200);
    h.PeriodFrom = QStringLiteral("2026/11/21");
    h.PeriodTo = QStringLiteral("2026/12/20");
    h.IssueDate = QDate(2026, 12, 20);
    h.Copies = 1;
}

void InvoiceFixture::setForm(const QString& code, const db::FieldValues& values) {
    const db::FieldValues key{{QStringLiteral("型番"), code}};
    db::replaceRow(t->DataDb, QStringLiteral("印刷フォーム"), key, key + values);
}

void InvoiceFixture::setLines(const QList<InvoiceLine>& lines) {
    t->WorkDb.exec(QStringLiteral("DELETE FROM \"w請求明細印刷\""));
    int row = 0;
    for (const InvoiceLine& l : lines)
        t->WorkDb.exec(
            QStringLiteral("INSERT INTO \"w請求明細印刷\" (\"行番号\", \"日付\", "
                           "\"伝票番号\", \"商品名\", \"数量\", \"単位\", \"単価\", "
                           "\"金額\", \"残高\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {++row, l.date, l.slipNo, l.name, l.qty, l.unit, l.price, l.amount, l.balance});
}

void InvoiceFixture::setLines(int n) {
    QList<InvoiceLine> lines;
    for (int i = 1; i <= n; ++i) lines.append({QStringLiteral("商品%1").arg(i)});
    setLines(lines);
}

void InvoiceFixture::loadForm(const QString& code) {
    context.PrintFormSlot = core::LoadPrintForm(t.ctx(), code);
}

QString lf(QString text) { return text.replace("\r\n", "\n"); }

void expectGolden(const QString& file, const QString& dump) {
    QFile golden(QStringLiteral(RIVO_GOLDEN_DIR "/") + file);
    if (qEnvironmentVariableIsSet("RIVO_UPDATE_GOLDEN")) {
        ASSERT_TRUE(golden.open(QIODevice::WriteOnly));
        golden.write(dump.toUtf8());
        return;
    }
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << file.toStdString();
    const QStringList expected = QString::fromUtf8(golden.readAll()).split('\n');
    const QStringList actual = dump.split('\n');
    for (int i = 0; i < std::max(expected.size(), actual.size()); ++i)
        ASSERT_EQ(actual.value(i).toStdString(), expected.value(i).toStdString())
            << file.toStdString() << " line " << i + 1;
}

}  // namespace rivo::test
