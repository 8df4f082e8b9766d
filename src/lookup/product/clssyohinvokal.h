/*
 * Stores the product lookup's settings and results as plain properties. The caller sets the file
 * name and modes first, show() copies them to the shared state and runs the dialog, and RetVal()
 * then brings the outcome back into the members. Which members change depends on the selection
 * mode, so a caller should read only those that belong to the mode it asked for.
 */
#pragma once

#include <QObject>

#include "lookup/product/iclssyohinvokal.h"

namespace rivo::lookup {

// The product lookup class: plain stored properties, show() runs the dialog, RetVal() hands
// the choice over.
class ClsSyohinVokal : public QObject, public IClsSyohinVokal {
    Q_OBJECT
    Q_INTERFACES(rivo::lookup::IClsSyohinVokal)
public:
    // Construction and destruction raise and lower the count that liveCount() returns.
    ClsSyohinVokal();
    ~ClsSyohinVokal() override;
    // Objects of this library alive now.
    static int liveCount();

    com::Variant get_pc商品名() const override { return m_pc商品名; }
    // For the variant properties, let and set are the same assignment; the price and the tax flag
    // are passed by value and have a let form only.
    void let_pc商品名(const com::Variant& value) override { m_pc商品名 = value; }
    void set_pc商品名(const com::Variant& value) override { m_pc商品名 = value; }
    com::Variant get_pc商品区分() const override { return m_pc商品区分; }
    void let_pc商品区分(const com::Variant& value) override { m_pc商品区分 = value; }
    void set_pc商品区分(const com::Variant& value) override { m_pc商品区分 = value; }
    com::Variant get_pc単位() const override { return m_pc単位; }
    void let_pc単位(const com::Variant& value) override { m_pc単位 = value; }
    void set_pc単位(const com::Variant& value) override { m_pc単位 = value; }
    Money get_pc単価() const override { return m_pc単価; }
    void let_pc単価(Money value) override { m_pc単価 = value; }
    [[nodiscard]] bool get_pc非課税() const override { return m_pc非課税; }
    void let_pc非課税(bool value) override { m_pc非課税 = value; }
    com::Variant get_pcふりがな() const override { return m_pcふりがな; }
    void let_pcふりがな(const com::Variant& value) override { m_pcふりがな = value; }
    void set_pcふりがな(const com::Variant& value) override { m_pcふりがな = value; }
    com::Variant get_pcクイック() const override { return m_pcクイック; }
    void let_pcクイック(const com::Variant& value) override { m_pcクイック = value; }
    void set_pcクイック(const com::Variant& value) override { m_pcクイック = value; }
    com::Variant get_pcアプリモード() const override { return m_pcアプリモード; }
    void let_pcアプリモード(const com::Variant& value) override { m_pcアプリモード = value; }
    void set_pcアプリモード(const com::Variant& value) override { m_pcアプリモード = value; }
    com::Variant get_pcDataFileName() const override { return m_pcDataFileName; }
    void let_pcDataFileName(const com::Variant& value) override { m_pcDataFileName = value; }
    void set_pcDataFileName(const com::Variant& value) override { m_pcDataFileName = value; }
    com::Variant get_pcFrmStyle() const override { return m_pcFrmStyle; }
    void let_pcFrmStyle(const com::Variant& value) override { m_pcFrmStyle = value; }
    void set_pcFrmStyle(const com::Variant& value) override { m_pcFrmStyle = value; }
    com::Variant get_pc単数選択() const override { return m_pc単数選択; }
    void let_pc単数選択(const com::Variant& value) override { m_pc単数選択 = value; }
    void set_pc単数選択(const com::Variant& value) override { m_pc単数選択 = value; }
    com::Variant get_pc小数モード() const override { return m_pc小数モード; }
    void let_pc小数モード(const com::Variant& value) override { m_pc小数モード = value; }
    void set_pc小数モード(const com::Variant& value) override { m_pc小数モード = value; }
    com::Variant get_pcMarkCnt() const override { return m_pcMarkCnt; }
    void let_pcMarkCnt(const com::Variant& value) override { m_pcMarkCnt = value; }
    void set_pcMarkCnt(const com::Variant& value) override { m_pcMarkCnt = value; }
    com::Variant get_pcCodes() const override { return m_pcCodes; }
    void let_pcCodes(const com::Variant& value) override { m_pcCodes = value; }
    void set_pcCodes(const com::Variant& value) override { m_pcCodes = value; }

    // Blocks until the dialog closes. Settings stored after this call reach the dialog only at the
    // next show().
    void show() override;
    // Delivers its result through the properties and itself returns a default-constructed variant.
    com::Variant RetVal() override;

private:
    // In single selection this is the member to test first: RetVal() makes it Null when no product
    // was taken.
    com::Variant m_pc商品名;
    com::Variant m_pc商品区分;
    com::Variant m_pc単位;
    Money m_pc単価;
    // A plain bool has no Null state, so it needs a starting value for a read before the first
    // result.
    bool m_pc非課税 = false;
    com::Variant m_pcふりがな;
    com::Variant m_pcクイック;
    // This and the next four members are input: show() copies them to the shared state.
    com::Variant m_pcアプリモード;
    com::Variant m_pcDataFileName;
    com::Variant m_pcFrmStyle;
    // RetVal() also writes this one back from the shared state, which is where it reads the mode.
    com::Variant m_pc単数選択;
    com::Variant m_pc小数モード;
    // Set by RetVal() in multiple selection only; after a single selection it keeps its former
    // value.
    com::Variant m_pcMarkCnt;
    // Emptied by each show() and filled by RetVal() in multiple selection with the marked
    // products' names, each followed by a comma.
    com::Variant m_pcCodes;
};

}  // namespace rivo::lookup
