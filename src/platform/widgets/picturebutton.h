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
    void setBackColor(const QColor& color);
    QColor backColor() const { return m_back; }

private:
    QColor m_back;
};

}  // namespace rivo::widgets
