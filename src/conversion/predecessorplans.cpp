/*
 * Describes, table by table, how a predecessor's old file maps onto the data file; nothing is read
 * or written here. Each function fills a TakeOverPlan and returns it by value, and the steps hand
 * it to KeyedTakeOver. In a field pair the data file's field stands first and the old file's
 * second; a source beginning with "@" is computed for the row by the plan's derive function. Orm
 * and Orma share the functions, and branches on the product add the fields or keys in which they
 * differ.
 */
#include "conversion/predecessorplans.h"

#include "conversion/customercodes.h"

namespace rivo::conversion {

namespace {

QString s(const char16_t* text) { return QString::fromUtf16(text); }

// Fields taken over under their own name.
QList<FieldMap> same(std::initializer_list<const char16_t*> names) {
    QList<FieldMap> fields;
    for (const char16_t* n : names) fields.append({s(n), s(n)});
    return fields;
}

// Holds a 64-bit integer rather than a bool, so the flag is written as the number 1.
const QVariant kTrue = qlonglong(1);

// Group fields an added row would otherwise leave Null: Null never matches a billing target.
const QStringList kGroups = {QStringLiteral("グループ名"), QStringLiteral("請求先グループ名")};

// The customer of an old row, named by number: "@name" is stored (a Null name as "", as it
// is looked up, so a second run finds the row); "@label" is what the progress line shows.
auto resolveCustomer(const CustomerCodes& codes, const QString& codeField) {
    // The returned function keeps its own copy of codeField but only a reference to codes, which
    // is why a plan using it must not outlive the CustomerCodes object.
    return [&codes, codeField](const legacy::LegacyTable& t, int row, DerivedValues& out) {
        const QVariant name = codes.nameOf(t.value(row, codeField));
        out.insert(QStringLiteral("@label"), name);
        out.insert(QStringLiteral("@name"), name.isValid() ? name : QString(QLatin1String("")));
    };
}

}  // namespace

// The settings plan has neither key nor order, since it takes a single row. The slip counter is
// the one value that does not simply follow the old file: with 120 stored and 95 in the old file,
// it stays at 120.
TakeOverPlan settingsPlan(Predecessor p) {
    TakeOverPlan plan;
    plan.table = QStringLiteral("自社情報");
    plan.firstRowOnly = true;
    plan.fields = {{s(u"自社名"), s(u"顧客名")},
                   {s(u"自社名2"), s(u"名称2")},
                   {s(u"郵便番号"), s(u"郵便番号")},
                   {s(u"住所"), s(u"住所1")}};
    plan.fields += same({u"電話番号", u"fax", u"税率"});
    // The third member marks the field as a date.
    plan.fields.append({s(u"税実施"), s(u"税実施"), true});
    plan.fields += same({u"税率2",          u"メモ",           u"取引銀行1",
                         u"取引銀行2",      u"取引銀行3",      u"売上伝票番号MAX",
                         u"税区分",         u"税端数",         u"税処理",
                         u"顧客登録",       u"敬称登録",       u"単位登録",
                         u"商品登録",       u"担当登録",       u"入金金種",
                         u"年号",           u"売伝顧客名",     u"売伝住所1",
                         u"売伝電話番号",   u"売伝郵便番号",   u"売伝FAX",
                         u"売伝名称2",      u"請求書顧客名",   u"請求書住所1",
                         u"請求書電話番号", u"請求書郵便番号", u"請求書FAX",
                         u"請求書名称2"});
    // These fields are asked for in an Orma file only.
    if (p == Predecessor::Orma)
        plan.fields += same({u"顧客区分", u"商品区分", u"売上実績", u"商品参照リスト"});
    plan.fields += same({u"単価数量ゼロ表示", u"DataPath", u"YubinDataPath", u"YubinLocalEria",
                         u"YubinLocalEriaSw", u"売上伝票用紙", u"請求書用紙", u"入金値引"});
    // A lower counter would propose numbers of stored slips, which registering then replaces.
    plan.keepLarger = {QStringLiteral("売上伝票番号MAX")};
    return plan;
}

TakeOverPlan productPlan(Predecessor p) {
    TakeOverPlan plan;
    plan.table = QStringLiteral("商品マスタ");
    plan.order = {QStringLiteral("code")};
    plan.label = QStringLiteral("名称");
    if (p == Predecessor::Orm) {
        // An Orm product is identified by its name; its code merely orders the rows and is not
        // taken over.
        plan.key = {{s(u"名称"), s(u"名称")}};
        plan.fields = {{s(u"名称"), s(u"名称"), false, true}};
        plan.fields += same({u"単位", u"単価", u"非課税"});
    } else {
        // An Orma product is identified by its code, so its name is no longer covered by the key
        // and needs the uniqueness rule below.
        plan.key = {{s(u"code"), s(u"code")}};
        plan.fields = {{s(u"code"), s(u"code")}, {s(u"名称"), s(u"名称"), false, true}};
        plan.fields += same({u"単位", u"商品区分", u"単価", u"非課税"});
        plan.fixed = {{s(u"売上回数"), qlonglong(1)}};
        // Products are found by name everywhere else: a second product of one name is refused.
        plan.uniqueFields = {QStringLiteral("名称")};
    }
    // This must follow the branches: the Orma branch assigns the whole list, which would drop an
    // entry added earlier.
    plan.fixed.prepend({s(u"クイック"), kTrue});
    plan.requiredOnAdd = {QStringLiteral("名称")};
    return plan;
}

// One plan serves both products. The key needs both fields, as the same code may stand under two
// values of kcode and then means two rows.
TakeOverPlan codePlan() {
    TakeOverPlan plan;
    plan.table = QStringLiteral("コードマスタ");
    plan.order = {QStringLiteral("kcode"), QStringLiteral("code")};
    plan.key = same({u"kcode", u"code"});
    plan.fields = same({u"kcode", u"code", u"sname"});
    plan.label = QStringLiteral("sname");
    plan.labelNullAsEmpty = true;
    return plan;
}

// Customers are matched by name, not by code, so several stored rows can fit one old row. The
// match order then decides: its first term is 0 for a row without a group and 1 for one with a
// group, and rowid breaks ties. Of row 5 with a group and rows 8 and 9 without, row 8 is taken.
TakeOverPlan customerPlan(Predecessor p) {
    TakeOverPlan plan;
    plan.table = QStringLiteral("顧客マスタ");
    plan.order = {QStringLiteral("code")};
    plan.key = same({u"名称"});
    plan.fields = same({u"名称", u"ふりがな"});
    if (p == Predecessor::Orma) plan.fields += same({u"顧客区分"});
    plan.fields += same({u"郵便番号", u"住所1", u"住所2", u"電話番号", u"税区分", u"税端数",
                         u"税処理", u"敬称", u"締日", u"支払月", u"支払日"});
    if (p == Predecessor::Orma)
        plan.fields += QList<FieldMap>{{s(u"Email"), s(u"mail")}, {s(u"備考"), s(u"備考")}};
    // The old name is written a second time here, which makes the customer its own billing target.
    plan.fields.append({s(u"請求先名"), s(u"名称")});
    plan.fixed = {{s(u"クイック"), kTrue}};
    plan.label = QStringLiteral("名称");
    plan.blankOnAdd = kGroups;
    plan.requiredOnAdd = {QStringLiteral("名称")};
    // Of several customers of one name, the one without a group, else the oldest.
    plan.matchOrder = QStringLiteral("IFNULL(\"グループ名\", '') <> '', rowid");
    return plan;
}

// Slip headers are matched by slip number alone. As with customers, the name also fills 請求先名, and
// the group fields of an added row are blanked so that it can match a billing target.
TakeOverPlan headerPlan(Predecessor p) {
    TakeOverPlan plan;
    plan.table = QStringLiteral("顧客元帳ヘッダ");
    plan.order = {QStringLiteral("伝票番号")};
    plan.key = same({u"伝票番号"});
    plan.fields = same({u"伝票番号"});
    plan.fields.append({s(u"日付"), s(u"日付"), true});
    plan.fields += same({u"名称", u"ふりがな", u"担当者", u"郵便番号", u"住所1", u"住所2",
                         u"電話番号", u"税区分", u"税端数", u"税処理", u"消費税", u"税抜計",
                         u"金額", u"敬称", u"締日", u"支払月", u"支払日"});
    if (p == Predecessor::Orma) plan.fields += same({u"見積番号", u"顧客区分"});
    plan.fields.append({s(u"請求先名"), s(u"名称")});
    plan.fixed = {{s(u"クイック"), kTrue}};
    plan.label = QStringLiteral("名称");
    plan.labelNullAsEmpty = true;
    plan.blankOnAdd = kGroups;
    return plan;
}

// The old ledger knows its customer only as 顧客コード. That number orders the rows and feeds the
// derive function, but is not itself written; the name found for it goes into the key and into two
// fields.
TakeOverPlan ledgerPlan(Predecessor p, const CustomerCodes& codes) {
    TakeOverPlan plan;
    plan.table = QStringLiteral("顧客元帳");
    plan.order = {QStringLiteral("顧客コード"), QStringLiteral("日付"), QStringLiteral("伝票番号"),
                  QStringLiteral("伝票区分"), QStringLiteral("行番号")};
    // The key and the field 請求先名 must use the same source. If they differed, a second run would
    // search for another value than the first one wrote and would not find the row.
    plan.key = {{s(u"請求先名"), s(u"@name")}};
    plan.key += same({u"日付", u"伝票番号", u"伝票区分", u"行番号"});
    plan.fields = {{s(u"請求先名"), s(u"@name")}};
    plan.fields += same({u"日付", u"伝票番号", u"伝票区分", u"行番号", u"担当者"});
    if (p == Predecessor::Orma) plan.fields += same({u"商品コード"});
    plan.fields += same({u"商品名", u"単位", u"数量", u"単価", u"金額", u"入金額", u"残高",
                         u"非課税", u"税区分", u"税処理"});
    if (p == Predecessor::Orma) plan.fields += same({u"メモ", u"商品区分", u"顧客区分"});
    plan.fields.append({s(u"顧客名"), s(u"@name")});
    plan.label = QStringLiteral("@label");
    plan.blankOnAdd = kGroups;
    plan.derive = resolveCustomer(codes, QStringLiteral("顧客コード"));
    return plan;
}

// Sales records are matched by customer name and product code together. The customer's number
// stands in kcode here, so that is the field given to resolveCustomer().
TakeOverPlan salesRecordPlan(const CustomerCodes& codes) {
    TakeOverPlan plan;
    plan.table = QStringLiteral("商品売上実績");
    plan.order = {QStringLiteral("kcode"), QStringLiteral("code")};
    plan.key = {{s(u"顧客名称"), s(u"@name")}, {s(u"code"), s(u"code")}};
    plan.fields = {{s(u"顧客名称"), s(u"@name")}};
    plan.fields += same({u"code", u"名称", u"商品区分", u"単位", u"単価", u"非課税", u"回数"});
    plan.label = QStringLiteral("@label");
    plan.derive = resolveCustomer(codes, QStringLiteral("kcode"));
    return plan;
}

}  // namespace rivo::conversion
