// How each kind of field is shown and written, one row a kind, so that a new kind is one row.
#ifndef SKIPJACK_DVPFILE_FIELD_KINDS_H
#define SKIPJACK_DVPFILE_FIELD_KINDS_H

#include <string>

#include "dvpfile/field_table.h"
#include "dvpfile/image_file.h"

namespace dvpfile {

// One kind of field. Each function takes an image that holds the whole field.
struct KindRow {
  FieldKind kind;
  // The option's value in the usage ("K", "yes|no"); nullptr: no option sets such a field.
  const char* placeholder;
  // The value for people, after the field's name in `dvp show`: "256 K", "\"List a folder\"".
  std::string (*text)(const Image& image, const FieldInfo& field);
  // The value as JSON: a string, a number, true or false, or an array.
  std::string (*json)(const Image& image, const FieldInfo& field);
  // Writes the value that text gives, as the option takes it. False, with an error that names
  // the option, when text is no value of the field; the image may then be half written.
  bool (*write)(Image& image, const FieldInfo& field, const std::string& text, std::string& error);
};

// The row of kind.
const KindRow& KindOf(FieldKind kind);

}  // namespace dvpfile

#endif
