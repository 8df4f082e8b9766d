#pragma once

#include <QDate>
#include <QMap>
#include <QString>
#include <optional>
#include <string>

#include "slip/salesslip.h"
#include "support/testcontext.h"

namespace rivo::test {

// A shop whose customers are kept in the master and billed per invoice, and the sales slips the
// slip screen fills for them: each slip shows its own customer's 締日 and 税端数 and names its
// billing target, as the customer block does when the customer is picked.
class InvoiceShop {
public:
    explicit InvoiceShop(TestContext& t) : m_t(t) {}

    // Rates in per cent, the second in force from `switchDate`; one rate for every date without.
    void rates(double first, const QDate& switchDate = QDate(), double second = 0);
    // A customer of the master; no closing day is the empty 締日 (month end). Billed to itself
    // unless `billTo` names another customer.
    void customer(const QString& name, std::optional<int> closingDay,
                  const QString& rounding = QStringLiteral("切り捨て"),
                  const QString& billTo = QString());
    // A customer typed on the slip only: its slips' boxes hold what is given here. Billed to
    // itself unless `billTo` names another target.
    void walkIn(const QString& name, std::optional<int> closingDay, const QString& rounding,
                const QString& billTo = QString());
    void setClosingDay(const QString& name, std::optional<int> closingDay);
    // The customer screen's change of the master's 税端数.
    void setRounding(const QString& name, const QString& rounding);

    // Slip `number` of one line of `amount` ("外税" or "内税") for the customer.
    slip::SalesSlip slip(qint64 number, const QString& customer, const QDate& day, qint64 amount,
                         const QString& taxMode = QStringLiteral("外税")) const;
    // Registers it, or a slip registered before again; true when it was registered.
    bool sell(const slip::SalesSlip& s);
    bool sell(qint64 number, const QString& customer, const QDate& day, qint64 amount,
              const QString& taxMode = QStringLiteral("外税"));
    // Deletes a slip on the slip screen, answering its question; true when it was deleted.
    bool remove(qint64 number);
    // A stored slip read back as the slip screen reads it; nullopt when it was not read.
    std::optional<slip::SalesSlip> readBack(qint64 number);

    // The target's invoice-period tax rows as "yyyy-mm-dd amount" (the inner tax as "内 n"),
    // joined by ", ".
    std::string taxRows(const QString& target) const;
    // The master's rows of the customer as "締日 税端数 → 請求先名", joined by ", ".
    std::string masterTerms(const QString& name) const;
    // The balance of the target's row on `day` at the invoice-period tax row's time.
    std::optional<Money> taxRowBalance(const QString& target, const QDate& day) const;

private:
    struct Customer {
        std::optional<int> closingDay;
        QString rounding;
        QString billTo;
    };
    TestContext& m_t;
    QMap<QString, Customer> m_customers;
};

}  // namespace rivo::test
