/*
 * Sets out what is copied from a predecessor's tables and under which names, as TakeOverSpec
 * values that do no work themselves. A spec names its table, the order of the old rows, the key by
 * which a stored row is recognised, and the fields with their sources. Values the old file lacks
 * are given as fixed entries or blanked on adding. Where the old rows hold a customer number, the
 * spec carries a derive function that puts the name under "@name" and "@label", and its key,
 * fields and label refer to those.
 */
#include "conversion/predecessorspecs.h"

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

// A number and not a bool, so that the flag reaches the data file as the integer 1.
const QVariant kTrue = qlonglong(1);

// Group fields an added row would otherwise leave Null: Null never matches a billing target.
const QStringList kGroups = {QStringLiteral("グループ名"), QStringLiteral("請求先グループ名")};

// The customer of an old row, named by number: "@name" is stored (a Null name as "", as it
// is looked up, so a second run finds the row); "@label" is what the progress line shows.
auto resolveCustomer(const CustomerCodes& codes, const QString& codeField) {
    // Runs later, once for a given old row, so codeField is copied in. The reference to codes is
    // not extended by that: the object must still exist whenever the function is called.
    return [&codes, codeField](const legacy::LegacyTable& t, int row, DerivedValues& out) {
        const QVariant name = codes.nameOf(t.value(row, codeField));
        out.insert(QStringLiteral("@label"), name);
        out.insert(QStringLiteral("@name"), name.isValid() ? name : QString(QLatin1String("")));
    };
}

}  // namespace

// With only one row to take, the settings need no key and no order. Their slip counter can rise
// but not fall: an old value of 95 leaves a stored 120 alone, while 130 replaces it.
TakeOverSpec settingsSpec(Predecessor p) {
    TakeOverSpec spec;
    spec.table = QStringLiteral("自社情報");
    spec.firstRowOnly = true;
    // The names differ between the two files here: the old 顧客名 becomes 自社名, and 住所1 becomes 住所.
    spec.fields = {{s(u"自社名"), s(u"顧客名")},
                   {s(u"自社名2"), s(u"名称2")},
                   {s(u"郵便番号"), s(u"郵便番号")},
                   {s(u"住所"), s(u"住所1")}};
    spec.fields += same({u"電話番号", u"fax", u"税率"});
    spec.fields.append({s(u"税実施"), s(u"税実施"), true});
    spec.fields += same({u"税率2",          u"メモ",           u"取引銀行1",
                         u"取引銀行2",      u"取引銀行3",      u"売上伝票番号MAX",
                         u"税区分",         u"税端数",         u"税処理",
                         u"顧客登録",       u"敬称登録",       u"単位登録",
                         u"商品登録",       u"担当登録",       u"入金金種",
                         u"年号",           u"売伝顧客名",     u"売伝住所1",
                         u"売伝電話番号",   u"売伝郵便番号",   u"売伝FAX",
                         u"売伝名称2",      u"請求書顧客名",   u"請求書住所1",
                         u"請求書電話番号", u"請求書郵便番号", u"請求書FAX",
                         u"請求書名称2"});
    // An Orm file is not asked for these four fields.
    if (p == Predecessor::Orma)
        spec.fields += same({u"顧客区分", u"商品区分", u"売上実績", u"商品参照リスト"});
    spec.fields += same({u"単価数量ゼロ表示", u"DataPath", u"YubinDataPath", u"YubinLocalEria",
                         u"YubinLocalEriaSw", u"売上伝票用紙", u"請求書用紙", u"入金値引"});
    // A lower counter would propose numbers of stored slips, which registering then replaces.
    spec.keepLarger = {QStringLiteral("売上伝票番号MAX")};
    return spec;
}

// The two products are matched differently, by name for Orm and by code for Orma, so key and
// fields are set inside the branches. What both share is set outside them.
TakeOverSpec productSpec(Predecessor p) {
    TakeOverSpec spec;
    spec.table = QStringLiteral("商品マスタ");
    spec.order = {QStringLiteral("code")};
    spec.label = QStringLiteral("名称");
    if (p == Predecessor::Orm) {
        spec.key = {{s(u"名称"), s(u"名称")}};
        spec.fields = {{s(u"名称"), s(u"名称"), false, true}};
        spec.fields += same({u"単位", u"単価", u"非課税"});
    } else {
        spec.key = {{s(u"code"), s(u"code")}};
        spec.fields = {{s(u"code"), s(u"code")}, {s(u"名称"), s(u"名称"), false, true}};
        spec.fields += same({u"単位", u"商品区分", u"単価", u"非課税"});
        // Only Orma rows get this starting count.
        spec.fixed = {{s(u"売上回数"), qlonglong(1)}};
        // Products are found by name everywhere else: a second product of one name is refused.
        spec.uniqueFields = {QStringLiteral("名称")};
    }
    // Added after the branches because the Orma branch replaces the list as a whole. The result is
    // クイック alone for Orm, and クイック followed by 売上回数 for Orma.
    spec.fixed.prepend({s(u"クイック"), kTrue});
    spec.requiredOnAdd = {QStringLiteral("名称")};
    return spec;
}

// Takes no product, as both map their code table alike. kcode and code form the key together: code
// 1 under kcode 1 and code 1 under kcode 2 stay separate rows.
TakeOverSpec codeSpec() {
    TakeOverSpec spec;
    spec.table = QStringLiteral("コードマスタ");
    spec.order = {QStringLiteral("kcode"), QStringLiteral("code")};
    spec.key = same({u"kcode", u"code"});
    spec.fields = same({u"kcode", u"code", u"sname"});
    spec.label = QStringLiteral("sname");
    spec.labelNullAsEmpty = true;
    return spec;
}

// The old code is used for ordering and is not copied, so the name alone identifies a customer.
// When several stored customers share it, the match order sorts those without a group first and
// then by rowid: between a grouped row 3 and ungrouped rows 6 and 7, row 6 is chosen.
TakeOverSpec customerSpec(Predecessor p) {
    TakeOverSpec spec;
    spec.table = QStringLiteral("顧客マスタ");
    spec.order = {QStringLiteral("code")};
    spec.key = same({u"名称"});
    spec.fields = same({u"名称", u"ふりがな"});
    if (p == Predecessor::Orma) spec.fields += same({u"顧客区分"});
    spec.fields += same({u"郵便番号", u"住所1", u"住所2", u"電話番号", u"税区分", u"税端数",
                         u"税処理", u"敬称", u"締日", u"支払月", u"支払日"});
    if (p == Predecessor::Orma)
        spec.fields += QList<FieldMap>{{s(u"Email"), s(u"mail")}, {s(u"備考"), s(u"備考")}};
    // The name doubles as the billing name, so each customer taken over is billed under its own
    // name.
    spec.fields.append({s(u"請求先名"), s(u"名称")});
    spec.fixed = {{s(u"クイック"), kTrue}};
    spec.label = QStringLiteral("名称");
    spec.blankOnAdd = kGroups;
    spec.requiredOnAdd = {QStringLiteral("名称")};
    // Of several customers of one name, the one without a group, else the oldest.
    spec.matchOrder = QStringLiteral("IFNULL(\"グループ名\", '') <> '', rowid");
    return spec;
}

// One old header corresponds to one slip number, which is the whole key. No name is required on
// adding, and a Null name is shown as empty text in the progress line.
TakeOverSpec headerSpec(Predecessor p) {
    TakeOverSpec spec;
    spec.table = QStringLiteral("顧客元帳ヘッダ");
    spec.order = {QStringLiteral("伝票番号")};
    spec.key = same({u"伝票番号"});
    spec.fields = same({u"伝票番号"});
    spec.fields.append({s(u"日付"), s(u"日付"), true});
    spec.fields += same({u"名称", u"ふりがな", u"担当者", u"郵便番号", u"住所1", u"住所2",
                         u"電話番号", u"税区分", u"税端数", u"税処理", u"消費税", u"税抜計",
                         u"金額", u"敬称", u"締日", u"支払月", u"支払日"});
    if (p == Predecessor::Orma) spec.fields += same({u"見積番号", u"顧客区分"});
    spec.fields.append({s(u"請求先名"), s(u"名称")});
    spec.fixed = {{s(u"クイック"), kTrue}};
    spec.label = QStringLiteral("名称");
    spec.labelNullAsEmpty = true;
    spec.blankOnAdd = kGroups;
    return spec;
}

// A ledger line is recognised by customer name, date, slip number, slip kind and line number
// together; leaving one out would let different lines of a slip or customer fall on the same
// stored row.
TakeOverSpec ledgerSpec(Predecessor p, const CustomerCodes& codes) {
    TakeOverSpec spec;
    spec.table = QStringLiteral("顧客元帳");
    spec.order = {QStringLiteral("顧客コード"), QStringLiteral("日付"), QStringLiteral("伝票番号"),
                  QStringLiteral("伝票区分"), QStringLiteral("行番号")};
    // The name is used in place of the old customer number, and it must come from the same source
    // as the field 請求先名 below, or rows written once would not be found again.
    spec.key = {{s(u"請求先名"), s(u"@name")}};
    spec.key += same({u"日付", u"伝票番号", u"伝票区分", u"行番号"});
    spec.fields = {{s(u"請求先名"), s(u"@name")}};
    spec.fields += same({u"日付", u"伝票番号", u"伝票区分", u"行番号", u"担当者"});
    if (p == Predecessor::Orma) spec.fields += same({u"商品コード"});
    spec.fields += same({u"商品名", u"単位", u"数量", u"単価", u"金額", u"入金額", u"残高",
                         u"非課税", u"税区分", u"税処理"});
    if (p == Predecessor::Orma) spec.fields += same({u"メモ", u"商品区分", u"顧客区分"});
    // The customer and the billing target are the same name in these files, so one derived value
    // fills both fields.
    spec.fields.append({s(u"顧客名"), s(u"@name")});
    spec.label = QStringLiteral("@label");
    spec.blankOnAdd = kGroups;
    spec.derive = resolveCustomer(codes, QStringLiteral("顧客コード"));
    return spec;
}

// Identifies a record by customer name and product code. It sets no group fields, unlike the
// ledger, and reads the customer number from kcode rather than 顧客コード.
TakeOverSpec salesRecordSpec(const CustomerCodes& codes) {
    TakeOverSpec spec;
    spec.table = QStringLiteral("商品売上実績");
    spec.order = {QStringLiteral("kcode"), QStringLiteral("code")};
    spec.key = {{s(u"顧客名称"), s(u"@name")}, {s(u"code"), s(u"code")}};
    spec.fields = {{s(u"顧客名称"), s(u"@name")}};
    spec.fields += same({u"code", u"名称", u"商品区分", u"単位", u"単価", u"非課税", u"回数"});
    spec.label = QStringLiteral("@label");
    spec.derive = resolveCustomer(codes, QStringLiteral("kcode"));
    return spec;
}

}  // namespace rivo::conversion
