#pragma once

#include <QObject>

namespace rivo::core {
class Context;
}

namespace rivo::masters {
struct ProductDetail;
}

namespace rivo::slip {

class Uden;
struct UdenUi;
class UdenLines;

// The product detail panel over the slip: shows the current line's product, registers it in
// the product master and puts the panel's values into the line.
class UdenProductPanel : public QObject {
    Q_OBJECT
public:
    UdenProductPanel(Uden& screen, core::Context& ctx, UdenLines& lines);

    // Empties the boxes and reloads the class and unit lists (the grid's drop-downs too).
    void Clear商品詳細();

    void cmd商品詳細_Click();
    void cmd詳細登録_Click();
    void cmd詳細閉じる_Click();

private:
    masters::ProductDetail detail() const;
    void copyIntoLine();

    Uden& m_screen;
    const UdenUi& m_ui;
    core::Context& m_ctx;
    UdenLines& m_lines;
};

}  // namespace rivo::slip
