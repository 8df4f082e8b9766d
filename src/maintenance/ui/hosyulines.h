#pragma once

#include <QObject>
#include <QVariant>

namespace rivo::core {
class Context;
}

namespace rivo::lookup {
class Lookups;
}

namespace rivo::maintenance {

class Hosyu;

// The lines of the opening-balance page: the balance cell's rules, the mark flipped by a
// double-click, Enter on a balance moving to (or appending) the next line, the input method
// per column and the customer lookup into the current line.
class HosyuLines : public QObject {
    Q_OBJECT
public:
    HosyuLines(Hosyu& screen, core::Context& ctx);

    void lookupCustomer(lookup::Lookups& lookups);

private:
    void beforeColUpdate(int col, const QVariant& oldValue, QVariant& value, bool& cancel);
    void afterColUpdate(int col);
    void keyDown(int& key);
    void keyPress(QChar& ch);
    void doubleClicked();
    void followIme();

    Hosyu& m_screen;
    core::Context& m_ctx;
};

}  // namespace rivo::maintenance
