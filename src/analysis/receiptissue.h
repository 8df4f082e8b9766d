#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

namespace rivo::core {
class Context;
}
namespace rivo::layouts {
struct PrintContext;
struct ReceiptPrintData;
}  // namespace rivo::layouts
namespace rivo::report {
class PrintTarget;
}

namespace rivo::analysis {

// The reads, writes and print step of the receipt screen.
class ReceiptIssue {
public:
    // The marks of the last use; empty texts for Null fields or without a settings row.
    static std::pair<QString, QString> storedMarks(core::Context& ctx);
    // Stores both marks into the first settings row; nothing without a row.
    [[nodiscard]] static bool storeMarks(core::Context& ctx, const QString& before,
                                         const QString& after);
    // Every customer name, Null names passed over, in the order the table gives them.
    static QStringList customerNames(core::Context& ctx);
    // The provisos of the code list in slot order, free slots passed over.
    static QStringList provisos(core::Context& ctx);
    // The company block: "〒" postal line (when there is a code), address, " TEL " phone.
    static QString companyBlock(core::Context& ctx);
    // The receipt date text of the print record: era style unless the setting is "西暦".
    static QVariant dateText(const std::optional<QDate>& date, const QString& eraSetting);
    // Lays the receipt out from `data` and previews or prints it (with the printer dialog).
    // False when the printer dialog was cancelled.
    static bool print(core::Context& ctx, layouts::PrintContext& print, report::PrintTarget& target,
                      const layouts::ReceiptPrintData& data, bool preview);
};

}  // namespace rivo::analysis
