/*
 * Loads one customer of the master into the panel's record and writes it back, keyed by name plus
 * group. A read lays the stored row over the record it is handed, so the record's own values show
 * through where the row has Null. A save asks first, then deletes and inserts the row inside one
 * transaction, and only after the commit offers group and class to their code lists. The record's
 * texts are stored as "" rather than Null, because the read and the delete compare the key with =,
 * which a Null never matches.
 */
#include "masters/customerrecord.h"

#include "core/codelists/autoentrycode.h"
#include "core/context.h"
#include "core/messages/showmsg.h"
#include "platform/db/query.h"
#include "platform/db/statement.h"
#include "platform/db/transaction.h"

namespace rivo::masters {

namespace {

QString s(const char16_t* text) { return QString::fromUtf16(text); }
QVariant nullText() { return QVariant(QMetaType(QMetaType::QString)); }
QVariant nullInt() { return QVariant(QMetaType(QMetaType::Int)); }
// A box's text as stored: an empty box is the empty text, never Null, so keys match.
QString t(const QString& text) { return text.isNull() ? QStringLiteral("") : text; }

// A whole number typed into a digits box; Null for an empty box or one too long to be a day.
QVariant dayValue(const QString& digits) {
    // 40000 parses as an int but is above 32767, so it becomes Null. Unlike a closing day, 0 is
    // accepted and stored as 0.
    bool ok = false;
    const int day = digits.toInt(&ok);
    return ok && day >= 0 && day <= 32767 ? QVariant(day) : nullInt();
}

// Shown only when it is a closing day, so a stored value no reader takes is not carried on.
QString storedClosingDay(const QVariant& v) {
    // A stored 31 shows as "31", but a stored 0 or 45 leaves the box empty, and the next save then
    // writes Null.
    return v.isNull() ? QString() : ClosingDayText(QString::number(v.toLongLong()));
}

// The fields of the key's row in the order of the SELECT below and of the panel.
const QString kReadFields = QStringLiteral(
    "\"名称\", \"グループ名\", \"顧客区分\", \"敬称\", \"ふりがな\", \"郵便番号\", \"住所1\", "
    "\"住所2\", \"電話番号\", \"fax\", \"印刷名称\", \"クイック\", \"税区分\", \"税端数\", "
    "\"税処理\", \"締日\", \"支払月\", \"支払日\", \"請求先名\", \"請求先グループ名\", \"Email\", "
    "\"備考\"");

}  // namespace

const QStringList& PaymentMonths() {
    static const QStringList list = {s(u"当月"), s(u"翌月"), s(u"翌々月"), s(u"３カ月"),
                                     s(u"６カ月")};
    return list;
}

CustomerRecord ClearedCustomer(core::Context& ctx, const QString& name, const QString& group,
                               const QString& customerClass) {
    // The tax fields start from the company's settings; a read over this record leaves them
    // standing where the row holds Null.
    CustomerRecord r;
    r.名称 = name;
    r.グループ名 = group;
    r.顧客区分 = customerClass;
    r.税区分 = ctx.settings.TaxModeSetting;
    r.税端数 = ctx.settings.TaxRoundingSetting;
    r.税処理 = ctx.settings.TaxTimingSetting;
    return r;
}

QString ClosingDayText(const QString& typed) {
    bool ok = false;
    // The number is written anew, so "05" comes back as "5", while "0", "32" and text that is not
    // a number give "".
    const int day = typed.toInt(&ok);
    return ok && day >= 1 && day <= 31 ? QString::number(day) : QString();
}

bool Read顧客詳細(core::Context& ctx, CustomerRecord& panel) {
    if (panel.名称.isEmpty()) return false;
    db::Query row =
        ctx.DataDb.query(QStringLiteral("SELECT ") + kReadFields +
                             QStringLiteral(" FROM \"顧客マスタ\" WHERE \"名称\" = ? "
                                            "AND \"グループ名\" = ? ORDER BY rowid LIMIT 1"),
                         {t(panel.名称), t(panel.グループ名)});
    if (!row.next()) return false;
    // The pointers follow columns 0 to 10 of kReadFields. A column added or moved there shifts
    // every index used in this function.
    QString* texts[] = {&panel.名称,     &panel.グループ名, &panel.顧客区分, &panel.敬称,
                        &panel.ふりがな, &panel.郵便番号,   &panel.住所1,    &panel.住所2,
                        &panel.電話番号, &panel.fax,        &panel.印刷名称};
    for (int i = 0; i < 11; ++i)
        if (!row.value(i).isNull()) *texts[i] = row.value(i).toString();
    // The loop above skips Null, which would leave the class the panel held before the read.
    if (row.value(2).isNull()) panel.顧客区分.clear();
    // A Null flag reads as false, so here Null does replace the panel's tick.
    panel.クイック = row.value(11).toBool();
    // Entry i takes column 12 + i: 税区分 is column 12 and 備考 column 21. The two nullptr entries keep
    // the places of 締日 (15) and 支払日 (17), which are converted from numbers below.
    QString* later[] = {&panel.税区分, &panel.税端数, &panel.税処理,   nullptr,
                        &panel.支払月, nullptr,       &panel.請求先名, &panel.請求先グループ名,
                        &panel.Email,  &panel.備考};
    for (int i = 0; i < 10; ++i)
        if (later[i] && !row.value(12 + i).isNull()) *later[i] = row.value(12 + i).toString();
    if (!row.value(15).isNull()) panel.締日 = storedClosingDay(row.value(15));
    if (!row.value(17).isNull()) panel.支払日 = QString::number(row.value(17).toLongLong());
    return true;
}

CustomerSaveOutcome Entry顧客詳細(core::Context& ctx, const CustomerRecord& p,
                                  const std::optional<DeliveryPattern>& pattern) {
    if (p.名称.isEmpty()) return CustomerSaveOutcome::Nothing;
    if (!core::ShowMsg(ctx, s(u"登録"), s(u"確認"), p.名称)) return CustomerSaveOutcome::Declined;

    const DeliveryPattern tab = pattern.value_or(DeliveryPattern{});
    const QString days = WeekdayLetters(tab);
    // Option 3 with Monday and Wednesday ticked and an empty quantity box gives 曜日指定, 月水 and 0. No
    // weekday letters are stored as Null here, while Entry配達パターン stores "" for them and Null for
    // an empty quantity.
    QVariant stored[3] = {PatternText(tab.option), days.isEmpty() ? nullText() : QVariant(days),
                          tab.quantity.value_or(0)};
    db::Database& data = ctx.DataDb;
    bool saved = false;
    {
        db::Transaction step(data);
        saved = step.active();
        if (saved && !pattern) {
            // The tab never showed the customer's own pattern, so it keeps the stored one.
            db::Query old = data.query(
                QStringLiteral("SELECT \"配達パターン\", \"曜日指定\", \"標準数量\" FROM "
                               "\"顧客マスタ\" WHERE \"名称\" = ? AND \"グループ名\" = ? "
                               "ORDER BY rowid LIMIT 1"),
                {t(p.名称), t(p.グループ名)});
            // A failed read must stop the save before the delete, or the insert would replace the
            // customer's pattern with the defaults. A key that has no row yet keeps those
            // defaults.
            saved = old.ok();
            if (old.next())
                for (int i = 0; i < 3; ++i) stored[i] = old.value(i);
        }
        // Removes every row of the key, so duplicates end up as one. Nothing of the old row
        // survives, so a field missing from the insert below would be lost on each save.
        saved = saved && data.exec(QStringLiteral("DELETE FROM \"顧客マスタ\" WHERE \"名称\" = ? "
                                                  "AND \"グループ名\" = ?"),
                                   {t(p.名称), t(p.グループ名)});
        // Name and group are filled in separately: billing name 本社 with an empty billing group is
        // stored as 本社 in the customer's own group.
        const QString billName = t(p.請求先名.isEmpty() ? p.名称 : p.請求先名);
        const QString billGroup =
            t(p.請求先グループ名.isEmpty() ? p.グループ名 : p.請求先グループ名);
        // Values are bound by position, 25 marks for 25 columns. 支払月 stands before 締日 here, the
        // reverse of kReadFields.
        saved = saved &&
                data.exec(
                    QStringLiteral(
                        "INSERT INTO \"顧客マスタ\" (\"名称\", \"グループ名\", \"顧客区分\", "
                        "\"敬称\", \"ふりがな\", \"郵便番号\", \"住所1\", \"住所2\", \"電話番号\", "
                        "\"fax\", \"Email\", \"印刷名称\", \"備考\", \"税区分\", \"税端数\", "
                        "\"税処理\", \"支払月\", \"締日\", \"支払日\", \"請求先名\", "
                        "\"請求先グループ名\", \"クイック\", \"配達パターン\", \"曜日指定\", "
                        "\"標準数量\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                        "?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {t(p.名称),
                     t(p.グループ名),
                     t(p.顧客区分),
                     t(p.敬称),
                     t(p.ふりがな),
                     t(p.郵便番号),
                     t(p.住所1),
                     t(p.住所2),
                     t(p.電話番号),
                     t(p.fax),
                     t(p.Email),
                     t(p.印刷名称),
                     t(p.備考),
                     t(p.税区分),
                     t(p.税端数),
                     t(p.税処理),
                     t(p.支払月),
                     ClosingDayText(p.締日).isEmpty() ? nullInt()
                                                      : QVariant(ClosingDayText(p.締日).toInt()),
                     p.支払日.isEmpty() ? nullInt() : dayValue(p.支払日),
                     billName,
                     billGroup,
                     p.クイック ? 1 : 0,
                     stored[0],
                     stored[1],
                     stored[2]});
        saved = saved && step.commit();
    }
    // The step ended with the block above, so it is not held open while the message is shown.
    if (!saved) {
        core::ShowRegisterFailed(ctx);
        return CustomerSaveOutcome::Failed;
    }
    // Runs after the commit and drops the results, so a code list that refuses an entry does not
    // turn a stored customer into a failure.
    if (!p.グループ名.isEmpty()) core::AutoEntryCode(ctx, s(u"グループ名"), p.グループ名);
    if (!p.顧客区分.isEmpty()) core::AutoEntryCode(ctx, s(u"顧客区分"), p.顧客区分);
    return CustomerSaveOutcome::Stored;
}

bool AutoEntryHonorific(core::Context& ctx, const QString& honorific) {
    if (honorific.isEmpty() || !ctx.settings.AutoEntryHonorific) return false;
    return core::AutoEntryCode(ctx, s(u"敬称"), honorific);
}

}  // namespace rivo::masters
