#pragma once

#include <QToolButton>

namespace rivo::widgets {

// A large button with a picture above a short caption. Its back colour is readable and
// writable: some screens keep a state in it (the hint window's edit switch).
class PictureButton : public QToolButton {
    Q_OBJECT
public:
    explicit PictureButton(const QString& caption = {}, QWidget* parent = nullptr);

    void setPicture(const QIcon& icon);
    // The caption's font (setFont sets it too); a caption wider than the button is drawn
    // smaller until it fits, so it is never cut short.
    void setCaptionFont(const QFont& font);
    void setBackColor(const QColor& color);
    QColor backColor() const { return m_back; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fitCaption();

    QColor m_back;
    QFont m_captionFont;
    bool m_fitting = false;
};

}  // namespace rivo::widgets
