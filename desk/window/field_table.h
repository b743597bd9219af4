// A window's field table: its header and entries as DESQview lays them out, and the questions the
// desk asks of it.
#ifndef SKIPJACK_DESK_WINDOW_FIELD_TABLE_H
#define SKIPJACK_DESK_WINDOW_FIELD_TABLE_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace desk {

// Header offset 1, the screen behaviour bits.
constexpr std::uint8_t kChoiceByKeys = 0x40;           // menu items can be chosen by their keys
constexpr std::uint8_t kLeftStatusMode = 0x20;         // a left press in the window returns
constexpr std::uint8_t kRightStatusMode = 0x10;        // a right press in the window returns
constexpr std::uint8_t kSelectReturnsContents = 0x08;  // select fields give their cells, not Y/N
constexpr std::uint8_t kClearModifiedOnReturn = 0x04;
constexpr std::uint8_t kReadFormat = 0x03;  // 00 nothing, 01 packed, 10 records, 11 modified

// Entry offset 4, the field type: the class in bits 7-6, and the two bits DESQview keeps.
constexpr std::uint8_t kFieldClass = 0xC0;
constexpr std::uint8_t kEchoClass = 0x40;
constexpr std::uint8_t kFillInClass = 0x80;
constexpr std::uint8_t kSelectClass = 0xC0;
constexpr std::uint8_t kSelectedBit = 0x02;
constexpr std::uint8_t kModifiedBit = 0x01;

constexpr std::size_t kFieldHeaderSize = 6;  // the bytes after the FFh command byte

// One entry, by its offsets: 7 bytes, 8 with the two-letter style.
struct FieldEntry {
  std::uint8_t firstRow = 0, firstColumn = 0, lastRow = 0, lastColumn = 0;  // 0 to 3
  std::uint8_t type = 0;                                                    // 4
  std::uint8_t firstKey = 0;   // 5: a select field's first key; a fill-in field's behaviour bits
  std::uint8_t colour = 0;     // 6: a select field's normal colour
  std::uint8_t secondKey = 0;  // 7: only with the two-letter style
};

struct FieldTable {
  std::uint8_t bits = 0;            // header offset 1
  std::uint8_t currentInput = 0;    // 2: the current fill-in field, numbered from 1; 0 for none
  std::uint8_t currentSelect = 0;   // 3: the select field pointed at, numbered from 1; 0 for none
  std::uint8_t pointedColour = 0;   // 4
  std::uint8_t selectedColour = 0;  // 5
  bool twoLetter = false;           // E5h asked for two-letter entries before FFh
  std::vector<FieldEntry> entries;
  // Where the table lives in the caller's memory (nowhere for a stream interpreted on its own),
  // and its bytes there as the desk last left them.
  std::optional<std::uint32_t> address;
  std::vector<std::uint8_t> lastLeft;
};

// The bytes of one entry: 7, or 8 with the two-letter style.
std::size_t EntrySize(bool twoLetter);

// The header's six bytes and the entries the header counts, as far as bytes holds them.
FieldTable DecodeFieldTable(const std::vector<std::uint8_t>& bytes, bool twoLetter);

// bytes (a table as it lies in memory) with what the desk keeps written over it: header bytes 2
// and 3 and each entry's type byte.
void WriteDeskBytes(const FieldTable& table, std::vector<std::uint8_t>& bytes);

bool IsEchoField(const FieldEntry& entry);
bool IsFillInField(const FieldEntry& entry);
bool IsSelectField(const FieldEntry& entry);

// The index of the first entry for which test holds, or -1.
int FirstField(const FieldTable& table, bool (*test)(const FieldEntry&));

// The entry numbered number (from 1) when it passes test, else nullptr.
FieldEntry* NumberedField(FieldTable& table, int number, bool (*test)(const FieldEntry&));
const FieldEntry* NumberedField(const FieldTable& table, int number,
                                bool (*test)(const FieldEntry&));

// True when the buffer cell (row, column) lies inside the entry's rectangle.
bool FieldCovers(const FieldEntry& entry, int row, int column);

// The number of cells of the entry, row by row (0 for an inverted rectangle).
int FieldWidth(const FieldEntry& entry);

}  // namespace desk

#endif
