/*
 * Loads and stores the company's nine profile texts in the first 自社情報 row. Field names, box
 * limits, loaded values and the texts to save are parallel lists matched by index alone.
 */
#include "settings/companyprofile.h"

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/db/transaction.h"

namespace rivo::settings {

const QStringList& CompanyProfile::fields() {
    static const QStringList names = {
        QStringLiteral("自社名"),    QStringLiteral("自社名2"),   QStringLiteral("郵便番号"),
        QStringLiteral("住所"),      QStringLiteral("電話番号"),  QStringLiteral("fax"),
        QStringLiteral("取引銀行1"), QStringLiteral("取引銀行2"), QStringLiteral("取引銀行3")};
    return names;
}

// Same order as fields(): the third limit, 10, belongs to 郵便番号. A field added or moved there needs
// the same change here and in the size of values.
const QList<int>& CompanyProfile::limits() {
    static const QList<int> sizes = {40, 40, 10, 56, 14, 14, 56, 56, 56};
    return sizes;
}

bool CompanyProfile::read(db::Database& db) {
    db::RecordSet rs = db::RecordSet::open(db, QStringLiteral("自社情報"));
    if (!rs.ok() || rs.isEmpty()) return false;
    rs.moveFirst();
    for (int i = 0; i < fields().size(); ++i) {
        const QVariant v = rs.value(fields()[i]);
        // A Null leaves the entry untouched, so reading into a fresh object keeps Null distinct
        // from a stored empty text.
        if (v.isValid() && !v.isNull()) values[size_t(i)] = v.toString();
    }
    return true;
}

bool CompanyProfile::save(db::Database& db, const QStringList& texts) {
    // The count is checked first because the loop below indexes texts by field position.
    if (!db.isOpen() || texts.size() != fields().size()) return false;
    db::Transaction tx(db);
    db::RecordSet rs = db::RecordSet::open(db, QStringLiteral("自社情報"));
    if (!rs.ok()) return false;
    if (rs.isEmpty()) {
        rs.addNew();
    } else {
        rs.moveFirst();
        rs.edit();
    }
    // An empty box stores the empty text, never Null.
    for (int i = 0; i < fields().size(); ++i)
        rs.setValue(fields()[i], texts[i].isNull() ? QStringLiteral("") : texts[i]);
    if (!rs.update()) return false;
    return tx.commit();
}

}  // namespace rivo::settings
