// The save/load page of the maintenance screen: the data-file copies and the floppy set.
#include <QCoreApplication>
#include <QLabel>

#include "core/context.h"
#include "core/ui/appshell.h"
#include "maintenance/backup/datafilecopy.h"
#include "maintenance/backup/floppybackup.h"
#include "maintenance/backup/floppyrestore.h"
#include "maintenance/customernames.h"
#include "maintenance/ui/hosyu.h"
#include "platform/archive/mountedmedia.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/frame3d.h"

namespace rivo::maintenance {

namespace {

archive::RemovableMedia& mediaOf(std::unique_ptr<archive::RemovableMedia>& media) {
    if (!media) media = std::make_unique<archive::MountedMedia>();
    return *media;
}

}  // namespace

void Hosyu::showFddMessage(const QString& text) {
    FddMsg->setText(text);
    CnFddMsg->setVisible(!text.isEmpty());
    // The disks are written between prompts: the operator sees which one is in use.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void Hosyu::reloadAfterDataFileChange(bool replaced) {
    Clear売上期首();
    Read売上期首();
    cmb顧客->setItems(AddCmd顧客名(m_ctx));
    // The other open screens' proposed numbers and read slips belong to the old file.
    if (replaced) shell().storedSlipsChanged(core::StoredSlipsChange::Restored);
}

void Hosyu::cmdHD書込_Click() { SaveDataFileToHdd(m_ctx); }

void Hosyu::cmdHD読込_Click() { reloadAfterDataFileChange(ReadDataFileFromHdd(m_ctx)); }

void Hosyu::cmdFD書込_Click() {
    FDDBuckUp(m_ctx, mediaOf(m_media), cmbFDD->currentText(),
              [this](const QString& text) { showFddMessage(text); });
    showFddMessage({});
}

void Hosyu::cmdFD読込_Click() {
    const bool replaced = RunFloppyRestore(m_ctx, mediaOf(m_media), cmbFDD->currentText(),
                                           [this](const QString& text) { showFddMessage(text); });
    showFddMessage({});
    reloadAfterDataFileChange(replaced);
}

}  // namespace rivo::maintenance
