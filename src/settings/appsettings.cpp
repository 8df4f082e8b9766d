/*
 * Moves the application settings between the first 自社情報 row and an in-memory struct, and supplies
 * their cleared values and combo entries. Two tables drive most of the work: the combo table ties
 * a field name to its member, and the switch list names the check boxes. Reading overlays an
 * existing object, so callers start from cleared values. Saving is selective: some empty values
 * leave the stored column alone, others overwrite it.
 */
#include "settings/appsettings.h"

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/db/transaction.h"
#include "platform/types/dbdatetime.h"

namespace rivo::settings {

namespace {

QString s(const char16_t* text) { return QString::fromUtf16(text); }
bool isNull(const QVariant& v) { return !v.isValid() || v.isNull(); }

// The combo fields, with their entries and the value of the clear step.
struct ComboField {
    const char16_t* field;
    // Pointer to member, so clearing and reading can fill the combo texts in one loop over the
    // table.
    QString AppSettings::*member;
    QStringList entries;
    const char16_t* cleared;
};

const QList<ComboField>& comboFields() {
    static const QList<ComboField> fields = {
        {u"税区分", &AppSettings::税区分, {s(u"外税"), s(u"内税"), s(u"非課税")}, u"外税"},
        {u"税端数",
         &AppSettings::税端数,
         {s(u"切り捨て"), s(u"四捨五入"), s(u"切り上げ")},
         u"切り捨て"},
        {u"税処理", &AppSettings::税処理, {s(u"伝票"), s(u"請求書")}, u"伝票"},
        {u"年号", &AppSettings::年号, {s(u"西暦"), s(u"和暦")}, u"西暦"},
        {u"商品参照リスト",
         &AppSettings::商品参照リスト,
         {s(u"品名順"), s(u"ふりがな順")},
         u"品名順"},
        {u"売上一覧読込順", &AppSettings::売上一覧読込順, {}, u""},
        {u"小数使用",
         &AppSettings::小数使用,
         {s(u"しない"), s(u"数量+単価"), s(u"数量"), s(u"単価")},
         u"しない"},
        {u"売伝行金額端数",
         &AppSettings::売伝行金額端数,
         {s(u"切り捨て"), s(u"四捨五入"), s(u"切り上げ")},
         u"四捨五入"},
    };
    return fields;
}

// Switches on after a clear: the ten auto-registration switches.
constexpr int kAutoEntrySwitches = 10;

// Cuts the fraction off, so 8.9 gives 8. Null and text that is no number both give an empty
// optional, which saving skips.
std::optional<int> wholeOf(const QVariant& v) {
    if (isNull(v)) return std::nullopt;
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok) return std::nullopt;
    return int(d);
}

}  // namespace

// The order carries meaning: clearing switches on the first kAutoEntrySwitches names, 顧客登録 to
// 入金金種, and leaves the last four off. Inserting a name among the first ten pushes 入金金種 out of that
// group.
const QStringList& AppSettings::switchFields() {
    static const QStringList fields = {
        s(u"顧客登録"),     s(u"担当登録"),        s(u"商品登録"),         s(u"敬称登録"),
        s(u"単位登録"),     s(u"備考登録"),        s(u"商品区分"),         s(u"顧客グループ登録"),
        s(u"顧客区分"),     s(u"入金金種"),        s(u"消費税相当額表示"), s(u"単価数量ゼロ表示"),
        s(u"顧客クイック"), s(u"YubinLocalEriaSw")};
    return fields;
}

QStringList AppSettings::entries(const QString& field) {
    for (const ComboField& c : comboFields())
        if (s(c.field) == field) return c.entries;
    return {};
}

AppSettings AppSettings::cleared() {
    AppSettings a;
    for (const ComboField& c : comboFields()) a.*c.member = s(c.cleared);
    // Zero is a value, not an empty box: saving a cleared object writes 0 to the column. The tax
    // rates and 税実施 stay empty here, so saving keeps what is stored.
    a.売上伝票番号MAX = 0;
    for (int i = 0; i < switchFields().size(); ++i)
        a.switches.insert(switchFields()[i], i < kAutoEntrySwitches);
    return a;
}

// Without a row it returns before touching any member. With one, the rates, date, number, area and
// switches are replaced even when Null; only some combo texts survive a Null.
bool AppSettings::read(db::Database& db) {
    db::RecordSet rs = db::RecordSet::open(db, QStringLiteral("自社情報"));
    if (!rs.ok() || rs.isEmpty()) return false;
    rs.moveFirst();
    for (const ComboField& c : comboFields()) {
        const QVariant v = rs.value(s(c.field));
        if (!isNull(v)) this->*c.member = v.toString();
        // An empty era or decimal use reads as its default; the others keep the cleared value.
        else if (c.member == &AppSettings::年号 || c.member == &AppSettings::小数使用 ||
                 c.member == &AppSettings::売伝行金額端数)
            this->*c.member = s(c.cleared);
    }
    税率 = wholeOf(rs.value(QStringLiteral("税率")));
    税率2 = wholeOf(rs.value(QStringLiteral("税率2")));
    税実施 = fromDbDate(rs.value(QStringLiteral("税実施")));
    const QVariant max = rs.value(QStringLiteral("売上伝票番号MAX"));
    売上伝票番号MAX = isNull(max) ? 0 : max.toLongLong();
    const QVariant area = rs.value(QStringLiteral("YubinLocalEria"));
    YubinLocalEria = isNull(area) ? QString() : area.toString();
    for (const QString& f : switchFields()) {
        const QVariant v = rs.value(f);
        // Null reads as off and any nonzero number as on, so a stored -1 is written back as 1 by
        // the next save.
        switches[f] = !isNull(v) && v.toInt() != 0;
    }
    return true;
}

bool AppSettings::save(db::Database& db) const {
    if (!db.isOpen()) return false;
    // Opened before the record set so that the added or edited row is covered by it; each failing
    // return below leaves without reaching the commit.
    db::Transaction tx(db);
    db::RecordSet rs = db::RecordSet::open(db, QStringLiteral("自社情報"));
    if (!rs.ok()) return false;
    if (rs.isEmpty()) {
        rs.addNew();
    } else {
        rs.moveFirst();
        rs.edit();
    }
    for (const QString& field : {s(u"税区分"), s(u"税端数"), s(u"税処理"), s(u"年号")}) {
        const QString text = field == s(u"税区分")   ? 税区分
                             : field == s(u"税端数") ? 税端数
                             : field == s(u"税処理") ? 税処理
                                                     : 年号;
        // An empty text in these four leaves the stored column as it is; on a newly added row the
        // column is simply not set.
        if (!text.isEmpty()) rs.setValue(field, text);
    }
    if (税実施)
        rs.setValue(QStringLiteral("税実施"), 税実施->toString(QStringLiteral("yyyy/MM/dd")));
    if (税率) rs.setValue(QStringLiteral("税率"), *税率);
    if (税率2) rs.setValue(QStringLiteral("税率2"), *税率2);
    if (売上伝票番号MAX) rs.setValue(QStringLiteral("売上伝票番号MAX"), *売上伝票番号MAX);
    // This and the next field are written even when empty, unlike the four above, so an empty
    // choice replaces the stored one.
    rs.setValue(QStringLiteral("商品参照リスト"), 商品参照リスト);
    rs.setValue(QStringLiteral("売上一覧読込順"), 売上一覧読込順);
    // An empty area is stored as Null, which reading turns back into an empty string.
    rs.setValue(QStringLiteral("YubinLocalEria"),
                YubinLocalEria.isEmpty() ? QVariant() : QVariant(YubinLocalEria));
    if (!売伝行金額端数.isEmpty()) rs.setValue(QStringLiteral("売伝行金額端数"), 売伝行金額端数);
    rs.setValue(QStringLiteral("小数使用"), 小数使用.isEmpty() ? s(u"しない") : 小数使用);
    // A switch missing from the hash counts as off, so every switch column is written on each
    // save.
    for (const QString& f : switchFields()) rs.setValue(f, switches.value(f) ? 1 : 0);
    if (!rs.update()) return false;
    return tx.commit();
}

}  // namespace rivo::settings
