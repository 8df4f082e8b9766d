/*
 * Passes the caller's settings to the shared product state, runs the modal dialog and fetches the
 * result in RetVal(). The selection mode decides which properties are filled: one product's
 * fields, or the count and list of marked ones.
 */
#include "lookup/product/clssyohinvokal.h"

#include <atomic>

#include "lookup/product/frmsyohinvokal.h"
#include "lookup/product/productlookupstate.h"

namespace rivo::lookup {

namespace {
std::atomic<int> g_live{0};
}

ClsSyohinVokal::ClsSyohinVokal() { ++g_live; }

ClsSyohinVokal::~ClsSyohinVokal() { --g_live; }

int ClsSyohinVokal::liveCount() { return g_live; }

void ClsSyohinVokal::show() {
    ProductLookupState& state = productLookupState();
    state.DataFileName = m_pcDataFileName;
    state.アプリモード = m_pcアプリモード;
    state.FrmStyle = m_pcFrmStyle;
    state.単数選択 = m_pc単数選択;
    state.小数モード = m_pc小数モード;
    // Drops the list of an earlier call before the dialog runs.
    m_pcCodes = QStringLiteral("");
    FrmSyohinVokal dialog;
    dialog.exec();
}

com::Variant ClsSyohinVokal::RetVal() {
    const ProductLookupState& state = productLookupState();
    m_pc単数選択 = state.単数選択;
    if (state.単数選択.isTrue()) {
        if (!state.商品名.isBlank()) {
            m_pc商品名 = state.商品名;
            m_pc商品区分 = state.商品区分;
            m_pc単位 = state.単位;
            m_pc単価 = state.単価;
            m_pc非課税 = state.非課税;
            m_pcふりがな = state.ふりがな;
            m_pcクイック = state.クイック;
        } else {
            // A Null name signals that nothing was chosen; the other product properties keep their
            // former values.
            m_pc商品名 = com::Variant::null();
        }
    } else {
        m_pcMarkCnt = state.MarkCnt;
        m_pcCodes = state.Codes;
    }
    return {};
}

}  // namespace rivo::lookup
