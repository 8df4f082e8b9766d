#pragma once

#include <QImage>
#include <QList>
#include <QWidget>

#include "printsettings/common/printformprofile.h"

namespace rivo::printsettings {

// The picture of a paper form with the marks that show where titles, offsets and blocks act.
// Without a picture file it shows only the marks on the window colour. It does nothing when
// clicked.
class SheetGuide : public QWidget {
    Q_OBJECT
public:
    SheetGuide(const QString& picturePath, const QList<GuideItem>& items, QWidget* parent);

    bool hasPicture() const { return !m_picture.isNull(); }
    const QList<GuideItem>& items() const { return m_items; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
    QList<GuideItem> m_items;
};

}  // namespace rivo::printsettings
