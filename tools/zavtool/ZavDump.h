#pragma once

#include "acquisition/ZAVRecord.h"

#include <QByteArray>

namespace stoupe {

// The record as one JSON object: every named field under its name in file
// order (texts as strings, numbers as numbers), the point sets with their
// stored entries (nCount of them, at most 10) and the used block entries
// (nBlocks of them, at most 8). Values outside their range are shown as
// they are; only the lists are cut to what the record can hold.
QByteArray recordJson(const ZAVRecord& record);

} // namespace stoupe
