#include "conversion/previousplans.h"

#include "core/customerinfo.h"
#include "core/ledgerdefs.h"

namespace rivo::conversion {

namespace {

QString s(const char16_t* text) { return QString::fromUtf16(text); }

QList<FieldMap> same(std::initializer_list<const char16_t*> names) {
    QList<FieldMap> fields;
    for (const char16_t* n : names) fields.append({s(n), s(n)});
    return fields;
}

FieldMap date(const char16_t* name) { return {s(name), s(name), true}; }

// The previous version kept the quick-list flag as a text: "する" is a member, anything else
// (Null included) is not.
void quickFlag(const legacy::LegacyTable& t, int row, DerivedValues& out) {
    out.insert(QStringLiteral("@クイック"),
               qlonglong(t.value(row, QStringLiteral("クイック")).toString() == u"する"));
}

DerivedSql quickFlagSql(const OldFieldSql& field) {
    const auto flag = field(QStringLiteral("クイック"));
    return {{QStringLiteral("@クイック"),
             flag ? u"(typeof(" + *flag + u") = 'text' AND " + *flag + u" = 'する')"
                  : QStringLiteral("0")}};
}

// The old program taxed a sales line whose 非課税 was empty (its period rows show it), and a
// Null flag is taxed nowhere here: such a line comes over as taxable. Other rows keep theirs.
void exemptFlag(const legacy::LegacyTable& t, int row, DerivedValues& out) {
    const QString field = QStringLiteral("非課税");
    if (!t.hasField(field)) return;
    const QVariant flag = t.value(row, field);
    const bool salesLine = t.value(row, QStringLiteral("伝票区分")).toInt() == 1;
    const bool empty = !flag.isValid() || flag.isNull() || flag.toString().trimmed().isEmpty();
    out.insert(QStringLiteral("@非課税"), salesLine && empty ? QVariant(qlonglong(0)) : flag);
}

// As exemptFlag; a kind that is no whole number of an int, and a flag that is a text other than
// "", are left to it.
DerivedSql exemptFlagSql(const OldFieldSql& field) {
    const auto flag = field(QStringLiteral("非課税"));
    if (!flag) return {};
    const auto kind = field(QStringLiteral("伝票区分"));
    const QString salesLine =
        kind ? u"(CASE typeof(" + *kind + u") WHEN 'null' THEN 0 WHEN 'integer' THEN (CASE WHEN " +
                   *kind + u" BETWEEN -2147483648 AND 2147483647 THEN " + *kind +
                   u" = 1 ELSE takeover_fallback() END) ELSE takeover_fallback() END)"
             : QStringLiteral("0");
    const QString empty = u"(CASE typeof(" + *flag + u") WHEN 'null' THEN 1 WHEN 'text' THEN " +
                          u"(CASE WHEN " + *flag +
                          u" = '' THEN 1 ELSE takeover_fallback() END) ELSE 0 END)";
    return {{QStringLiteral("@非課税"),
             u"(CASE WHEN " + salesLine + u" AND " + empty + u" THEN 0 ELSE " + *flag + u" END)"}};
}

// What the program accepts in the settings: a tax rate in per cent below 100, a tax mode,
// rounding and timing it knows, and a slip counter that is no negative number.
QList<AcceptedValue> acceptedSettings() {
    const auto rate = [](const QVariant& v) { return v.toDouble() >= 0 && v.toDouble() < 100; };
    const auto oneOf = [](const QStringList& (*list)()) {
        return [list](const QVariant& v) { return list().contains(v.toString()); };
    };
    return {{s(u"税率"), rate},
            {s(u"税率2"), rate},
            {s(u"税区分"), oneOf(core::TaxModes)},
            {s(u"税端数"), oneOf(core::TaxRoundings)},
            {s(u"税処理"), oneOf(core::TaxTimings)},
            {s(u"売上伝票番号MAX"), [](const QVariant& v) { return v.toLongLong() >= 0; }}};
}

RequiredValue needs(const char16_t* field) { return {s(field)}; }

const FieldMap kQuick = {QStringLiteral("クイック"), QStringLiteral("@クイック")};

// Every keyed step of this take-over: a Null key text is written as "", as it is looked up.
TakeOverPlan keyed(const char16_t* table, QList<FieldMap> key) {
    TakeOverPlan plan;
    plan.table = s(table);
    plan.key = std::move(key);
    plan.writeKeyAsSearched = true;
    // The previous version searched with bound values: a Null number or date key found
    // nothing and the row was added, so every row comes over (invoice-period tax rows have no
    // slip number).
    plan.nullKeyTakenOver = true;
    return plan;
}

// The slip number a row writes, from `numbers` (sliprenumbering.h).
using NumberOf = QVariant (SlipRenumbering::*)(const legacy::LegacyTable&, int) const;
void renumber(TakeOverPlan& plan, const SlipRenumbering* numbers, NumberOf of) {
    if (!numbers || !numbers->any()) return;
    const QString derived = QStringLiteral("@伝票番号");
    for (FieldMap& k : plan.key)
        if (k.source == u"伝票番号") k.source = derived;
    for (FieldMap& f : plan.fields)
        if (f.source == u"伝票番号") f.source = derived;
    plan.derive = [numbers, of, derive = plan.derive](const legacy::LegacyTable& t, int row,
                                                      DerivedValues& out) {
        if (derive) derive(t, row, out);
        out.insert(QStringLiteral("@伝票番号"), ((*numbers).*of)(t, row));
    };
    // Rare enough that the rows go through C++, which tells the headers apart.
    plan.deriveSql = [deriveSql = plan.deriveSql](const OldFieldSql& field) {
        DerivedSql out = deriveSql ? deriveSql(field) : DerivedSql();
        out.insert(QStringLiteral("@伝票番号"), QStringLiteral("takeover_fallback()"));
        return out;
    };
}

}  // namespace

TakeOverPlan previousSettingsPlan() {
    TakeOverPlan plan;
    plan.table = QStringLiteral("自社情報");
    plan.firstRowOnly = true;
    plan.fields = {{s(u"自社名"), s(u"顧客名")},
                   {s(u"自社名2"), s(u"名称2")},
                   {s(u"郵便番号"), s(u"郵便番号")},
                   {s(u"住所"), s(u"住所1")}};
    plan.fields += same({u"電話番号", u"fax", u"税率"});
    plan.fields.append(date(u"税実施"));
    plan.fields += same({u"税率2",      u"メモ",          u"取引銀行1",
                         u"取引銀行2",  u"取引銀行3",     u"売上伝票番号MAX",
                         u"税計算",     u"税区分",        u"税端数",
                         u"税処理",     u"顧客登録",      u"顧客グループ登録",
                         u"敬称登録",   u"単位登録",      u"商品登録",
                         u"担当登録",   u"入金金種",      u"年号",
                         u"顧客区分",   u"商品区分",      u"売上実績",
                         u"DataPath",   u"YubinDataPath", u"YubinLocalEriaSw",
                         u"請求書用紙", u"入金値引",      u"売上伝票用紙"});
    plan.fixed = {{s(u"但書登録"), qlonglong(1)}, {s(u"領収証番号max"), qlonglong(0)}};
    // A lower counter would propose numbers of stored slips, which registering then replaces.
    plan.keepLarger = {QStringLiteral("売上伝票番号MAX")};
    plan.accepted = acceptedSettings();
    return plan;
}

TakeOverPlan previousCustomerPlan() {
    TakeOverPlan plan = keyed(u"顧客マスタ", same({u"名称", u"グループ名"}));
    plan.order = {QStringLiteral("ふりがな")};
    plan.fields = same({u"名称", u"グループ名", u"顧客区分", u"ふりがな", u"郵便番号", u"住所1",
                        u"住所2", u"電話番号", u"税区分", u"税端数", u"税処理", u"敬称", u"締日",
                        u"支払月", u"支払日", u"mail", u"備考"});
    plan.fields.append(kQuick);
    plan.fields += same({u"Email", u"fax", u"請求先名", u"印刷名称", u"請求先グループ名"});
    plan.fixed = {{s(u"標準数量"), qlonglong(1)}, {s(u"配達パターン"), {}}, {s(u"曜日指定"), {}}};
    plan.derive = quickFlag;
    plan.deriveSql = quickFlagSql;
    plan.label = QStringLiteral("名称");
    plan.required = {needs(u"名称")};
    return plan;
}

TakeOverPlan previousProductPlan() {
    TakeOverPlan plan = keyed(u"商品マスタ", same({u"名称"}));
    plan.required = {needs(u"名称")};
    plan.order = {QStringLiteral("名称")};
    plan.fields =
        same({u"名称", u"商品区分", u"単位", u"単価", u"ふりがな", u"非課税", u"クイック"});
    return plan;
}

TakeOverPlan previousCodePlan() {
    TakeOverPlan plan = keyed(u"コードマスタ", same({u"kcode", u"code"}));
    plan.order = {QStringLiteral("kcode"), QStringLiteral("code")};
    plan.fields = same({u"kcode", u"code", u"sname"});
    plan.required = {needs(u"kcode"), needs(u"code")};
    return plan;
}

TakeOverPlan previousHeaderPlan(const SlipRenumbering* numbers) {
    TakeOverPlan plan = keyed(u"顧客元帳ヘッダ", same({u"伝票番号"}));
    plan.order = {QStringLiteral("伝票番号")};
    plan.fields = same({u"伝票番号"});
    plan.fields.append(date(u"日付"));
    plan.fields +=
        same({u"グループ名", u"名称",   u"ふりがな", u"担当者", u"郵便番号", u"住所1",    u"住所2",
              u"電話番号",   u"税区分", u"税端数",   u"税処理", u"消費税",   u"税抜計",   u"金額",
              u"敬称",       u"締日",   u"支払月",   u"支払日", u"顧客区分", u"請求先名", u"fax"});
    plan.fields.append(kQuick);
    plan.fields += same({u"Email", u"印刷名称", u"備考"});
    plan.fields.append(date(u"カレンダ開始日付"));
    plan.fields += same({u"入力伝票", u"請求先グループ名"});
    plan.fields.append(date(u"入金日"));
    plan.required = {needs(u"伝票番号")};
    plan.derive = quickFlag;
    plan.deriveSql = quickFlagSql;
    plan.label = QStringLiteral("名称");
    renumber(plan, numbers, &SlipRenumbering::headerNumber);
    return plan;
}

TakeOverPlan previousLedgerPlan(const SlipRenumbering* numbers) {
    // Dates are stored to the second, so a stored row equals its key to the second.
    TakeOverPlan plan = keyed(u"顧客元帳", same({u"請求先名", u"請求先グループ名", u"日付",
                                                 u"伝票番号", u"伝票区分", u"行番号"}));
    plan.order = {QStringLiteral("請求先名"), QStringLiteral("請求先グループ名"),
                  QStringLiteral("日付"),     QStringLiteral("伝票番号"),
                  QStringLiteral("伝票区分"), QStringLiteral("行番号")};
    plan.fields =
        same({u"請求先名", u"請求先グループ名", u"日付", u"伝票番号", u"伝票区分", u"行番号",
              u"担当者", u"商品名", u"単位", u"数量", u"単価", u"金額", u"入金額", u"残高"});
    plan.fields.append({s(u"非課税"), s(u"@非課税")});
    plan.fields += same(
        {u"税区分", u"税処理", u"商品区分", u"顧客区分", u"顧客名", u"入力伝票", u"グループ名"});
    plan.fixed = {{s(u"内税額"), {}}, {s(u"締日"), {}}};
    plan.derive = [](const legacy::LegacyTable& t, int row, DerivedValues& out) {
        exemptFlag(t, row, out);
    };
    plan.deriveSql = exemptFlagSql;
    plan.label = QStringLiteral("請求先名");
    plan.labelSuffix = QStringLiteral("　のデータコンバート中･･･");
    plan.labelNullAsEmpty = true;
    // Invoice-period tax rows carry no slip number; every other row belongs to a slip.
    plan.required = {needs(u"日付"),
                     needs(u"請求先名"),
                     {s(u"伝票番号"), s(u"伝票区分"), qint64(core::LedgerRowKind::InvoiceTaxRow)},
                     needs(u"伝票区分")};
    renumber(plan, numbers, &SlipRenumbering::lineNumber);
    return plan;
}

TakeOverPlan previousRemarkPlan() {
    TakeOverPlan plan = keyed(u"売伝備考", same({u"sname"}));
    plan.order = {QStringLiteral("sname"), QStringLiteral("Cnt")};
    plan.fields = same({u"sname", u"Cnt"});
    plan.required = {needs(u"sname")};
    return plan;
}

}  // namespace rivo::conversion
