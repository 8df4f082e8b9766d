#include "core/codelists/autoentrycode.h"

#include <initializer_list>
#include <utility>

#include "core/context.h"
#include "platform/db/recordset.h"

namespace rivo::core {

namespace {

const QString kTable = QStringLiteral("コードマスタ");
const QString kName = QStringLiteral("sname");

bool registerInFreeSlot(db::Database& db, const QString& kind, const QString& value) {
    db::RecordSet rs = db::RecordSet::open(db, kTable, QStringLiteral("\"kcode\" = ?"), {kind},
                                           QStringLiteral("\"code\""));
    if (!rs.ok() || rs.isEmpty()) return false;
    const bool known = rs.findFirst([&](const db::RecordSet& r) {
        const QVariant v = r.value(kName);
        return v.isValid() && v.toString() == value;
    });
    if (known) return false;
    if (!rs.findFirst([](const db::RecordSet& r) { return !r.value(kName).isValid(); }))
        return false;
    rs.edit();
    rs.setValue(kName, value);
    return rs.update();
}

// The switch of `kind` among `switches`; a kind without one is always registered.
bool switchOf(std::initializer_list<std::pair<const char16_t*, bool>> switches,
              const QString& kind) {
    for (const auto& [name, on] : switches)
        if (kind == QString::fromUtf16(name)) return on;
    return true;
}

// Kinds without a switch ("入金金種", "但書", ...) are always registered.
bool switchOn(const CompanySettings& s, const QString& kind) {
    return switchOf({{u"担当", s.AutoEntryStaff},
                     {u"単位", s.AutoEntryUnit},
                     {u"敬称", s.AutoEntryHonorific},
                     {u"グループ名", s.AutoEntryGroup},
                     {u"顧客区分", s.AutoEntryCustomerClass},
                     {u"商品区分", s.AutoEntryProductClass},
                     {u"備考", s.AutoEntryRemark}},
                    kind);
}

// The slip registration checks fewer switches: groups, customer classes and remarks always
// register from there.
bool switchOnInDb(const CompanySettings& s, const QString& kind) {
    return switchOf({{u"担当", s.AutoEntryStaff},
                     {u"単位", s.AutoEntryUnit},
                     {u"敬称", s.AutoEntryHonorific},
                     {u"商品区分", s.AutoEntryProductClass}},
                    kind);
}

}  // namespace

bool AutoEntryCode(Context& ctx, const QString& kind, const QString& value) {
    if (!switchOn(ctx.settings, kind)) return false;
    return registerInFreeSlot(ctx.DataDb, kind, value);
}

void AutoEntryCodeInDb(Context& ctx, db::Database& db, const QString& kind, const QVariant& value) {
    // Writing Null into a free slot would leave it free: nothing to do.
    if (!value.isValid() || !switchOnInDb(ctx.settings, kind)) return;
    registerInFreeSlot(db, kind, value.toString());
}

void AutoEntryPaymentKind(db::Database& db, const QString& value) {
    registerInFreeSlot(db, QStringLiteral("入金金種"), value);
}

}  // namespace rivo::core
