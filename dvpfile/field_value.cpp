// Reading and writing one field's value, by the kind of value it holds.
#include "dvpfile/field_value.h"

#include <algorithm>
#include <cctype>

#include "dvpfile/image_checks.h"
#include "dvpfile/text_forms.h"

namespace dvpfile {

namespace {

using K = FieldKind;

std::string Lower(std::string text) {
  for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The field's number, low byte first.
unsigned Number(const Image& image, const FieldInfo& field) {
  unsigned value = 0;
  for (unsigned i = field.where.size; i-- > 0;) value = value * 256 + image[field.where.offset + i];
  return value;
}

unsigned Largest(const FieldInfo& field) {
  return field.where.size == 1 ? 0xFF : 0xFFFF;
}

// A number in decimal, or in hex as 0xNN or NNh; false when text is none or above largest.
bool ParseNumber(const std::string& text, unsigned largest, unsigned& value) {
  std::string digits = text;
  int base = 10;
  if (digits.size() > 2 && (digits.compare(0, 2, "0x") == 0 || digits.compare(0, 2, "0X") == 0)) {
    digits = digits.substr(2);
    base = 16;
  } else if (digits.size() > 1 && (digits.back() == 'h' || digits.back() == 'H')) {
    digits.pop_back();
    base = 16;
  }
  if (digits.empty()) return false;
  unsigned long result = 0;
  for (char c : digits) {
    int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                : base == 16 && std::isxdigit(static_cast<unsigned char>(c))
                    ? std::tolower(static_cast<unsigned char>(c)) - 'a' + 10
                    : -1;
    if (digit < 0) return false;
    result = result * base + unsigned(digit);
    if (result > largest) return false;
  }
  value = unsigned(result);
  return true;
}

// The names of the bits set in value, bit 7 first; bits without a documented name as bitN.
std::vector<std::string> FlagNames(const FieldInfo& field, std::uint8_t value) {
  std::vector<std::string> names;
  for (int bit = 7; bit >= 0; --bit) {
    std::uint8_t mask = std::uint8_t(1u << bit);
    if ((value & mask) == 0) continue;
    auto named = std::find_if(field.flags.begin(), field.flags.end(),
                              [mask](const FlagName& flag) { return flag.bit == mask; });
    names.push_back(named != field.flags.end() ? named->name : "bit" + std::to_string(bit));
  }
  return names;
}

// The bit of a name: a documented name or bitN (N 0 to 7); 0 for neither.
std::uint8_t FlagBit(const FieldInfo& field, const std::string& name) {
  for (const FlagName& flag : field.flags) {
    if (name == flag.name) return flag.bit;
  }
  if (name.size() == 4 && name.compare(0, 3, "bit") == 0 && name[3] >= '0' && name[3] <= '7')
    return std::uint8_t(1u << (name[3] - '0'));
  return 0;
}

std::vector<std::string> SplitAtCommas(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    std::size_t end = text.find(',', start);
    parts.push_back(text.substr(start, end == std::string::npos ? end : end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

// The byte that text gives a flags field whose byte is now current: "none", a number, names
// separated by commas, or names each with + (set) or - (clear) that change the current byte.
bool ParseFlags(const FieldInfo& field, const std::string& text, std::uint8_t current,
                std::uint8_t& value, std::string& error) {
  unsigned number;
  if (text == "none") {
    value = 0;
    return true;
  }
  if (ParseNumber(text, 0xFF, number)) {
    value = std::uint8_t(number);
    return true;
  }
  std::vector<std::string> parts = SplitAtCommas(text);
  bool changes = !parts[0].empty() && (parts[0][0] == '+' || parts[0][0] == '-');
  std::uint8_t result = changes ? current : 0;
  for (const std::string& part : parts) {
    bool signed_ = !part.empty() && (part[0] == '+' || part[0] == '-');
    if (signed_ != changes) {
      error = std::string("--") + field.name +
              " takes names that all start with + or -, or names none of which does";
      return false;
    }
    std::string name = signed_ ? part.substr(1) : part;
    std::uint8_t bit = FlagBit(field, name);
    if (bit == 0) {
      std::string known;
      for (const FlagName& flag : field.flags)
        known += std::string(known.empty() ? "" : ", ") + flag.name;
      error = std::string("--") + field.name + " has no flag \"" + name + "\" (it has " + known +
              ", and bit0 to bit7)";
      return false;
    }
    result = signed_ && part[0] == '-' ? std::uint8_t(result & ~bit) : std::uint8_t(result | bit);
  }
  value = result;
  return true;
}

std::string YesNoText(std::uint8_t value) {
  if (value == 0) return "no";
  return value == 1 ? "yes" : "yes (" + HexByte(value) + ")";
}

std::string VersionText(std::uint8_t value) {
  switch (value) {
    case dvp_layout::kVersionLevel12:
      return "00h (DESQview 1.2 and later)";
    case dvp_layout::kVersionLevel20:
      return "01h (DESQview 2.0 and later)";
    case dvp_layout::kVersionLevel22:
      return "02h (DESQview 2.2 and later)";
    default:
      return HexByte(value) + " (undocumented)";
  }
}

std::string SerialText(std::uint8_t value) {
  switch (value) {
    case dvp_layout::kSerialNone:
      return "none";
    case dvp_layout::kSerialAll:
      return "all";
    case dvp_layout::kSerialCom1:
      return "COM1";
    case dvp_layout::kSerialCom2:
      return "COM2";
    default:
      return HexByte(value) + " (undocumented)";
  }
}

std::string DriveText(std::uint8_t drive) {
  if (drive == dvp_layout::kNoDrive) return "none";
  if (IsLetter(char(drive))) return std::string(1, char(drive));
  return "\\x" + HexByte(drive).substr(0, 2);
}

std::string FlagsText(const FieldInfo& field, std::uint8_t value) {
  std::string names;
  for (const std::string& name : FlagNames(field, value))
    names += (names.empty() ? "" : ", ") + name;
  return HexByte(value) + " (" + (names.empty() ? "none" : names) + ")";
}

std::string ChecksumText(const Image& image) {
  std::uint8_t stored = image[dvp_layout::kChecksum.offset], sum = ComputeChecksum(image);
  if (image.size() <= dvp_layout::kChecksumLast)
    return HexByte(stored) + " (the file ends before " + HexOffset(dvp_layout::kChecksumLast) + ")";
  return HexByte(stored) +
         (stored == sum ? " (right)" : " (wrong: the sum is " + HexByte(sum) + ")");
}

std::string TextFieldText(const Image& image, const FieldInfo& field) {
  std::string text = QuotedText(FieldText(image, field));
  if (field.kind == K::kText && !HasTerminatingZero(image, field)) {
    text += " (no terminating zero)";
  } else if (field.where.offset == dvp_layout::kParameters.offset &&
             FieldText(image, field) == "?") {
    text += " (supplied at start)";
  }
  return text;
}

std::string WholeValueText(const Image& image, const FieldInfo& field) {
  std::uint8_t byte = image[field.where.offset];
  unsigned number = Number(image, field);
  switch (field.kind) {
    case K::kReserved:
      return BytesHex(image, field);
    case K::kChecksum:
      return ChecksumText(image);
    case K::kTitle:
    case K::kText:
      return TextFieldText(image, field);
    case K::kDrive:
      return DriveText(byte);
    case K::kKeys:
      return QuotedText(FieldBytes(image, field));
    case K::kNumber:
      return std::to_string(number);
    case K::kKilobytes:
      return std::to_string(number) + " K";
    case K::kBytes:
      return std::to_string(number) + " bytes";
    case K::kPolls:
      return number == 0 ? "0 (never)" : std::to_string(number);
    case K::kVector:
      return HexByte(byte);
    case K::kYesNo:
      return YesNoText(byte);
    case K::kVersion:
      return VersionText(byte);
    case K::kScreenMode:
      return byte == dvp_layout::kScreenModeDefault ? "default" : std::to_string(byte);
    case K::kSerialPorts:
      return SerialText(byte);
    case K::kFlags:
      return FlagsText(field, byte);
  }
  return "";
}

std::string JsonArray(const std::vector<std::string>& items) {
  std::string text = "[";
  for (const std::string& item : items) text += (text.size() > 1 ? "," : "") + item;
  return text + "]";
}

std::string WholeValueJson(const Image& image, const FieldInfo& field) {
  std::uint8_t byte = image[field.where.offset];
  switch (field.kind) {
    case K::kReserved: {
      std::vector<std::string> numbers;
      for (char c : FieldBytes(image, field)) numbers.push_back(std::to_string(std::uint8_t(c)));
      return JsonArray(numbers);
    }
    case K::kTitle:
    case K::kText:
      return JsonString(FieldText(image, field));
    case K::kDrive:
    case K::kKeys:
      return JsonString(FieldBytes(image, field));
    case K::kYesNo:
      return byte != 0 ? "true" : "false";
    case K::kFlags: {
      std::vector<std::string> names;
      for (const std::string& name : FlagNames(field, byte)) names.push_back(JsonString(name));
      return JsonArray(names);
    }
    default:
      return std::to_string(Number(image, field));
  }
}

// What option takes, for the error when a text is none of its values.
std::string ExpectedValue(const FieldInfo& field) {
  switch (field.kind) {
    case K::kDrive:
      return "one letter, or none";
    case K::kKeys:
      return "two characters, or an empty value for none";
    case K::kYesNo:
      return "yes or no";
    case K::kScreenMode:
      return "a number from 0 to 255, or default";
    case K::kSerialPorts:
      return "none, all, 1 or 2";
    default:
      return "a number from 0 to " + std::to_string(Largest(field));
  }
}

// The bytes text gives the field, or false.
bool Encode(const Image& image, const FieldInfo& field, const std::string& text, std::string& bytes,
            std::string& error) {
  unsigned number;
  std::string lower = Lower(text);
  switch (field.kind) {
    case K::kReserved:
    case K::kChecksum:
      return false;
    case K::kTitle:
      if (text.size() > field.where.size) return false;
      bytes = text + std::string(field.where.size - text.size(), ' ');
      return true;
    case K::kText:
      if (text.size() >= field.where.size) return false;
      bytes = text + std::string(field.where.size - text.size(), '\0');
      return true;
    case K::kDrive:
      if (text.empty() || lower == "none") {
        bytes = std::string(1, char(dvp_layout::kNoDrive));
        return true;
      }
      bytes = text;
      return text.size() == 1 && IsLetter(text[0]);
    case K::kKeys:
      bytes = text.empty() ? "  " : text;
      return bytes.size() == 2;
    case K::kYesNo:
      bytes = std::string(1, lower == "yes" || lower == "y" ? '\1' : '\0');
      return lower == "yes" || lower == "y" || lower == "no" || lower == "n";
    case K::kScreenMode:
      if (lower == "default")
        number = dvp_layout::kScreenModeDefault;
      else if (!ParseNumber(text, 0xFF, number))
        return false;
      bytes = std::string(1, char(number));
      return true;
    case K::kSerialPorts: {
      const std::pair<const char*, std::uint8_t> ports[] = {
          {"none", dvp_layout::kSerialNone}, {"all", dvp_layout::kSerialAll},
          {"1", dvp_layout::kSerialCom1},    {"com1", dvp_layout::kSerialCom1},
          {"2", dvp_layout::kSerialCom2},    {"com2", dvp_layout::kSerialCom2}};
      for (const auto& port : ports) {
        if (lower == port.first) {
          bytes = std::string(1, char(port.second));
          return true;
        }
      }
      return false;
    }
    case K::kFlags: {
      bool whole = FieldPresence(image, field) == Presence::kWhole;
      std::uint8_t value;
      if (!ParseFlags(field, text, whole ? image[field.where.offset] : 0, value, error))
        return false;
      bytes = std::string(1, char(value));
      return true;
    }
    default:
      if (!ParseNumber(text, Largest(field), number)) return false;
      bytes = std::string(1, char(number & 0xFF));
      if (field.where.size == 2) bytes += char(number >> 8);
      return true;
  }
  return false;
}

}  // namespace

Presence FieldPresence(const Image& image, const FieldInfo& field) {
  if (image.size() <= field.where.offset) return Presence::kAbsent;
  return image.size() < std::size_t(field.where.offset) + field.where.size ? Presence::kCut
                                                                           : Presence::kWhole;
}

std::string FieldBytes(const Image& image, const FieldInfo& field) {
  if (image.size() <= field.where.offset) return "";
  std::size_t end = std::min(image.size(), std::size_t(field.where.offset) + field.where.size);
  return std::string(image.begin() + field.where.offset, image.begin() + long(end));
}

std::string FieldText(const Image& image, const FieldInfo& field) {
  std::string bytes = FieldBytes(image, field);
  if (field.kind == K::kTitle) return bytes.erase(bytes.find_last_not_of(' ') + 1);
  return bytes.substr(0, bytes.find('\0'));
}

bool HasTerminatingZero(const Image& image, const FieldInfo& field) {
  if (field.kind != K::kText || FieldPresence(image, field) == Presence::kAbsent) return true;
  return FieldBytes(image, field).find('\0') != std::string::npos;
}

std::string ValueText(const Image& image, const FieldInfo& field) {
  switch (FieldPresence(image, field)) {
    case Presence::kAbsent:
      return "(past the end of the file)";
    case Presence::kCut:
      return "(cut off by the end of the file)";
    case Presence::kWhole:
      return WholeValueText(image, field);
  }
  return "";
}

std::string ValueJson(const Image& image, const FieldInfo& field) {
  return FieldPresence(image, field) == Presence::kWhole ? WholeValueJson(image, field) : "null";
}

std::string BytesHex(const Image& image, const FieldInfo& field) {
  std::string text;
  for (char c : FieldBytes(image, field)) {
    text += (text.empty() ? "" : " ") + HexByte(std::uint8_t(c)).substr(0, 2);
  }
  return text;
}

bool WriteField(Image& image, const FieldInfo& field, const std::string& text, std::string& error) {
  std::string bytes;
  error.clear();
  if (!Encode(image, field, text, bytes, error)) {
    std::string option = std::string("--") + field.name;
    if (field.kind == K::kReserved || field.kind == K::kChecksum) {
      error = option + " cannot be set";
    } else if (field.kind == K::kText && text.size() >= field.where.size) {
      error = option + " is longer than " + std::to_string(field.where.size - 1) + " characters";
    } else if (field.kind == K::kTitle) {
      error = option + " is longer than " + std::to_string(field.where.size) + " characters";
    } else if (error.empty()) {
      error = option + " takes " + ExpectedValue(field);
    }
    return false;
  }
  if (field.where.offset == dvp_layout::kDirectory.offset && text.find(':') != std::string::npos) {
    error = "--dir takes the directory without its drive (give the drive with --drive)";
    return false;
  }
  std::size_t end = std::size_t(field.where.offset) + field.where.size;
  if (image.size() < end) image.resize(end, 0);
  std::copy(bytes.begin(), bytes.end(), image.begin() + field.where.offset);
  return true;
}

}  // namespace dvpfile
