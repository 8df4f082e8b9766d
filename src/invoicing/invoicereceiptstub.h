#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

#include "platform/types/money.h"

namespace rivo::core {
class Context;
}
namespace rivo::layouts {
struct PrintContext;
}

namespace rivo::invoicing {

// The receipt panel's values for the B650 stub.
struct ReceiptStubInput {
    QString proviso;              // cmb但書 as typed
    std::optional<Money> number;  // num領収証番号
    std::optional<QDate> date;    // Dt領収証日付
};

// When the receipt date prints: always (the slip screen's stub) or only with a number.
enum class ReceiptDateRule { Always, OnlyNumbered };

// Where the stub's number comes from: always the receipt counter (the lists), or as the form's
// numbering says (the slip screen proposes the slip number under "売上伝票").
enum class ReceiptNumberSource { Counter, FormNumbering };

// The B650 stub of the invoice header: a proviso not yet in the code list is registered and
// then `Read但書` reloads the screen's list; the B650 settings are loaded into PrintFormSlot;
// the number is printed only while the form prints receipt numbers.
void FillReceiptStub(core::Context& ctx, layouts::PrintContext& print,
                     const ReceiptStubInput& input, ReceiptDateRule dateRule,
                     ReceiptNumberSource source, const std::function<void()>& Read但書);

}  // namespace rivo::invoicing
