/*
 * Searches the postal dictionary and lets the operator pick one entry. search() fills m_entries
 * and the list in the same order, so a list row is also an index into m_entries. pickedRow() reads
 * the selection, and both the OK button and take() depend on it. take() stores the entry in
 * m_chosen before it accepts; rejecting leaves m_chosen untouched.
 */
#include "lookup/common/ui/postalpickerdialog.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/postal/postalcode.h"
#include "platform/widgets/buttontexts.h"

namespace rivo::lookup {

namespace {

// Key_Return is the main key, Key_Enter the one on the number pad.
bool isEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

}  // namespace

PostalPickerDialog::PostalPickerDialog(const QString& postalDbPath, QWidget* parent)
    : QDialog(parent),
      m_postalDbPath(postalDbPath),
      m_search(new QLineEdit(this)),
      m_list(new QListWidget(this)) {
    setObjectName(QStringLiteral("PostalPicker"));
    setWindowTitle(QStringLiteral("郵便番号検索"));
    resize(520, 420);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("郵便番号または住所の一部（Enterで検索）"), this));
    m_search->setObjectName(QStringLiteral("txt検索"));
    layout->addWidget(m_search);
    m_list->setObjectName(QStringLiteral("lst住所"));
    layout->addWidget(m_list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    widgets::setJapaneseButtonTexts(*buttons);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    // Nothing is picked yet; the selection handler below turns OK on and off.
    m_ok->setEnabled(false);
    layout->addWidget(buttons);

    m_search->installEventFilter(this);
    m_list->installEventFilter(this);
    connect(m_list, &QListWidget::itemSelectionChanged, this,
            [this] { m_ok->setEnabled(pickedRow() >= 0); });
    connect(m_list, &QListWidget::itemDoubleClicked, this, &PostalPickerDialog::take);
    connect(buttons, &QDialogButtonBox::accepted, this, &PostalPickerDialog::take);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    m_search->setFocus();
}

bool PostalPickerDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Enter in the search box lists; it must not reach the default button and take a row.
    if (watched == m_search && isEnter(key)) {
        search();
        return true;
    }
    // The first arrow key in a list with nothing picked picks the row it stands on, so the
    // first match is never stepped over.
    if (watched == m_list && (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up) &&
        pickedRow() < 0 && m_list->count() > 0) {
        // currentRow() is -1 when the list has no current row, which becomes 0. Returning true
        // stops the list from moving a row further with the same key.
        m_list->setCurrentRow(std::max(m_list->currentRow(), 0));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void PostalPickerDialog::search() {
    m_entries = SearchPostal(m_postalDbPath, m_search->text());
    m_list->clear();
    for (const PostalEntry& e : m_entries)
        m_list->addItem(core::FormatPostalCode(e.code) + QStringLiteral("  ") + e.address);
    // Without a match the focus stays in the search box, ready for another text.
    if (!m_entries.isEmpty()) m_list->setFocus();
}

// Goes by the selection and not the current row, since a row can be current without being picked;
// -1 means none.
int PostalPickerDialog::pickedRow() const {
    const QList<QListWidgetItem*> picked = m_list->selectedItems();
    return picked.isEmpty() ? -1 : m_list->row(picked.first());
}

void PostalPickerDialog::take() {
    const int row = pickedRow();
    // A double click or OK can lead here, so the row is checked before it indexes m_entries;
    // otherwise the dialog stays open.
    if (row < 0 || row >= m_entries.size()) return;
    m_chosen = m_entries[row];
    accept();
}

}  // namespace rivo::lookup
