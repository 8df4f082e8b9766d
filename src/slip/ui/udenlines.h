#pragma once

#include <QObject>
#include <QVariant>

namespace rivo::core {
class Context;
}

namespace rivo::lookup {
class Lookups;
}

namespace rivo::slip {

class Uden;
struct UdenUi;
struct SlipLine;

// The lines of the sales-slip screen: the grid's cell rules, the product drop-down and
// look-ups, the product lookup, and deleting and inserting lines. Every edit reaches the
// work table and the totals once the grid has finished with it.
class UdenLines : public QObject {
    Q_OBJECT
public:
    UdenLines(Uden& screen, core::Context& ctx, lookup::Lookups& lookups);

    // Fills the product drop-down again with the products of `kind` (empty when that fails).
    void Read商品名(const QString& kind);
    // The grid's current line as the work table will hold it, and the reverse (as pending
    // edits of the current row).
    SlipLine currentLine() const;
    void putCurrentLine(const SlipLine& line);

    // Takes the operator into the lines: the current line's product name (the first line's
    // when there is none), never the locked line number.
    void focusProductName();

    void DeleteLine();
    void cmd行挿入_Click();
    void cmd商品_Click();

private:
    void beforeColUpdate(int col, const QVariant& oldValue, QVariant& value, bool& cancel);
    void afterColUpdate(int col);
    void beforeRowUpdate(bool& cancel);
    void dropDownPicked(int col);
    void keyDown(int& key);
    // The input method of the grid follows its column: on for names, off for numbers.
    void followIme();

    Uden& m_screen;
    const UdenUi& m_ui;
    core::Context& m_ctx;
    lookup::Lookups& m_lookups;
};

}  // namespace rivo::slip
