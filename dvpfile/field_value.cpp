// Reading and writing one field's value through the row of its kind.
#include "dvpfile/field_value.h"

#include <algorithm>

#include "dvpfile/field_kinds.h"
#include "dvpfile/text_forms.h"

namespace dvpfile {

namespace {

// The text up to its first zero, or all of it when it has none.
std::string UpToZero(const std::string& bytes) {
  // When there is no zero, find returns npos, and substr then keeps the whole string.
  return bytes.substr(0, bytes.find('\0'));
}

}  // namespace

Presence FieldPresence(const Image& image, const FieldInfo& field) {
  // For example, a field at 17Ch is absent from an image of 17Ch bytes, and a 2-byte field at 17Ch
  // is cut in one of 17Dh bytes.
  if (image.size() <= field.where.offset) return Presence::kAbsent;
  return image.size() < std::size_t(field.where.offset) + field.where.size ? Presence::kCut
                                                                           : Presence::kWhole;
}

std::string FieldBytes(const Image& image, const FieldInfo& field) {
  if (image.size() <= field.where.offset) return "";
  std::size_t end = std::min(image.size(), std::size_t(field.where.offset) + field.where.size);
  // The end is clipped to the image, so a cut field yields only the bytes that exist.
  return std::string(image.begin() + field.where.offset, image.begin() + long(end));
}

std::string FieldText(const Image& image, const FieldInfo& field) {
  std::string text = UpToZero(FieldBytes(image, field));
  // Trailing blanks are dropped from titles; an all-blank title gives npos + 1, which is 0, so the
  // text erases to empty.
  if (field.kind == FieldKind::kTitle) text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

bool HasTerminatingZero(const Image& image, const FieldInfo& field) {
  // Only text fields whose bytes exist are checked; every other case counts as terminated.
  if (field.kind != FieldKind::kText || FieldPresence(image, field) == Presence::kAbsent)
    return true;
  return FieldBytes(image, field).find('\0') != std::string::npos;
}

std::string ValueText(const Image& image, const FieldInfo& field) {
  switch (FieldPresence(image, field)) {
    case Presence::kAbsent:
      return "(past the end of the file)";
    case Presence::kCut:
      return "(cut off by the end of the file)";
    case Presence::kWhole:
      return KindOf(field.kind).text(image, field);
  }
  return "";
}

std::string ValueJson(const Image& image, const FieldInfo& field) {
  // Absent and cut fields both give null, and only a whole field reaches its row.
  if (FieldPresence(image, field) != Presence::kWhole) return "null";
  return KindOf(field.kind).json(image, field);
}

std::string BytesHex(const Image& image, const FieldInfo& field) {
  std::string text;
  for (char c : FieldBytes(image, field)) {
    text += (text.empty() ? "" : " ") + HexByte(std::uint8_t(c)).substr(0, 2);
  }
  return text;
}

const char* Placeholder(const FieldInfo& field) {
  return KindOf(field.kind).placeholder;
}

bool WriteField(Image& image, const FieldInfo& field, const std::string& text, std::string& error) {
  error.clear();
  std::string option = std::string("--") + field.name;
  if (Placeholder(field) == nullptr) {
    error = option + " cannot be set";
    return false;
  }
  // A colon in the directory is refused with its own message, before the row's writer is ever run.
  if (field.where.offset == dvp_layout::kDirectory.offset && text.find(':') != std::string::npos) {
    error = "--dir takes the directory without its drive (give the drive with --drive)";
    return false;
  }
  return WriteValue(image, field, text, error);
}

bool WriteValue(Image& image, const FieldInfo& field, const std::string& text, std::string& error) {
  // The write goes to a copy that is zero-extended to the field's end and replaces the image only
  // on success. So a failed write leaves the image as it was, and a successful one may grow it.
  Image written = image;
  std::size_t end = std::size_t(field.where.offset) + field.where.size;
  if (written.size() < end) written.resize(end, 0);
  if (!KindOf(field.kind).write(written, field, text, error)) return false;
  image = std::move(written);
  return true;
}

}  // namespace dvpfile
