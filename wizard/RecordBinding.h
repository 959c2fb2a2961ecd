#pragma once

namespace stoupe {

class frmWiz;
struct ZAVRecord;

// The acquisition record's fields to and from the pages that hold them.
// GatherRecord fills the entered values and leaves the header, the point
// sets and the block table alone. ApplyRecord sets the pages in the order
// that lets one value depend on another: units first (the measure lists are
// rebuilt in them), texts, date of birth, the item lists, gender, measures,
// head, hair, spectacles, colours, alias. A value a list cannot take leaves
// it without a choice (or on its default item); a text a box refuses keeps
// the box's text.
void GatherRecord(frmWiz& wizard, ZAVRecord& record);
void ApplyRecord(frmWiz& wizard, const ZAVRecord& record);

} // namespace stoupe
