#pragma once

#include <QString>

#include "platform/db/recordset.h"

namespace rivo::core {
class Context;
struct CompanySettings;
}  // namespace rivo::core

namespace rivo::test {

// The company the form tests print: both names, a full address block and two banks, and the
// Western era.
void FillSampleCompany(core::CompanySettings& company);

// A company whose names, address and three bank lines fill their boxes, in the Japanese era.
void FillLongCompany(core::CompanySettings& company);

// Stores the settings row of the form `code` with these columns (the others Null).
void StoreForm(core::Context& ctx, const QString& code, const db::FieldValues& values);

}  // namespace rivo::test
