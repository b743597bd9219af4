// A field-mode read's bytes, from the window's fields.
#include "desk/window/read_answer.h"

namespace desk {

std::vector<std::uint8_t> FieldData(const Window& window, const FieldEntry& field,
                                    std::size_t limit) {
  // A limit of 0 gives nothing, not even the Y/N byte.
  if (limit == 0) return {};
  if (IsSelectField(field) && !(window.fields.bits & kSelectReturnsContents)) {
    return {std::uint8_t((field.type & kSelectedBit) ? 'Y' : 'N')};
  }
  std::vector<std::uint8_t> data;
  for (int row = field.firstRow; row <= field.lastRow; ++row) {
    for (int column = field.firstColumn; column <= field.lastColumn; ++column) {
      // The check comes before each push, so a limit can cut a field mid-row: a limit of 3 on a 2
      // by 2 field gives its first row and one cell of the second.
      if (data.size() == limit) return data;
      const Cell* cell = CellAt(window, row, column);
      data.push_back(cell ? cell->character : ' ');
    }
  }
  return data;
}

std::vector<std::uint8_t> FieldReadAnswer(const Window& window, std::size_t limit) {
  std::uint8_t format = window.fields.bits & kReadFormat;
  std::vector<std::uint8_t> answer;
  // Format 00 returns nothing at all.
  if (format == 0) return answer;
  const auto& entries = window.fields.entries;
  for (std::size_t i = 0; i < entries.size() && answer.size() < limit; ++i) {
    // Format 11 keeps only fields whose type byte has the modified bit.
    if (format == 3 && !(entries[i].type & kModifiedBit)) continue;
    // Only the packed format leaves out the field numbers.
    if (format != 1) answer.push_back(std::uint8_t(i + 1));
    // Each field gets only what remains of limit, so the whole answer never passes it.
    std::vector<std::uint8_t> data = FieldData(window, entries[i], limit - answer.size());
    answer.insert(answer.end(), data.begin(), data.end());
  }
  return answer;
}

}  // namespace desk
