// Flags by name: each documented bit's name, and bitN for the others.
#include "dvpfile/flag_forms.h"

#include <algorithm>

#include "dvpfile/number_forms.h"
#include "dvpfile/text_forms.h"

namespace dvpfile {

namespace {

// The bit of a name: a documented name or bitN (N 0 to 7); 0 for neither.
std::uint8_t FlagBit(const FieldInfo& field, const std::string& name) {
  // A documented name is tried before the bitN form and must match exactly, letter case included,
  // so a table name always wins over the generic form.
  for (const FlagName& flag : field.flags) {
    if (name == flag.name) return flag.bit;
  }
  // Only bit0 to bit7, in lower case and exactly four characters long, are accepted; "bit8" or
  // "Bit3" give 0, which ParseFlags reports as an unknown name.
  if (name.size() == 4 && name.compare(0, 3, "bit") == 0 && name[3] >= '0' && name[3] <= '7')
    return std::uint8_t(1u << (name[3] - '0'));
  return 0;
}

// Always yields at least one part: "" gives [""] and "a,,b" gives ["a", "", "b"]; an empty part
// then fails in FlagBit, which is why ParseFlags may read parts[0] unchecked.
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

bool IsSigned(const std::string& part) {
  return !part.empty() && (part[0] == '+' || part[0] == '-');
}

}  // namespace

std::vector<std::string> FlagNames(const FieldInfo& field, std::uint8_t value) {
  std::vector<std::string> names;
  // Walks from bit 7 down so the names come out high bit first; bits with no table entry become
  // bitN, the form FlagBit reads back.
  for (int bit = 7; bit >= 0; --bit) {
    std::uint8_t mask = std::uint8_t(1u << bit);
    if ((value & mask) == 0) continue;
    auto named = std::find_if(field.flags.begin(), field.flags.end(),
                              [mask](const FlagName& flag) { return flag.bit == mask; });
    names.push_back(named != field.flags.end() ? named->name : "bit" + std::to_string(bit));
  }
  return names;
}

std::string FlagsText(const FieldInfo& field, std::uint8_t value) {
  std::string names;
  for (const std::string& name : FlagNames(field, value))
    names += (names.empty() ? "" : ", ") + name;
  return HexByte(value) + " (" + (names.empty() ? "none" : names) + ")";
}

bool ParseFlags(const FieldInfo& field, const std::string& text, std::uint8_t current,
                std::uint8_t& value, std::string& error) {
  unsigned number;
  if (text == "none") {
    value = 0;
    return true;
  }
  // A number is tried before any name, so text that ParseNumber takes (decimal up to 255, 0xNN,
  // NNh) is never looked up as a flag; "300" fails here and then fails again as a name.
  if (ParseNumber(text, 0xFF, number)) {
    value = std::uint8_t(number);
    return true;
  }
  std::vector<std::string> parts = SplitAtCommas(text);
  // The first part sets the mode: signed parts change the current byte, and unsigned parts build a
  // byte from zero. With current 81h, "-bit0,+bit1" gives 82h, while "bit1" gives 02h.
  bool changes = IsSigned(parts[0]);
  std::uint8_t result = changes ? current : 0;
  for (const std::string& part : parts) {
    if (IsSigned(part) != changes) {
      error = std::string("--") + field.name +
              " takes names that all start with + or -, or names none of which does";
      return false;
    }
    // Only the sign is dropped, so "+" alone becomes the empty name and is refused as unknown.
    std::string name = changes ? part.substr(1) : part;
    std::uint8_t bit = FlagBit(field, name);
    if (bit == 0) {
      std::string known;
      for (const FlagName& flag : field.flags)
        known += std::string(known.empty() ? "" : ", ") + flag.name;
      error = std::string("--") + field.name + " has no flag \"" + name + "\" (it has " + known +
              ", and bit0 to bit7)";
      return false;
    }
    // Parts apply left to right, so a later part wins: "+bit0,-bit0" leaves bit 0 clear. On any
    // error value is left untouched.
    result = changes && part[0] == '-' ? std::uint8_t(result & ~bit) : std::uint8_t(result | bit);
  }
  value = result;
  return true;
}

}  // namespace dvpfile
