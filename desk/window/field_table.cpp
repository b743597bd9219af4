// Field table layout, and the questions the desk asks of a table.
#include "desk/window/field_table.h"

namespace desk {

namespace {

// Header offsets 2 and 3, and the type byte's offset in an entry.
constexpr std::size_t kCurrentInputAt = 2, kCurrentSelectAt = 3, kTypeAt = 4;

FieldEntry DecodeEntry(const std::uint8_t* e, bool twoLetter) {
  // The two-letter style's eighth byte becomes secondKey; without it secondKey is 0 and e[7] is
  // never read.
  return {e[0], e[1], e[2], e[3], e[4], e[5], e[6], std::uint8_t(twoLetter ? e[7] : 0)};
}

}  // namespace

std::size_t EntrySize(bool twoLetter) {
  return twoLetter ? 8 : 7;
}

FieldTable DecodeFieldTable(const std::vector<std::uint8_t>& bytes, bool twoLetter) {
  FieldTable table;
  table.twoLetter = twoLetter;
  // A header shorter than six bytes yields an empty table that keeps only twoLetter.
  if (bytes.size() < kFieldHeaderSize) return table;
  table.bits = bytes[1];
  table.currentInput = bytes[kCurrentInputAt];
  table.currentSelect = bytes[kCurrentSelectAt];
  table.pointedColour = bytes[4];
  table.selectedColour = bytes[5];
  std::size_t size = EntrySize(twoLetter);
  // Entries start right after the header. bytes[0] bounds the count, but decoding stops at the
  // first entry not wholly inside bytes: with 3 counted, 7-byte entries and 20 bytes, entries sit
  // at 6 and 13 (ending at 20), and a third would need 27, so 2 are decoded.
  for (std::size_t i = 0, at = kFieldHeaderSize; i < bytes[0] && at + size <= bytes.size();
       ++i, at += size) {
    table.entries.push_back(DecodeEntry(&bytes[at], twoLetter));
  }
  return table;
}

void WriteDeskBytes(const FieldTable& table, std::vector<std::uint8_t>& bytes) {
  // Only header bytes 2 and 3 and each entry's type byte are written, so everything else in bytes
  // stays as the caller's memory had it. The entry size comes from table.twoLetter, so it must
  // match the layout of bytes.
  if (bytes.size() < kFieldHeaderSize) return;
  bytes[kCurrentInputAt] = table.currentInput;
  bytes[kCurrentSelectAt] = table.currentSelect;
  std::size_t size = EntrySize(table.twoLetter);
  for (std::size_t i = 0; i < table.entries.size(); ++i) {
    std::size_t at = kFieldHeaderSize + i * size + kTypeAt;
    // An entry whose type byte falls past the end of bytes is skipped.
    if (at < bytes.size()) bytes[at] = table.entries[i].type;
  }
}

bool IsEchoField(const FieldEntry& entry) {
  // The select class sets both class bits, so a type byte belongs to at most one of the three
  // classes; class 00 is none of them.
  return (entry.type & kFieldClass) == kEchoClass;
}

bool IsFillInField(const FieldEntry& entry) {
  return (entry.type & kFieldClass) == kFillInClass;
}

bool IsSelectField(const FieldEntry& entry) {
  return (entry.type & kFieldClass) == kSelectClass;
}

int FirstField(const FieldTable& table, bool (*test)(const FieldEntry&)) {
  // Table order: the lowest index that passes wins.
  for (std::size_t i = 0; i < table.entries.size(); ++i) {
    if (test(table.entries[i])) return int(i);
  }
  return -1;
}

FieldEntry* NumberedField(FieldTable& table, int number, bool (*test)(const FieldEntry&)) {
  // Numbers run from 1, so 0 (the header's "none") and any number past the last entry give
  // nullptr.
  if (number < 1 || number > int(table.entries.size())) return nullptr;
  FieldEntry& entry = table.entries[std::size_t(number - 1)];
  return test(entry) ? &entry : nullptr;
}

const FieldEntry* NumberedField(const FieldTable& table, int number,
                                bool (*test)(const FieldEntry&)) {
  // The const overload reuses the other one and hands the entry back only as const.
  return NumberedField(const_cast<FieldTable&>(table), number, test);
}

bool FieldCovers(const FieldEntry& entry, int row, int column) {
  return row >= entry.firstRow && row <= entry.lastRow && column >= entry.firstColumn &&
         column <= entry.lastColumn;
}

int FieldWidth(const FieldEntry& entry) {
  if (entry.lastRow < entry.firstRow || entry.lastColumn < entry.firstColumn) return 0;
  // Rows times columns: rows 2 to 3 and columns 10 to 14 give 2 * 5 = 10 cells.
  return (entry.lastRow - entry.firstRow + 1) * (entry.lastColumn - entry.firstColumn + 1);
}

}  // namespace desk
