/*
 * Builds the blank slip and derives typed values from its box texts. Each call parses the boxes
 * again, so an edit takes effect without any refresh.
 */
#include "slip/salesslip.h"

#include "core/ledgerdefs.h"
#include "platform/types/dbdatetime.h"

namespace rivo::slip {

namespace {

QString orEmpty(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }

}  // namespace

SalesSlip::SalesSlip() {
    lines.reserve(kLineCount);
    for (int i = 1; i <= kLineCount; ++i) {
        SlipLine line;
        line.行番号 = i;
        lines.append(line);
    }
}

BillTo SalesSlip::billTo() const { return billToOf(*this); }

BillTo SalesSlip::billToOf(const core::CustomerBlock& b) {
    // Name and group come from the same pair: a typed billing party without a group gives "", not
    // the customer's group.
    if (!b.txt請求先.isEmpty()) return {b.txt請求先, orEmpty(b.txt請求先グループ名)};
    return {orEmpty(b.cmb顧客名), orEmpty(b.cmbグループ名)};
}

std::optional<qint64> SalesSlip::slipNumber() const {
    bool ok = false;
    const qint64 n = txt伝票番号.trimmed().toLongLong(&ok);
    if (!ok) return std::nullopt;
    return n;
}

int SalesSlip::closingDay() const {
    bool ok = false;
    const int day = txt締日.trimmed().toInt(&ok);
    // 31 passes; 0, 32 and "31st" all give 0.
    return ok && day >= 1 && day <= 31 ? day : 0;
}

QDateTime SalesSlip::slipDateTime() const {
    if (!txt日付.isValid()) return {};
    const QTime time = clockTime(txtTime.trimmed(), true);
    if (!time.isValid()) return {};
    return QDateTime(txt日付, time);
}

}  // namespace rivo::slip
