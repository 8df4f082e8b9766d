/*
 * Serves the receipt screen with its stored marks, pick lists and text blocks, and runs the print.
 * Both mark methods work on the first row of 自社情報, so a stored pair is what the next read returns.
 * The print step hands its values to the layout through the PrintContext that the caller passes
 * in.
 */
#include "analysis/receiptissue.h"

#include "core/context.h"
#include "core/postal/postalcode.h"
#include "core/printform/loadprintform.h"
#include "layouts/frame/layoutsetup.h"
#include "layouts/frame/printcontext.h"
#include "layouts/invoices/rptQ610.h"
#include "platform/db/query.h"
#include "platform/db/recordset.h"
#include "platform/text/datetext.h"

namespace rivo::analysis {

namespace {

QString textOf(const QVariant& v) { return v.isValid() ? v.toString() : QString(); }

}  // namespace

std::pair<QString, QString> ReceiptIssue::storedMarks(core::Context& ctx) {
    db::RecordSet rs = db::RecordSet::open(ctx.DataDb, QStringLiteral("自社情報"));
    if (!rs.ok() || rs.isEmpty()) return {};
    rs.moveFirst();
    return {textOf(rs.value(QStringLiteral("領収証記号前"))),
            textOf(rs.value(QStringLiteral("領収証記号後")))};
}

bool ReceiptIssue::storeMarks(core::Context& ctx, const QString& before, const QString& after) {
    db::RecordSet rs = db::RecordSet::open(ctx.DataDb, QStringLiteral("自社情報"));
    if (!rs.ok() || rs.isEmpty()) return false;
    rs.moveFirst();
    // Both marks are set between one edit() and one update(), so the result of update() stands for
    // the pair.
    rs.edit();
    rs.setValue(QStringLiteral("領収証記号前"), before);
    rs.setValue(QStringLiteral("領収証記号後"), after);
    return rs.update();
}

QStringList ReceiptIssue::customerNames(core::Context& ctx) {
    QStringList names;
    db::Query q =
        ctx.DataDb.query(QStringLiteral("SELECT \"名称\" FROM \"顧客マスタ\" ORDER BY rowid"));
    while (q.next())
        if (q.value(0).isValid()) names.append(q.value(0).toString());
    return names;
}

QStringList ReceiptIssue::provisos(core::Context& ctx) {
    QStringList list;
    // The rowid settles the order of entries that share a code.
    db::Query q = ctx.DataDb.query(
        QStringLiteral(
            "SELECT \"sname\" FROM \"コードマスタ\" WHERE \"kcode\" = ? ORDER BY \"code\", rowid"),
        {QStringLiteral("但書")});
    while (q.next())
        if (q.value(0).isValid()) list.append(q.value(0).toString());
    return list;
}

QString ReceiptIssue::companyBlock(core::Context& ctx) {
    const core::CompanySettings& s = ctx.settings;
    QString block;
    // The postal line brings its own line break, so without a code the block starts with the
    // address; the address line is added even when the address is empty.
    if (!s.CompanyPostalCode.isEmpty())
        block += QStringLiteral("〒") + core::FormatPostalCode(s.CompanyPostalCode) +
                 QStringLiteral("\r\n");
    block += s.CompanyAddress + QStringLiteral("\r\n");
    block += QStringLiteral(" TEL ") + s.CompanyPhone;
    return block;
}

QVariant ReceiptIssue::dateText(const std::optional<QDate>& date, const QString& eraSetting) {
    // An invalid QVariant, not an empty text, stands for a missing date.
    if (!date) return QVariant();
    return text::formatDate(*date, eraSetting == QStringLiteral("西暦")
                                       ? QStringLiteral("yyyy/mm/dd")
                                       : QStringLiteral("gggee年mm月dd日"));
}

bool ReceiptIssue::print(core::Context& ctx, layouts::PrintContext& print,
                         report::PrintTarget& target, const layouts::ReceiptPrintData& data,
                         bool preview) {
    // The data and the form slot are set before the layout is built on the same PrintContext, so
    // that it finds this receipt there and not the values of an earlier print.
    print.receipt = data;
    print.PrintFormSlot = core::LoadPrintForm(ctx, QStringLiteral("Q610"));
    layouts::rptQ610 layout(ctx, print);
    layout.restart();
    return layouts::PrintOrPreview(layout, target, preview);
}

}  // namespace rivo::analysis
