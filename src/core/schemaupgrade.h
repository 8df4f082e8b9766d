#pragma once

namespace rivo::core {

class Context;

// Brings both stored files up to this build's schema at every start, whatever version the
// settings row names: the work file (once per build: it is then marked with what this build
// ships, and a marked file is left as it is) gains the tables, fields and indexes of its shipped
// schema it lacks, and its upgrade catalogue a row for every shipped data field; the data file
// gains the tables and indexes of the shipped data schema it lacks and every catalogue field
// that a data table lacks; the work file's form catalogue gets this build's rows; both files gain
// the shipped hint rows of screens they hold none for. Nothing is ever dropped or changed
// otherwise. Ends by writing the version into the settings row, adding the row when the table
// is empty; a later version's mark is never lowered.
void CreateNewTable(Context& ctx);

}  // namespace rivo::core
