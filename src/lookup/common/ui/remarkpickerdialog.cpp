/*
 * Shows a list of remarks and keeps the text of the one taken. Double click and OK both end in
 * take(), which stores the text before it accepts, so chosen() stays empty on every other way out.
 */
#include "lookup/common/ui/remarkpickerdialog.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>

#include "platform/widgets/buttontexts.h"

namespace rivo::lookup {

RemarkPickerDialog::RemarkPickerDialog(const QStringList& remarks, QWidget* parent)
    : QDialog(parent), m_list(new QListWidget(this)) {
    setObjectName(QStringLiteral("RemarkPicker"));
    setWindowTitle(QStringLiteral("備考"));
    resize(480, 360);
    auto* layout = new QVBoxLayout(this);
    m_list->setObjectName(QStringLiteral("lst備考"));
    m_list->addItems(remarks);
    // Preselecting the first row lets OK work at once; an empty list has no row to select.
    if (!remarks.isEmpty()) m_list->setCurrentRow(0);
    layout->addWidget(m_list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    widgets::setJapaneseButtonTexts(*buttons);
    layout->addWidget(buttons);

    connect(m_list, &QListWidget::itemDoubleClicked, this, &RemarkPickerDialog::take);
    connect(buttons, &QDialogButtonBox::accepted, this, &RemarkPickerDialog::take);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void RemarkPickerDialog::take() {
    const QListWidgetItem* item = m_list->currentItem();
    // Without a current item the dialog stays open.
    if (!item) return;
    m_chosen = item->text();
    accept();
}

}  // namespace rivo::lookup
