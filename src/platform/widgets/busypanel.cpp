/*
 * Builds a hidden notice with a label above a cancel button. Showing puts it in front for its own
 * lifetime, then hides it and restores the text it found. m_text keeps the base text, while the
 * label may also carry a count.
 */
#include "platform/widgets/busypanel.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/widgets/fonts.h"

namespace rivo::widgets {

BusyPanel::BusyPanel(const QString& text, QWidget* parent)
    : Frame3D(parent),
      m_label(new QLabel(text, this)),
      m_cancel(new QPushButton(QStringLiteral("中止"), this)),
      m_text(text) {
    m_label->setFont(layoutFont(kPGothic, 12));
    m_label->setAlignment(Qt::AlignCenter);
    m_cancel->setObjectName(QStringLiteral("cmdCancel"));
    m_cancel->setFont(layoutFont(kPGothic, 10.5));
    m_cancel->hide();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    layout->addWidget(m_cancel, 0, Qt::AlignHCenter);
    setCancellable(false);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void BusyPanel::setCancellable(bool on) {
    // Without a cancel button, pointer events pass through to the widget underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents, !on);
    m_cancel->setEnabled(on);
    m_cancel->setVisible(on);
}

void BusyPanel::setText(const QString& text) {
    m_text = text;
    m_label->setText(text);
}

void BusyPanel::showProgress(int done, int total) {
    // Only the label changes, so each count is added to the plain text and not to the previous
    // count.
    m_label->setText(QStringLiteral("%1  %2 / %3").arg(m_text).arg(done).arg(total));
    repaint();
    // Lets pending window events run during the step but leaves clicks and keys queued, so the
    // user cannot start something else halfway.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QString BusyPanel::text() const { return m_label->text(); }

// The usual text is saved before setText overwrites it.
BusyPanel::Showing::Showing(BusyPanel& p, const QString& text, bool redraw)
    : panel(p), usual(p.m_text) {
    if (!text.isEmpty()) panel.setText(text);
    panel.raise();
    panel.show();
    if (redraw) {
        panel.repaint();
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

BusyPanel::Showing::~Showing() {
    panel.hide();
    panel.setText(usual);
}

}  // namespace rivo::widgets
