#pragma once

// How a text sits in a fixed field of UTF-16 units. Storing trims leading and
// trailing spaces and keeps at most capacity - 2 units, so that the unit
// after the text and the field's last unit are always 0; a cut never leaves
// the first half of a surrogate pair behind. Reading takes the units up to
// the first 0 unit and never runs past the field.

#include <QString>
#include <QStringView>

namespace stoupe {

// The text as a field of `capacity` units keeps it.
QString storedText(QStringView text, int capacity);
// Writes the stored text into the field's 2 × capacity bytes (zero-filling the rest).
void writeTextField(char* field, int capacity, QStringView text);
QString readTextField(const char* field, int capacity);

} // namespace stoupe
