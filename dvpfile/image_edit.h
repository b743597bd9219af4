// Making and changing images as `dvp make` and `dvp set` do: fields written from their options'
// texts, the fields that follow them, and the checksum kept right where it counts.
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

// A new 416-byte image, version 02h, as DESQview's program setup writes one: every field at its
// default (the table's), the keys from the title, the title blank and the program empty; the
// checksum is 00h until ApplyChanges writes it (make always gives the title and the program).
Image NewImage(const std::string& title);

// Writes the changes: the fields in the order given, where the parameters also set flags 2's
// parameters-used when they are not empty and clear it when they are, and the minimum memory
// also writes the maximum while flags 3's max-memory-given is clear (flags only when the image
// holds their byte); then the flags fields' changes, so that a flag given wins over one that
// follows a field; then the checksum, when the file's version is 01h or later or --checksum sum
// is given: a file of version 00h keeps the byte DESQview 1.x wrote there. On a fault the image
// stays as it was and error names the option.
bool ApplyChanges(Image& image, const std::vector<FieldChange>& changes, std::string& error);

}  // namespace dvpfile

#endif
