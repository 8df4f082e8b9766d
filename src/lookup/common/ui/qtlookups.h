#pragma once

#include "lookup/common/lookups.h"

class QWidget;

namespace rivo::lookup {

// The lookups as the program shows them: our postal-address and remark pickers,
// and the customer and product lookups of the lookup libraries (nothing chosen when one
// cannot be created).
class QtLookups : public Lookups {
public:
    explicit QtLookups(QWidget* owner = nullptr) : m_owner(owner) {}
    CustomerChoice lookupCustomer(core::Context& ctx) override;
    PostalEntry pickPostalAddress(core::Context& ctx) override;
    ProductChoice lookupProduct(core::Context& ctx) override;
    QString pickRemark(core::Context& ctx) override;

private:
    QWidget* m_owner;
};

}  // namespace rivo::lookup
