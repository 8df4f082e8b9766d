/*
 * Derives the billing target and the two numbers that posting needs from the slip's box texts,
 * leaving the boxes unchanged.
 */
#include "calendarslip/calendarslip.h"

namespace rivo::calendarslip {

namespace {
QString orEmpty(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }
}  // namespace

ledger::BillTo CalendarSlip::billTo() const { return billToOf(*this); }

ledger::BillTo CalendarSlip::billToOf(const core::CustomerBlock& b) {
    return {b.txt請求先.isEmpty() ? orEmpty(b.cmb顧客名) : b.txt請求先,
            b.txt請求先グループ名.isEmpty() ? orEmpty(b.cmbグループ名) : b.txt請求先グループ名};
}

std::optional<qint64> CalendarSlip::slipNumber() const {
    bool ok = false;
    const qint64 n = txt伝票番号.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

std::optional<int> CalendarSlip::closingDay() const {
    bool ok = false;
    const int day = txt締日.trimmed().toInt(&ok);
    // Blank text fails toInt and gives none, as do 32 and -1; a typed 0 is kept as a value of its
    // own.
    return ok && day >= 0 && day <= 31 ? std::optional<int>(day) : std::nullopt;
}

}  // namespace rivo::calendarslip
