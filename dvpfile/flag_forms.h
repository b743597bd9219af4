// The bits of a flags field by their names: shown for people and JSON, and read from an option's
// text.
#ifndef SKIPJACK_DVPFILE_FLAG_FORMS_H
#define SKIPJACK_DVPFILE_FLAG_FORMS_H

#include <cstdint>
#include <string>
#include <vector>

#include "dvpfile/field_table.h"

namespace dvpfile {

// The names of the bits set in value, bit 7 first; bits without a documented name as bitN.
std::vector<std::string> FlagNames(const FieldInfo& field, std::uint8_t value);

// The byte and its names: "81h (writes-screen, swappable)", "00h (none)".
std::string FlagsText(const FieldInfo& field, std::uint8_t value);

// The byte that text gives a flags field whose byte is now current: "none", a number, names
// separated by commas, or names each with + (set) or - (clear) that change the current byte.
// False with an error that names the option.
bool ParseFlags(const FieldInfo& field, const std::string& text, std::uint8_t current,
                std::uint8_t& value, std::string& error);

}  // namespace dvpfile

#endif
