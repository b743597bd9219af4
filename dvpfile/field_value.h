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

// The text of a zero-ended field up to its zero, or all of its bytes when it has none; the title
// without its padding blanks. Only for kText and kTitle fields.
std::string FieldText(const Image& image, const FieldInfo& field);

// False when a zero-ended field that the image holds, wholly or in part, has no zero byte in it.
bool HasTerminatingZero(const Image& image, const FieldInfo& field);

// The value as `dvp show` prints it after the field's name: "256 K", "\"List a folder\"",
// "81h (writes-screen, swappable)", "(past the end of the file)", ...
std::string ValueText(const Image& image, const FieldInfo& field);

// The value as JSON: a string, a number, true or false, an array (flags: their names; reserved
// bytes: their numbers), or null when the image does not hold the whole field.
std::string ValueJson(const Image& image, const FieldInfo& field);

// The field's bytes as upper-case hex pairs separated by blanks, as far as the image holds them.
std::string BytesHex(const Image& image, const FieldInfo& field);

// Writes the value that text gives, as option --NAME takes it (the manual page lists the forms),
// into the whole field; an image too short for the field is lengthened with zero bytes to the
// field's end. Every other byte stays. False, with an error that names the option and leaves
// the image as it was, when the text is no value of the field or the field cannot be set.
bool WriteField(Image& image, const FieldInfo& field, const std::string& text, std::string& error);

}  // namespace dvpfile

#endif
