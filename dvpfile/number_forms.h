// Numbers in a program information file: read from a field's bytes, and read from an option's
// text in decimal or hex.
#ifndef SKIPJACK_DVPFILE_NUMBER_FORMS_H
#define SKIPJACK_DVPFILE_NUMBER_FORMS_H

#include <string>

#include "dvpfile/field_table.h"
#include "dvpfile/image_file.h"

namespace dvpfile {

// The number in a field of one or two bytes that the image holds whole, low byte first.
unsigned FieldNumber(const Image& image, const FieldInfo& field);

// The largest number the field holds: FFh or FFFFh.
unsigned LargestNumber(const FieldInfo& field);

// The field's bytes for number, low byte first.
std::string NumberBytes(const FieldInfo& field, unsigned number);

// A number in decimal, or in hex as 0xNN or NNh; false when text is none or above largest.
bool ParseNumber(const std::string& text, unsigned largest, unsigned& value);

}  // namespace dvpfile

#endif
