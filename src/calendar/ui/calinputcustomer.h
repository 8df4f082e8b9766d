#pragma once

#include <QObject>
#include <QString>
#include <optional>

namespace rivo::core {
class Context;
}
namespace rivo::lookup {
class Lookups;
}

namespace rivo::calendar {

class CalInput;
struct CalInputUi;

// The calendar's customer block: its lists, choosing a customer under the group typed and
// emptying it, the lookups, the postal code, and the keys that move through the block.
class CalInputCustomer : public QObject {
    Q_OBJECT
public:
    CalInputCustomer(CalInput& screen, core::Context& ctx, lookup::Lookups& lookups);

    // Reads the group, customer, class, title, staff and proviso lists again.
    void readCodeLists();
    void AddCmd顧客名();
    void Readグループ顧客名();
    void Clear個人情報_売上伝票();
    // The group list shown is forgotten: leaving the group box lists its customers again.
    void forgetListedGroup() { m_listedGroup.reset(); }

    void cmd顧客参照_Click();
    void cmd請求先参照_Click();
    void cmd郵便_Click();

private:
    void wireKeys();
    void groupLeft();
    void chooseCustomer();
    void postalCodeLeft();

    CalInput& m_screen;
    const CalInputUi& m_ui;
    core::Context& m_ctx;
    lookup::Lookups& m_lookups;
    std::optional<QString> m_listedGroup;  // ListedGroup: nullopt is Null
};

}  // namespace rivo::calendar
