/*
 * Shows one page at a time as a pixmap in a scrolling label. The buttons go through showPage and
 * setZoom, which check or clamp the new value, store it and call render; render redraws the whole
 * sheet from m_pages, m_current and m_zoom. The constructor renders last, since render writes into
 * the labels it creates.
 */
#include "platform/report/previewwindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "platform/report/pagepainter.h"

namespace rivo::report {

namespace {
constexpr double kScreenDpi = 96.0;
// What a window manager's frame (title bar and borders) may add around the window.
constexpr QSize kFrameAllowance(24, 64);
}  // namespace

PreviewWindow::PreviewWindow(Document pages, QWidget* parent)
    : QWidget(parent, Qt::Window), m_pages(std::move(pages)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(m_pages.title.isEmpty() ? QStringLiteral("プレビュー") : m_pages.title);

    auto* previous = new QPushButton(QStringLiteral("前頁"));
    auto* next = new QPushButton(QStringLiteral("次頁"));
    auto* zoomIn = new QPushButton(QStringLiteral("拡大"));
    auto* zoomOut = new QPushButton(QStringLiteral("縮小"));
    auto* close = new QPushButton(QStringLiteral("閉じる"));
    m_position = new QLabel;
    auto* bar = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(previous), static_cast<QWidget*>(next),
                       static_cast<QWidget*>(m_position), static_cast<QWidget*>(zoomOut),
                       static_cast<QWidget*>(zoomIn)})
        bar->addWidget(w);
    bar->addStretch();
    bar->addWidget(close);

    m_sheet = new QLabel;
    m_sheet->setAlignment(Qt::AlignCenter);
    m_scroll = new QScrollArea;
    m_scroll->setWidget(m_sheet);
    m_scroll->setWidgetResizable(true);
    m_scroll->setBackgroundRole(QPalette::Dark);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_scroll);

    // Neither button is disabled at the ends: showPage ignores an index outside the document.
    connect(previous, &QPushButton::clicked, this, [this] { showPage(m_current - 1); });
    connect(next, &QPushButton::clicked, this, [this] { showPage(m_current + 1); });
    connect(zoomIn, &QPushButton::clicked, this, [this] { setZoom(m_zoom * 1.25); });
    connect(zoomOut, &QPushButton::clicked, this, [this] { setZoom(m_zoom / 1.25); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // As tall as a page wants, but whole on the screen it opens on, frame and all.
    QSize size(900, 1000);
    if (const QScreen* on = screen()) {
        const QRect area = on->availableGeometry();
        // On an area 768 pixels high, 704 remain after the frame allowance, so the height drops
        // from 1000 to 704.
        size = size.boundedTo(area.size() - kFrameAllowance);
        resize(size);
        move(area.center() - QPoint(size.width() / 2, size.height() / 2));
    } else {
        resize(size);
    }
    render();
}

void PreviewWindow::showPage(int index) {
    if (index < 0 || index >= m_pages.pageCount()) return;
    m_current = index;
    render();
}

void PreviewWindow::setZoom(double zoom) {
    // One step in from 0.75 gives 0.9375. The upper bound also limits the pixmap in render, whose
    // area grows with the square of the zoom.
    m_zoom = std::clamp(zoom, 0.2, 4.0);
    render();
}

void PreviewWindow::render() {
    // A document without pages reads 0 / 0.
    m_position->setText(QStringLiteral("%1 / %2")
                            .arg(m_pages.isEmpty() ? 0 : m_current + 1)
                            .arg(m_pages.pageCount()));
    // Twips to pixels: at zoom 0.75 this is 96 / 1440 * 0.75 = 0.05, so 12,000 twips become 600
    // pixels.
    const double scale = twipScale(kScreenDpi) * m_zoom;
    const QSizeF paper = m_pages.setup.paperSize() * scale;
    QPixmap sheet(paper.toSize());
    sheet.fill(Qt::white);
    // Without pages the sheet stays blank white. The block also ends the painter before the label
    // is given the pixmap.
    if (!m_pages.isEmpty()) {
        QPainter painter(&sheet);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.scale(scale, scale);
        paintPage(painter, m_pages.page(m_current));
    }
    m_sheet->setPixmap(sheet);
}

}  // namespace rivo::report
