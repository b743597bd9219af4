// What a field-mode read returns: the window's fields in the format its table's header asks for.
#ifndef SKIPJACK_DESK_WINDOW_READ_ANSWER_H
#define SKIPJACK_DESK_WINDOW_READ_ANSWER_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "desk/window/window.h"

namespace desk {

// One field's data: a select field gives 'Y' (59h) when selected, else 'N' (4Eh), or its cells
// when header bit 3 is set; every other field gives its cells. Cells are the characters of the
// field's rectangle in the window's buffer, row by row, trailing blanks included (a blank for a
// cell outside the buffer). At most limit bytes: a table's rectangles may reach far past the
// window, and no answer is kept longer than the area it goes to.
std::vector<std::uint8_t> FieldData(const Window& window, const FieldEntry& field,
                                    std::size_t limit = SIZE_MAX);

// The read's bytes by header bits 1-0: 00 nothing; 01 every field's data back to back, in table
// order; 10 a record for every field, and 11 one for every modified field (type bit 0), each
// record the field's number (from 1) followed by its data. The desk never marks an echo field
// modified.
// The answer stops after limit bytes.
std::vector<std::uint8_t> FieldReadAnswer(const Window& window, std::size_t limit = SIZE_MAX);

}  // namespace desk

#endif
