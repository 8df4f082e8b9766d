#include "masters/slipcustomerentry.h"

#include <QStringList>

#include "core/context.h"
#include "core/customerblock.h"
#include "platform/db/database.h"
#include "platform/db/rowreader.h"

namespace rivo::masters {

namespace {

// Stored and new values compare alike when both are Null or both hold the same text.
bool sameValue(const QVariant& stored, const QVariant& wanted) {
    if (!stored.isValid() || !wanted.isValid()) return stored.isValid() == wanted.isValid();
    return stored.toString() == wanted.toString();
}

QString marks(int n) {
    QStringList m;
    for (int i = 0; i < n; ++i) m << QStringLiteral("?");
    return m.join(QStringLiteral(", "));
}

// Texts of the boxes are stored as typed; an empty box is the empty text, never Null.
QString boxText(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }

std::optional<int> closingDayOf(const QString& text) {
    bool ok = false;
    const int day = text.trimmed().toInt(&ok);
    return ok && day >= 1 && day <= 31 ? std::optional<int>(day) : std::nullopt;
}

}  // namespace

SlipCustomerEntry CustomerEntryOf(const core::CustomerBlock& b, const QString& billingName,
                                  const QString& billingGroup, PrintName printName) {
    SlipCustomerEntry e;
    e.名称 = boxText(b.cmb顧客名);
    e.グループ名 = boxText(b.cmbグループ名);
    e.顧客区分 = boxText(b.cmb顧客区分);
    e.ふりがな = boxText(b.txtふりがな);
    e.電話番号 = boxText(b.txt電話番号);
    e.郵便番号 = boxText(b.txt郵便番号);
    e.住所1 = boxText(b.txt住所1);
    e.住所2 = boxText(b.txt住所2);
    e.税区分 = boxText(b.cmb税区分);
    e.税端数 = boxText(b.cmb税端数);
    e.税処理 = boxText(b.cmb税処理);
    e.クイック = b.Chk顧客クイック;
    e.締日 = closingDayOf(b.txt締日);
    e.敬称 = boxText(b.cmb敬称);
    e.Email = boxText(b.txtMail);
    e.fax = boxText(b.txtFAX);
    e.請求先名 = billingName;
    e.請求先グループ名 = billingGroup;
    if (printName == PrintName::FromBox) e.印刷名称 = b.txt印刷名称;
    return e;
}

namespace {

// What becomes of a customer the master holds already.
enum class WhenStored { Rewrite, Keep };

// The stored fields of an entry and their values, in one order.
struct Fields {
    QStringList names;
    QVariantList values;
};

Fields fieldsOf(const SlipCustomerEntry& e) {
    QStringList fields{
        QStringLiteral("顧客区分"),        QStringLiteral("ふりがな"), QStringLiteral("電話番号"),
        QStringLiteral("郵便番号"),        QStringLiteral("住所1"),    QStringLiteral("住所2"),
        QStringLiteral("税区分"),          QStringLiteral("税端数"),   QStringLiteral("税処理"),
        QStringLiteral("クイック"),        QStringLiteral("締日"),     QStringLiteral("敬称"),
        QStringLiteral("Email"),           QStringLiteral("fax"),      QStringLiteral("請求先名"),
        QStringLiteral("請求先グループ名")};
    QVariantList values{e.顧客区分,
                        e.ふりがな,
                        e.電話番号,
                        e.郵便番号,
                        e.住所1,
                        e.住所2,
                        e.税区分,
                        e.税端数,
                        e.税処理,
                        e.クイック ? 1 : 0,
                        e.締日.value_or(0),
                        e.敬称,
                        e.Email,
                        e.fax,
                        e.請求先名,
                        e.請求先グループ名};
    if (!e.印刷名称.isEmpty()) {
        fields << QStringLiteral("印刷名称");
        values << e.印刷名称;
    }
    return {fields, values};
}

// `asFilled`: the customer's boxes as the slip was filled with them; a stored customer then
// takes only the boxes changed since.
bool storeEntry(core::Context& ctx, const SlipCustomerEntry& e, WhenStored whenStored,
                const std::optional<SlipCustomerEntry>& asFilled = std::nullopt) {
    auto [fields, values] = fieldsOf(e);
    const int standardAt = fields.size();
    fields << QStringLiteral("標準数量");
    QStringList quoted;
    for (const QString& f : fields) quoted << u'"' + f + u'"';
    const QString list = quoted.join(QStringLiteral(", "));
    const QVariantList key{e.名称, e.グループ名};

    auto& db = ctx.DataDb;
    // A billing target is found as its invoice periods read it: a Null group is the empty one.
    const QString group = whenStored == WhenStored::Keep
                              ? QStringLiteral("IFNULL(\"グループ名\", '')")
                              : QStringLiteral("\"グループ名\"");
    db::RowReader find(db,
                       QStringLiteral("SELECT rowid, ") + list +
                           QStringLiteral(" FROM \"顧客マスタ\" WHERE \"名称\" = ? AND ") + group +
                           QStringLiteral(" = ? ORDER BY rowid LIMIT 1"),
                       key);
    const bool found = find.next();
    if (!find.ok()) return false;
    if (found && whenStored == WhenStored::Keep) return true;
    // A standard quantity already set is the customer's own and stays.
    QVariant standard;
    if (found) standard = find.value(standardAt + 1);
    const auto stored = Money::fromVariant(standard);
    if (e.標準数量 && (!stored || stored->isZero())) standard = e.標準数量->toVariant();
    values << standard;

    if (!found)
        return db.exec(QStringLiteral("INSERT INTO \"顧客マスタ\" (") + list +
                           QStringLiteral(", \"名称\", \"グループ名\") VALUES (") +
                           marks(values.size() + 2) + u')',
                       values + key);
    // The boxes the operator changed: all of them where nothing filled the block, or where it
    // was filled with another customer.
    const bool sameCustomer =
        asFilled && asFilled->名称 == e.名称 && asFilled->グループ名 == e.グループ名;
    const Fields filled = sameCustomer ? fieldsOf(*asFilled) : Fields{};
    QStringList changed;
    QVariantList changedValues;
    for (int i = 0; i < values.size(); ++i) {
        if (sameValue(find.value(i + 1), values[i])) continue;
        if (sameCustomer && i < standardAt) {
            const qsizetype at = filled.names.indexOf(fields[i]);
            if (at >= 0 ? sameValue(filled.values[at], values[i]) : values[i].toString().isEmpty())
                continue;
        }
        changed << u'"' + fields[i] + u'"';
        changedValues << values[i];
    }
    if (changed.isEmpty()) return true;
    return db.exec(QStringLiteral("UPDATE \"顧客マスタ\" SET (") +
                       changed.join(QStringLiteral(", ")) + QStringLiteral(") = (") +
                       marks(changedValues.size()) + QStringLiteral(") WHERE rowid = ?"),
                   changedValues + QVariantList{find.value(0)});
}

// The billing target a branch's slip names, as a customer billed to itself with the slip's
// closing day and rounding.
SlipCustomerEntry billingTargetOf(const SlipCustomerEntry& e) {
    SlipCustomerEntry target;
    target.名称 = target.請求先名 = e.請求先名;
    target.グループ名 = target.請求先グループ名 = boxText(e.請求先グループ名);
    target.税端数 = e.税端数;
    target.締日 = e.締日;
    return target;
}

}  // namespace

bool StoreSlipCustomer(core::Context& ctx, const SlipCustomerEntry& e,
                       const std::optional<SlipCustomerEntry>& asFilled) {
    if (!ctx.settings.AutoEntryCustomer) return true;
    if (!storeEntry(ctx, e, WhenStored::Rewrite, asFilled)) return false;
    // A billing target the master does not hold yet takes its terms from its first slip; from
    // then on its own row decides its invoice periods, whichever branch's slip comes next.
    if (e.請求先名.isEmpty() || (e.請求先名 == e.名称 && e.請求先グループ名 == e.グループ名))
        return true;
    return storeEntry(ctx, billingTargetOf(e), WhenStored::Keep);
}

}  // namespace rivo::masters
