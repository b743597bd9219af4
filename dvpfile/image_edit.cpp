// Making and changing images: defaults, changes, the fields that follow others, the checksum.
#include "dvpfile/image_edit.h"

#include <cctype>

#include "dvpfile/field_value.h"
#include "dvpfile/flag_bits.h"
#include "dvpfile/image_checks.h"

namespace dvpfile {

namespace L = dvp_layout;

namespace {

// What follows a field just written: flags 2's parameters-used follows the parameters, and the
// maximum memory follows the minimum while flags 3 says none was given, as DESQview keeps them.
void FollowField(Image& image, const FieldInfo& field) {
  std::string unused;
  if (field.where.offset == L::kParameters.offset) {
    FollowFlag(image, L::kFlags2, L::kFlags2ParametersUsed, !FieldText(image, field).empty());
  } else if (field.where.offset == L::kMinimumMemory.offset &&
             !FlagSet(image, L::kFlags3, L::kFlags3MaximumMemoryGiven)) {
    WriteValue(image, FieldAt(L::kMaximumMemory), "none", unused);
  }
}

}  // namespace

std::string DefaultKeys(const std::string& title) {
  std::string keys;
  for (char c : title) {
    if (keys.size() < 2 && std::isalnum(static_cast<unsigned char>(c)))
      keys += char(std::toupper(static_cast<unsigned char>(c)));
  }
  return keys + std::string(2 - keys.size(), ' ');
}

Image NewImage(const std::string& title) {
  Image image(L::kSizeLevel22, 0);
  std::string unused;
  for (const FieldInfo& field : Fields()) {
    if (!field.defaultValue) continue;
    WriteValue(image, field, field.defaultValue, unused);
    FollowField(image, field);
  }
  WriteField(image, FieldAt(L::kTitle), "", unused);
  WriteField(image, FieldAt(L::kOpenKeys), DefaultKeys(title), unused);
  return image;
}

bool ApplyChanges(Image& image, const std::vector<FieldChange>& changes, std::string& error) {
  Image changed = image;
  bool sumAsked = false;
  for (bool flags : {false, true}) {
    for (const FieldChange& change : changes) {
      if ((change.field->kind == FieldKind::kFlags) != flags) continue;
      if (!WriteField(changed, *change.field, change.text, error)) return false;
      FollowField(changed, *change.field);
      sumAsked = sumAsked || change.field->kind == FieldKind::kChecksum;
    }
  }
  if (sumAsked || ChecksumCounts(changed)) StoreChecksum(changed);
  image = std::move(changed);
  return true;
}

}  // namespace dvpfile
