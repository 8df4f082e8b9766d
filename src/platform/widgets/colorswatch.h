#pragma once

#include <QWidget>
#include <optional>

namespace rivo::widgets {

// A plain box that shows a colour and reports double-clicks: the ruled-line colour of the
// blank-paper forms. Until a colour is set it shows the system window colour.
class ColorSwatch : public QWidget {
    Q_OBJECT
public:
    explicit ColorSwatch(QWidget* parent = nullptr);

    // The colour as stored, red in the low byte (&H00BBGGRR&).
    void setColorNumber(int bgr);
    // The number last set; nullopt while the swatch shows the window colour.
    std::optional<int> colorNumber() const { return m_number; }
    QColor shownColor() const;

Q_SIGNALS:
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    std::optional<int> m_number;
};

}  // namespace rivo::widgets
