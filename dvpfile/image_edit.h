// Making and changing images as `dvp make` and `dvp set` do: fields written from their options'
// texts, the flags that follow them, and the checksum kept right.
#ifndef SKIPJACK_DVPFILE_IMAGE_EDIT_H
#define SKIPJACK_DVPFILE_IMAGE_EDIT_H

#include <string>
#include <vector>

#include "dvpfile/field_table.h"
#include "dvpfile/image_file.h"

namespace dvpfile {

// One field to write, with the text of its option.
struct FieldChange {
  const FieldInfo* field;
  std::string text;
};

// The keys that make gives a title: its first two letters or digits, in capitals; blanks for
// those it lacks.
std::string DefaultKeys(const std::string& title);

// A new 416-byte image, version 02h: every field at its default (the table's), the keys from
// the title, the title, program and reserved bytes empty, and the checksum right.
Image NewImage(const std::string& title);

// Writes the changes: the fields in the order given, where the parameters also set flags 2's
// parameters-used when they are not empty and clear it when they are, and the maximum memory
// flags 3's max-memory-given when it is not 0 (these two flags only when the image holds their
// byte); then the flags fields' changes, so that a flag given wins over one that follows a
// field; then the checksum. On a fault the image stays as it was and error names the option.
bool ApplyChanges(Image& image, const std::vector<FieldChange>& changes, std::string& error);

}  // namespace dvpfile

#endif
