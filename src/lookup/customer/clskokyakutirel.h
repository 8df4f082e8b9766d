/*
 * Holds the customer lookup's properties as plain variants between the caller and the dialog. The
 * caller stores the two file paths, FormShow() passes them to the shared state, and SetRetVal()
 * overwrites the name and group with the dialog's choice. Until SetRetVal() runs, those two
 * getters still return whatever was stored before.
 */
#pragma once

#include <QObject>

#include "lookup/customer/iclskokyakutirel.h"

namespace rivo::lookup {

// The customer lookup class: plain stored properties, FormShow() runs the dialog, SetRetVal()
// hands the choice over.
class ClsKokyakuTirel : public QObject, public IClsKokyakuTirel {
    Q_OBJECT
    Q_INTERFACES(rivo::lookup::IClsKokyakuTirel)
public:
    // Constructor and destructor keep the live count in step, which the library's unload check
    // relies on.
    ClsKokyakuTirel();
    ~ClsKokyakuTirel() override;
    // Objects of this library alive now.
    static int liveCount();

    com::Variant get_pcグループ名() const override { return m_pcグループ名; }
    // The let and set forms do the same plain assignment here and in the properties below; both
    // exist because the interface declares both.
    void let_pcグループ名(const com::Variant& value) override { m_pcグループ名 = value; }
    void set_pcグループ名(const com::Variant& value) override { m_pcグループ名 = value; }
    com::Variant get_pc顧客名() const override { return m_pc顧客名; }
    void let_pc顧客名(const com::Variant& value) override { m_pc顧客名 = value; }
    void set_pc顧客名(const com::Variant& value) override { m_pc顧客名 = value; }
    com::Variant get_pcDataFile() const override { return m_pcDataFile; }
    void let_pcDataFile(const com::Variant& value) override { m_pcDataFile = value; }
    void set_pcDataFile(const com::Variant& value) override { m_pcDataFile = value; }
    com::Variant get_pcWorkFile() const override { return m_pcWorkFile; }
    void let_pcWorkFile(const com::Variant& value) override { m_pcWorkFile = value; }
    void set_pcWorkFile(const com::Variant& value) override { m_pcWorkFile = value; }
    com::Variant get_pcYubinDir() const override { return m_pcYubinDir; }
    void let_pcYubinDir(const com::Variant& value) override { m_pcYubinDir = value; }
    void set_pcYubinDir(const com::Variant& value) override { m_pcYubinDir = value; }

    void FormShow() override;
    com::Variant SetRetVal() override;

private:
    // Name and group are results: SetRetVal() replaces anything the caller stored in them.
    com::Variant m_pcグループ名;
    com::Variant m_pc顧客名;
    com::Variant m_pcDataFile;
    com::Variant m_pcWorkFile;
    com::Variant m_pcYubinDir;
};

}  // namespace rivo::lookup
