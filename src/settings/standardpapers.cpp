/*
 * Loads, stores and hands on the three paper choices held in the first row of the settings table.
 * A screen can fill the struct with read, change it and write it back with save; copyIntoSettings
 * ignores the struct and takes the stored row, so it sees new choices only once they are saved.
 */
#include "settings/standardpapers.h"

#include "core/context.h"
#include "platform/db/recordset.h"
#include "platform/db/transaction.h"

namespace rivo::settings {

namespace {

// Only a missing or Null value gives the fallback; a stored empty text is returned as it is.
QString textOr(const QVariant& v, const QString& fallback) {
    return (!v.isValid() || v.isNull()) ? fallback : v.toString();
}

}  // namespace

// These strings are stored as they stand and equal the labels formLabel draws on the sample
// pictures: "D610" there becomes "D-610".
QStringList StandardPapers::slipChoices() {
    return {QStringLiteral("D-610"), QStringLiteral("D-620"), QStringLiteral("D-630"),
            QStringLiteral("D-640"), QStringLiteral("D-650"), QStringLiteral("A4白紙")};
}

QStringList StandardPapers::invoiceChoices() {
    return {QStringLiteral("B-610"), QStringLiteral("B-620"), QStringLiteral("B-630"),
            QStringLiteral("B-640"), QStringLiteral("B-650"), QStringLiteral("A4白紙")};
}

QStringList StandardPapers::listChoices() {
    return {QStringLiteral("LC-610"), QStringLiteral("LC-620"), QStringLiteral("A4白紙")};
}

bool StandardPapers::read(core::Context& ctx) {
    db::RecordSet rs = db::RecordSet::open(ctx.DataDb, QStringLiteral("自社情報"));
    if (!rs.ok() || rs.isEmpty()) return false;
    rs.moveFirst();
    請求書用紙 = textOr(rs.value(QStringLiteral("請求書用紙")), 請求書用紙);
    売上一覧用紙 = textOr(rs.value(QStringLiteral("売上一覧用紙")), QStringLiteral("A4白紙"));
    売上伝票用紙 = textOr(rs.value(QStringLiteral("売上伝票用紙")), QStringLiteral("D-610"));
    return true;
}

bool StandardPapers::save(core::Context& ctx) const {
    if (!ctx.DataDb.isOpen()) return false;
    db::Transaction tx(ctx.DataDb);
    db::RecordSet rs = db::RecordSet::open(ctx.DataDb, QStringLiteral("自社情報"));
    if (!rs.ok()) return false;
    // Either branch puts the record set into a state that takes values; the setValue calls below
    // reach the table through update.
    if (rs.isEmpty()) {
        rs.addNew();
    } else {
        rs.moveFirst();
        rs.edit();
    }
    rs.setValue(QStringLiteral("売上一覧用紙"), 売上一覧用紙);
    rs.setValue(QStringLiteral("請求書用紙"), 請求書用紙);
    rs.setValue(QStringLiteral("売上伝票用紙"), 売上伝票用紙);
    if (!rs.update()) return false;
    return tx.commit();
}

void StandardPapers::copyIntoSettings(core::Context& ctx) {
    db::RecordSet rs = db::RecordSet::open(ctx.DataDb, QStringLiteral("自社情報"));
    // Returning here leaves all three settings untouched, not just some.
    if (!rs.ok() || rs.isEmpty()) return;
    rs.moveFirst();
    core::CompanySettings& s = ctx.settings;
    s.InvoicePaperSetting = textOr(rs.value(QStringLiteral("請求書用紙")), QStringLiteral("B-610"));
    s.ListPaperSetting = textOr(rs.value(QStringLiteral("売上一覧用紙")), QStringLiteral("A4白紙"));
    s.SlipPaperSetting = textOr(rs.value(QStringLiteral("売上伝票用紙")), QStringLiteral("D-610"));
}

}  // namespace rivo::settings
