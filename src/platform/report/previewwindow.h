#pragma once

#include <QWidget>

#include "platform/report/document.h"

class QLabel;
class QScrollArea;

namespace rivo::report {

// The modeless preview of laid-out pages: one page at a time with page buttons and zoom.
// It keeps its own copy of the pages, so it outlives the layout that made them, and
// deletes itself when closed; several may be open at once.
class PreviewWindow : public QWidget {
    Q_OBJECT
public:
    explicit PreviewWindow(Document pages, QWidget* parent = nullptr);

    int currentPage() const { return m_current; }
    void showPage(int index);
    void setZoom(double zoom);

private:
    void render();

    Document m_pages;
    int m_current = 0;
    double m_zoom = 0.75;
    QScrollArea* m_scroll = nullptr;
    QLabel* m_sheet = nullptr;
    QLabel* m_position = nullptr;
};

}  // namespace rivo::report
