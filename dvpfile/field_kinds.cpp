// The rows of the field kinds: each kind's text, JSON and writing, as DESQview's own files hold
// them.
#include "dvpfile/field_kinds.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <stdexcept>

#include "dvpfile/close_on_exit.h"
#include "dvpfile/field_value.h"
#include "dvpfile/flag_bits.h"
#include "dvpfile/flag_forms.h"
#include "dvpfile/image_checks.h"
#include "dvpfile/number_forms.h"
#include "dvpfile/text_forms.h"

namespace dvpfile {

namespace {

namespace L = dvp_layout;
using K = FieldKind;

// Each char goes through unsigned char before std::tolower, because passing a negative char value
// to tolower is undefined; the option words compared against the result are all lower case.
std::string Lower(std::string text) {
  for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The image must hold the field's offset; every text and json function of a row gets an image that
// holds the whole field, so reading its first byte is in range.
std::uint8_t Byte(const Image& image, const FieldInfo& field) {
  return image[field.where.offset];
}

// Puts bytes at the field's offset.
void Put(Image& image, const FieldInfo& field, const std::string& bytes) {
  // The caller must size the image to offset plus bytes.size(); WriteValue extends its copy to the
  // field's end before any write function runs.
  std::copy(bytes.begin(), bytes.end(), image.begin() + field.where.offset);
}

// The error of an option that takes what expected says.
bool Refuse(const FieldInfo& field, const std::string& expected, std::string& error) {
  error = std::string("--") + field.name + " takes " + expected;
  return false;
}

// Numbers.

std::string NumberJson(const Image& image, const FieldInfo& field) {
  // FieldNumber reads the field as a byte or a word, and the JSON is that number in decimal; the
  // text forms below add units or notes to the same digits.
  return std::to_string(FieldNumber(image, field));
}

std::string NumberText(const Image& image, const FieldInfo& field) {
  return NumberJson(image, field);
}

std::string KilobytesText(const Image& image, const FieldInfo& field) {
  return NumberJson(image, field) + " K";
}

std::string BytesText(const Image& image, const FieldInfo& field) {
  return NumberJson(image, field) + " bytes";
}

std::string PollsText(const Image& image, const FieldInfo& field) {
  // Zero is the one value given a note, for example "0 (never)"; any other count prints bare.
  return FieldNumber(image, field) == 0 ? "0 (never)" : NumberJson(image, field);
}

std::string VectorText(const Image& image, const FieldInfo& field) {
  return HexByte(Byte(image, field));
}

bool WriteNumber(Image& image, const FieldInfo& field, const std::string& text,
                 std::string& error) {
  unsigned number;
  // ParseNumber is bounded by LargestNumber of the field, so the accepted range follows the
  // field's size, and NumberBytes then lays the number out in that size.
  if (!ParseNumber(text, LargestNumber(field), number))
    return Refuse(field, "a number from 0 to " + std::to_string(LargestNumber(field)), error);
  Put(image, field, NumberBytes(field, number));
  return true;
}

// A number, or one word that stands for the number special.
bool WriteNumberOr(Image& image, const FieldInfo& field, const std::string& text, const char* word,
                   unsigned special, std::string& error) {
  // The word is compared with the lower-cased text, so the caller must pass it in lower case. It
  // is tried before any number, and the special value is written in the field's own byte form.
  if (Lower(text) == word) {
    Put(image, field, NumberBytes(field, special));
    return true;
  }
  if (WriteNumber(image, field, text, error)) return true;
  // WriteNumber's error is replaced here so that the message also names the word.
  return Refuse(
      field, "a number from 0 to " + std::to_string(LargestNumber(field)) + ", or " + word, error);
}

// The maximum memory counts only where flags 3 says it was given; DESQview keeps it equal to
// the minimum otherwise.
bool MaximumGiven(const Image& image) {
  return FlagSet(image, L::kFlags3, L::kFlags3MaximumMemoryGiven);
}

std::string MaximumMemoryText(const Image& image, const FieldInfo& field) {
  return KilobytesText(image, field) + (MaximumGiven(image) ? "" : " (none given)");
}

bool WriteMaximumMemory(Image& image, const FieldInfo& field, const std::string& text,
                        std::string& error) {
  // "none" stores the minimum when the minimum field lies whole in the image, or 0 when it does
  // not, and clears the flag that marks a given maximum. A number sets that flag instead.
  if (Lower(text) == "none") {
    const FieldInfo& minimum = FieldAt(L::kMinimumMemory);
    bool holdsMinimum = FieldPresence(image, minimum) == Presence::kWhole;
    Put(image, field, NumberBytes(field, holdsMinimum ? FieldNumber(image, minimum) : 0));
    FollowFlag(image, L::kFlags3, L::kFlags3MaximumMemoryGiven, false);
    return true;
  }
  if (!WriteNumber(image, field, text, error))
    return Refuse(field, "a number from 0 to 65535, or none", error);
  FollowFlag(image, L::kFlags3, L::kFlags3MaximumMemoryGiven, true);
  return true;
}

std::string ExpandedMemoryText(const Image& image, const FieldInfo& field) {
  // Only the no-limit value gets a word; every other value prints as kilobytes, for example "256
  // K".
  return FieldNumber(image, field) == L::kExpandedMemoryNoLimit ? "no limit"
                                                                : KilobytesText(image, field);
}

bool WriteExpandedMemory(Image& image, const FieldInfo& field, const std::string& text,
                         std::string& error) {
  return WriteNumberOr(image, field, text, "no-limit", L::kExpandedMemoryNoLimit, error);
}

std::string VersionText(const Image& image, const FieldInfo& field) {
  // The three known levels are named; any other byte is shown in hex and marked undocumented.
  switch (Byte(image, field)) {
    case L::kVersionLevel12:
      return "00h (DESQview 1.2 and later)";
    case L::kVersionLevel20:
      return "01h (DESQview 2.0 and later)";
    case L::kVersionLevel22:
      return "02h (DESQview 2.2 and later)";
    default:
      return HexByte(Byte(image, field)) + " (undocumented)";
  }
}

// A screen mode: 0 to 7, or the byte that gives none.
std::string ModeText(std::uint8_t mode, std::uint8_t none) {
  // The none byte is checked first, so it reads "default" even though it is above 7; other values
  // above 7 are shown in hex.
  if (mode == none) return "default";
  return mode <= 7 ? std::to_string(mode) : HexByte(mode) + " (undocumented)";
}

std::string ScreenModeText(const Image& image, const FieldInfo& field) {
  return ModeText(Byte(image, field), L::kScreenModeNone);
}

bool WriteScreenMode(Image& image, const FieldInfo& field, const std::string& text,
                     std::string& error) {
  return WriteNumberOr(image, field, text, "default", L::kScreenModeNone, error);
}

std::string ScreenModeOverrideText(const Image& image, const FieldInfo& field) {
  std::uint8_t mode = Byte(image, field);
  // Unlike ModeText, any value but the default prints in decimal, with no undocumented branch.
  return mode == L::kScreenModeDefault ? "default" : std::to_string(mode);
}

bool WriteScreenModeOverride(Image& image, const FieldInfo& field, const std::string& text,
                             std::string& error) {
  return WriteNumberOr(image, field, text, "default", L::kScreenModeDefault, error);
}

// Texts.

std::string TextJson(const Image& image, const FieldInfo& field) {
  return JsonString(FieldText(image, field));
}

std::string TitleText(const Image& image, const FieldInfo& field) {
  return QuotedText(FieldText(image, field));
}

bool WriteTitle(Image& image, const FieldInfo& field, const std::string& text, std::string& error) {
  // A title carries no terminating zero, so it may fill its field exactly: a 30-byte field takes
  // up to 30 characters.
  if (text.size() > field.where.size) {
    error = std::string("--") + field.name + " is longer than " + std::to_string(field.where.size) +
            " characters";
    return false;
  }
  // Blanks pad the field out, so a 30-byte field given "Foo" gets "Foo" followed by 27 blanks.
  Put(image, field, text + std::string(field.where.size - text.size(), ' '));
  return true;
}

std::string TextText(const Image& image, const FieldInfo& field) {
  std::string text = QuotedText(FieldText(image, field));
  // A text that fills its field with no zero is shown with a note. In the parameters field, a text
  // of just "?" gets its own note.
  if (!HasTerminatingZero(image, field)) return text + " (fills the field, no zero)";
  if (field.where.offset == L::kParameters.offset && FieldText(image, field) == "?")
    return text + " (supplied at start)";
  return text;
}

// The text, its zero, and blanks to the field's end, as DESQview pads its texts.
bool WriteText(Image& image, const FieldInfo& field, const std::string& text, std::string& error) {
  // One byte is kept for the zero, so the limit is one less than the field's size, and the message
  // states that smaller number.
  if (text.size() >= field.where.size) {
    error = std::string("--") + field.name + " is longer than " +
            std::to_string(field.where.size - 1) + " characters";
    return false;
  }
  // With an 8-byte field and "abc", this writes "abc", a zero and 4 blanks, which is exactly 8
  // bytes.
  Put(image, field, text + '\0' + std::string(field.where.size - text.size() - 1, ' '));
  return true;
}

std::string KeysText(const Image& image, const FieldInfo& field) {
  return QuotedText(FieldBytes(image, field));
}

std::string KeysJson(const Image& image, const FieldInfo& field) {
  return JsonString(FieldBytes(image, field));
}

bool WriteKeys(Image& image, const FieldInfo& field, const std::string& text, std::string& error) {
  // An empty value becomes two blanks, meaning no keys; any other value must be exactly two
  // characters.
  std::string keys = text.empty() ? "  " : text;
  if (keys.size() != 2) return Refuse(field, "two characters, or an empty value for none", error);
  Put(image, field, keys);
  return true;
}

// DESQview 2.x writes a blank for no drive, DESQview 1.x a zero.
bool IsNoDrive(std::uint8_t drive) {
  return drive == L::kNoDrive || drive == 0;
}

std::string DriveText(const Image& image, const FieldInfo& field) {
  std::uint8_t drive = Byte(image, field);
  if (IsNoDrive(drive)) return "none";
  // A byte that is neither a letter nor a no-drive value prints as \x followed by the first two
  // characters of HexByte's text.
  if (IsLetter(char(drive))) return std::string(1, char(drive));
  return "\\x" + HexByte(drive).substr(0, 2);
}

std::string DriveJson(const Image& image, const FieldInfo& field) {
  // JSON gives "" for both no-drive forms; otherwise it gives the field's bytes as a string.
  return IsNoDrive(Byte(image, field)) ? "\"\"" : JsonString(FieldBytes(image, field));
}

bool WriteDrive(Image& image, const FieldInfo& field, const std::string& text, std::string& error) {
  if (text.empty() || Lower(text) == "none") {
    // An empty value and "none" both write the blank form of no drive, never the zero form.
    Put(image, field, std::string(1, char(L::kNoDrive)));
    return true;
  }
  if (text.size() != 1 || !IsLetter(text[0])) return Refuse(field, "one letter, or none", error);
  Put(image, field, text);
  return true;
}

// Answers.

std::string YesNo(std::uint8_t value) {
  if (value == 0) return "no";
  // Any value other than 0 and 1 still counts as yes, but shows its byte, so 02h reads as yes with
  // the byte in brackets.
  return value == 1 ? "yes" : "yes (" + HexByte(value) + ")";
}

std::string YesNoText(const Image& image, const FieldInfo& field) {
  return YesNo(Byte(image, field));
}

std::string YesNoJson(const Image& image, const FieldInfo& field) {
  // JSON collapses every nonzero byte to true.
  return Byte(image, field) != 0 ? "true" : "false";
}

// yes, y, no or n in any letter case.
bool ReadYesNo(const std::string& text, bool& yes) {
  std::string lower = Lower(text);
  // The return value says whether the text was recognised at all; yes is set to false both for
  // "no" or "n" and for unrecognised text.
  yes = lower == "yes" || lower == "y";
  return yes || lower == "no" || lower == "n";
}

bool WriteYesNo(Image& image, const FieldInfo& field, const std::string& text, std::string& error) {
  bool yes;
  if (!ReadYesNo(text, yes)) return Refuse(field, "yes or no", error);
  Put(image, field, std::string(1, yes ? '\1' : '\0'));
  return true;
}

const char kIfProgram[] = "if-program";

std::string CloseOnExitText(const Image& image, const FieldInfo& field) {
  // The answer comes from both places through ReadCloseOnExit, not from the field's byte alone.
  // For yes, the byte is then shown through YesNo, so values other than 01h appear in hex.
  switch (ReadCloseOnExit(image)) {
    case CloseOnExit::kYes:
      return YesNo(Byte(image, field));
    case CloseOnExit::kIfProgram:
      return std::string(kIfProgram) + " (flags4 close-if-program: when a .COM or .EXE is named)";
    case CloseOnExit::kNo:
      break;
  }
  return "no";
}

std::string CloseOnExitJson(const Image& image, const FieldInfo&) {
  // The field argument is unused; the answer is read from both places in the image.
  switch (ReadCloseOnExit(image)) {
    case CloseOnExit::kYes:
      return "\"yes\"";
    case CloseOnExit::kIfProgram:
      return std::string("\"") + kIfProgram + "\"";
    case CloseOnExit::kNo:
      break;
  }
  return "\"no\"";
}

bool WriteCloseAnswer(Image& image, const FieldInfo& field, const std::string& text,
                      std::string& error) {
  bool yes = false;
  // "if-program" is checked before yes or no, and yes stays false unless ReadYesNo sets it.
  bool ifProgram = Lower(text) == kIfProgram;
  if (!ifProgram && !ReadYesNo(text, yes)) return Refuse(field, "yes, no or if-program", error);
  CloseOnExit answer = ifProgram ? CloseOnExit::kIfProgram
                       : yes     ? CloseOnExit::kYes
                                 : CloseOnExit::kNo;
  // WriteCloseOnExit fails only for if-program on an image that ends before flags 4. Since
  // WriteValue grows the image only to this field's end, a short file can still reach this error.
  if (WriteCloseOnExit(image, answer)) return true;
  error = std::string("--") + field.name + " " + kIfProgram +
          " needs flags4 at 18Bh, past the end of this file";
  return false;
}

std::string SerialText(const Image& image, const FieldInfo& field) {
  switch (Byte(image, field)) {
    case L::kSerialNone:
      return "none";
    case L::kSerialAll:
      return "all";
    case L::kSerialCom1:
      return "COM1";
    case L::kSerialCom2:
      return "COM2";
    default:
      return HexByte(Byte(image, field)) + " (undocumented)";
  }
}

bool WriteSerialPorts(Image& image, const FieldInfo& field, const std::string& text,
                      std::string& error) {
  // Both a bare digit and the COMn name map to the same byte, and the first entry matching the
  // lower-cased text wins.
  const std::pair<const char*, std::uint8_t> ports[] = {
      {"none", L::kSerialNone}, {"all", L::kSerialAll}, {"1", L::kSerialCom1},
      {"com1", L::kSerialCom1}, {"2", L::kSerialCom2},  {"com2", L::kSerialCom2}};
  for (const auto& port : ports) {
    if (Lower(text) == port.first) {
      Put(image, field, std::string(1, char(port.second)));
      return true;
    }
  }
  // Text that matches no entry leaves the field untouched and gives an error listing the accepted
  // forms.
  return Refuse(field, "none, all, 1 or 2", error);
}

std::string JsonArray(const std::vector<std::string>& items) {
  std::string text = "[";
  // A size above 1 means an item already follows the opening bracket, so a comma goes first; for
  // example, {"1","2"} gives [1,2], and no items give [].
  for (const std::string& item : items) text += (text.size() > 1 ? "," : "") + item;
  return text + "]";
}

std::string FlagsFieldText(const Image& image, const FieldInfo& field) {
  return FlagsText(field, Byte(image, field));
}

std::string FlagsJson(const Image& image, const FieldInfo& field) {
  std::vector<std::string> names;
  for (const std::string& name : FlagNames(field, Byte(image, field)))
    names.push_back(JsonString(name));
  return JsonArray(names);
}

bool WriteFlags(Image& image, const FieldInfo& field, const std::string& text, std::string& error) {
  std::uint8_t value;
  // ParseFlags is handed the current byte along with the text, and returns the byte to store or an
  // error.
  if (!ParseFlags(field, text, Byte(image, field), value, error)) return false;
  Put(image, field, std::string(1, char(value)));
  return true;
}

// Bytes without a meaning, and the sum.

std::string ReservedText(const Image& image, const FieldInfo& field) {
  return BytesHex(image, field);
}

std::string ReservedJson(const Image& image, const FieldInfo& field) {
  std::vector<std::string> numbers;
  for (char c : FieldBytes(image, field)) numbers.push_back(std::to_string(std::uint8_t(c)));
  return JsonArray(numbers);
}

// Hex pairs separated by blanks, one for each byte: make's default of reserved bytes.
bool WriteReserved(Image& image, const FieldInfo& field, const std::string& text,
                   std::string& error) {
  std::string bytes;
  // Each byte needs two hex digits and, except for the last, one blank. A 4-byte field therefore
  // takes 11 characters, such as "00 1A FF 03", read at positions 0, 3, 6 and 9.
  bool pairs = text.size() == std::size_t(field.where.size) * 3 - 1;
  for (std::size_t at = 0; pairs && at < text.size(); at += 3) {
    unsigned byte = 0;
    // Each pair gets an h appended and is bounded to FFh. The character after it must be a blank,
    // unless the pair ends the text.
    pairs = ParseNumber(text.substr(at, 2) + "h", 0xFF, byte) &&
            (at + 2 == text.size() || text[at + 2] == ' ');
    bytes += char(byte);
  }
  // A failed pair stops the loop; the partly built bytes are discarded and the image is not
  // touched.
  if (!pairs) return Refuse(field, std::to_string(field.where.size) + " bytes in hex", error);
  Put(image, field, bytes);
  return true;
}

std::string ChecksumText(const Image& image, const FieldInfo& field) {
  std::uint8_t stored = Byte(image, field), sum = ComputeChecksum(image);
  // An image too short to reach the last byte the sum covers gets only the stored byte and a note
  // about where the file ends.
  if (image.size() <= L::kChecksumLast)
    return HexByte(stored) + " (the file ends before " + HexOffset(L::kChecksumLast) + ")";
  // A match is reported as right before ChecksumCounts is asked, so even a file whose checksum
  // does not count reads "right" when the bytes agree.
  if (stored == sum) return HexByte(stored) + " (right)";
  if (ChecksumCounts(image)) return HexByte(stored) + " (wrong: the sum is " + HexByte(sum) + ")";
  std::string none = "a file of version 00h has no checksum";
  // When the checksum does not count, a stored 00h reads as none; any other stored byte is shown
  // next to the computed sum.
  return HexByte(stored) + (stored == 0 ? " (none: " + none + ")"
                                        : " (not the sum, " + HexByte(sum) + ": " + none + ")");
}

bool WriteChecksum(Image& image, const FieldInfo& field, const std::string& text,
                   std::string& error) {
  // Only the word "sum" is taken; StoreChecksum then writes the computed value, so no number can
  // be given.
  if (Lower(text) != "sum") return Refuse(field, "sum", error);
  StoreChecksum(image);
  return true;
}

// There is one row for each of the twenty FieldKind values. Reserved fields have a nullptr
// placeholder, so WriteField refuses them, and WriteReserved is reached only through WriteValue.
const KindRow kRows[] = {
    {K::kReserved, nullptr, ReservedText, ReservedJson, WriteReserved},
    {K::kChecksum, "sum", ChecksumText, NumberJson, WriteChecksum},
    {K::kTitle, "TEXT", TitleText, TextJson, WriteTitle},
    {K::kText, "TEXT", TextText, TextJson, WriteText},
    {K::kDrive, "LETTER", DriveText, DriveJson, WriteDrive},
    {K::kKeys, "KEYS", KeysText, KeysJson, WriteKeys},
    {K::kNumber, "N", NumberText, NumberJson, WriteNumber},
    {K::kKilobytes, "K", KilobytesText, NumberJson, WriteNumber},
    {K::kMaximumMemory, "K|none", MaximumMemoryText, NumberJson, WriteMaximumMemory},
    {K::kExpandedMemory, "K|no-limit", ExpandedMemoryText, NumberJson, WriteExpandedMemory},
    {K::kBytes, "N", BytesText, NumberJson, WriteNumber},
    {K::kPolls, "N", PollsText, NumberJson, WriteNumber},
    {K::kVector, "N", VectorText, NumberJson, WriteNumber},
    {K::kYesNo, "yes|no", YesNoText, YesNoJson, WriteYesNo},
    {K::kCloseOnExit, "yes|no|if-program", CloseOnExitText, CloseOnExitJson, WriteCloseAnswer},
    {K::kVersion, "N", VersionText, NumberJson, WriteNumber},
    {K::kScreenMode, "N|default", ScreenModeText, NumberJson, WriteScreenMode},
    {K::kScreenModeOverride, "N|default", ScreenModeOverrideText, NumberJson,
     WriteScreenModeOverride},
    {K::kSerialPorts, "PORTS", SerialText, NumberJson, WriteSerialPorts},
    {K::kFlags, "FLAGS", FlagsFieldText, FlagsJson, WriteFlags},
};

}  // namespace

// This is a linear search of kRows; the throw can only be reached by a FieldKind value outside the
// enumeration.
const KindRow& KindOf(FieldKind kind) {
  for (const KindRow& row : kRows) {
    if (row.kind == kind) return row;
  }
  throw std::logic_error("no row for field kind " + std::to_string(int(kind)));
}

}  // namespace dvpfile
