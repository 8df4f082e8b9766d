#include "lookup/common/ui/postalpickerdialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include "core/postal/postalcode.h"

namespace rivo::lookup {

PostalPickerDialog::PostalPickerDialog(const QString& postalDbPath, QWidget* parent)
    : QDialog(parent),
      m_postalDbPath(postalDbPath),
      m_search(new QLineEdit(this)),
      m_list(new QListWidget(this)) {
    setObjectName(QStringLiteral("PostalPicker"));
    setWindowTitle(QStringLiteral("郵便番号検索"));
    resize(520, 420);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("郵便番号または住所の一部"), this));
    m_search->setObjectName(QStringLiteral("txt検索"));
    layout->addWidget(m_search);
    m_list->setObjectName(QStringLiteral("lst住所"));
    layout->addWidget(m_list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);

    connect(m_search, &QLineEdit::textChanged, this, &PostalPickerDialog::search);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &PostalPickerDialog::take);
    connect(buttons, &QDialogButtonBox::accepted, this, &PostalPickerDialog::take);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void PostalPickerDialog::search() {
    m_entries = SearchPostal(m_postalDbPath, m_search->text());
    m_list->clear();
    for (const PostalEntry& e : m_entries)
        m_list->addItem(core::FormatPostalCode(e.code) + QStringLiteral("  ") + e.address);
    if (!m_entries.isEmpty()) m_list->setCurrentRow(0);
}

void PostalPickerDialog::take() {
    const int row = m_list->currentRow();
    if (row < 0 || row >= m_entries.size()) return;
    m_chosen = m_entries[row];
    accept();
}

}  // namespace rivo::lookup
