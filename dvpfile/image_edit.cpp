// Making and changing images: defaults, changes, the flags that follow two fields, the checksum.
#include "dvpfile/image_edit.h"

#include <cctype>

#include "dvpfile/field_value.h"
#include "dvpfile/image_checks.h"

namespace dvpfile {

namespace L = dvp_layout;

namespace {

// Sets or clears bit in the flags byte at where, when the image holds it.
void FollowFlag(Image& image, dvp_layout::Field where, std::uint8_t bit, bool on) {
  if (image.size() <= where.offset) return;
  image[where.offset] = std::uint8_t(on ? image[where.offset] | bit : image[where.offset] & ~bit);
}

// The flags that follow a field just written.
void FollowFlags(Image& image, const FieldInfo& field) {
  if (field.where.offset == L::kParameters.offset) {
    FollowFlag(image, L::kFlags2, L::kFlags2ParametersUsed, !FieldText(image, field).empty());
  } else if (field.where.offset == L::kMaximumMemory.offset) {
    bool given = image[field.where.offset] != 0 || image[field.where.offset + 1] != 0;
    FollowFlag(image, L::kFlags3, L::kFlags3MaximumMemoryGiven, given);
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
    if (field.defaultValue) WriteField(image, field, field.defaultValue, unused);
  }
  WriteField(image, FieldAt(L::kTitle), "", unused);
  WriteField(image, FieldAt(L::kOpenKeys), DefaultKeys(title), unused);
  StoreChecksum(image);
  return image;
}

bool ApplyChanges(Image& image, const std::vector<FieldChange>& changes, std::string& error) {
  Image changed = image;
  for (bool flags : {false, true}) {
    for (const FieldChange& change : changes) {
      if ((change.field->kind == FieldKind::kFlags) != flags) continue;
      if (!WriteField(changed, *change.field, change.text, error)) return false;
      FollowFlags(changed, *change.field);
    }
  }
  StoreChecksum(changed);
  image = std::move(changed);
  return true;
}

}  // namespace dvpfile
