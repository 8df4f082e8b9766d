#pragma once

#include <QImage>
#include <QList>
#include <QWidget>
#include <optional>

#include "printsettings/common/printformprofile.h"

namespace rivo::printsettings {

// The picture of a paper form with the marks that show where titles, offsets and blocks act.
// Without a picture file it shows only the marks on the window colour. It does nothing when
// clicked.
class SheetGuide : public QWidget {
    Q_OBJECT
public:
    SheetGuide(const QString& picturePath, const QList<GuideItem>& items, QWidget* parent);

    [[nodiscard]] bool hasPicture() const { return !m_picture.isNull(); }
    // The colour under the sheet's picture; the window colour until set. Frames and marks keep
    // the window colour.
    void setGround(const QColor& ground) { m_ground = ground; }
    QColor ground() const;
    const QList<GuideItem>& items() const { return m_items; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
    std::optional<QColor> m_ground;
    QList<GuideItem> m_items;
};

}  // namespace rivo::printsettings
