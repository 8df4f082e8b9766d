/*
 * Carries the caller's file paths into the shared lookup state, runs the modal dialog, and
 * afterwards copies the picked name and group back, so SetRetVal() belongs after FormShow().
 */
#include "lookup/customer/clskokyakutirel.h"

#include <atomic>

#include "lookup/customer/customerlookupstate.h"
#include "lookup/customer/frmkokyakutirel.h"

namespace rivo::lookup {

namespace {
// The library reports itself unloadable only while this is zero.
std::atomic<int> g_live{0};
}

ClsKokyakuTirel::ClsKokyakuTirel() { ++g_live; }

ClsKokyakuTirel::~ClsKokyakuTirel() { --g_live; }

int ClsKokyakuTirel::liveCount() { return g_live; }

void ClsKokyakuTirel::FormShow() {
    CustomerLookupState& state = customerLookupState();
    state.DataFile = m_pcDataFile;
    state.WorkFile = m_pcWorkFile;
    FrmKokyakuTirel dialog;
    dialog.exec();
}

com::Variant ClsKokyakuTirel::SetRetVal() {
    const CustomerLookupState& state = customerLookupState();
    m_pc顧客名 = state.顧客名;
    m_pcグループ名 = state.グループ名;
    return state.顧客名;
}

}  // namespace rivo::lookup
