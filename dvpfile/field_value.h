// One field's value: read from an image for `dvp show` and its JSON, written from the text of
// an option of `dvp make` and `dvp set`.
#ifndef SKIPJACK_DVPFILE_FIELD_VALUE_H
#define SKIPJACK_DVPFILE_FIELD_VALUE_H

#include <string>

#include "dvpfile/field_table.h"
#include "dvpfile/image_file.h"

namespace dvpfile {

// How much of a field an image holds.
enum class Presence { kWhole, kCut, kAbsent };
Presence FieldPresence(const Image& image, const FieldInfo& field);

// The bytes of the field that the image holds (all of them, some, or none).
std::string FieldBytes(const Image& image, const FieldInfo& field);

// The text of a field as DESQview reads it: up to its zero, or all of its bytes when it has none
// (a full field); the title also without the blanks that pad it. Only for kText and kTitle fields.
std::string FieldText(const Image& image, const FieldInfo& field);

// False when a text field (kText) that the image holds, wholly or in part, has no zero byte in
// it: the text fills the field. Not a fault: DESQview reads such a text to the field's end.
bool HasTerminatingZero(const Image& image, const FieldInfo& field);

// The value as `dvp show` prints it after the field's name: "256 K", "\"List a folder\"",
// "81h (writes-screen, swappable)", "(past the end of the file)", ...
std::string ValueText(const Image& image, const FieldInfo& field);

// The value as JSON: a string (texts, the drive, the keys, close on exit), a number, true or
// false, an array (flags: their names; reserved bytes: their numbers), or null when the image
// does not hold the whole field.
std::string ValueJson(const Image& image, const FieldInfo& field);

// The field's bytes as upper-case hex pairs separated by blanks, as far as the image holds them.
std::string BytesHex(const Image& image, const FieldInfo& field);

// The option's value in the usage ("K", "yes|no|if-program"); nullptr for a field that no option
// sets (the reserved bytes).
const char* Placeholder(const FieldInfo& field);

// Writes the value that text gives, as option --NAME takes it (the manual page lists the forms),
// into the whole field; an image too short for the field is lengthened with zero bytes to the
// field's end. Every other byte stays, but for the ones a field's kind writes with it (flags 3's
// max-memory-given with the maximum memory, flags 4's close-if-program with close on exit).
// False, with an error that names the option and leaves the image as it was, when the text is
// no value of the field or the field cannot be set.
bool WriteField(Image& image, const FieldInfo& field, const std::string& text, std::string& error);

// WriteField without the limits of the options: also reserved bytes (as hex pairs, for make's
// defaults) and a directory with a drive.
bool WriteValue(Image& image, const FieldInfo& field, const std::string& text, std::string& error);

}  // namespace dvpfile

#endif
