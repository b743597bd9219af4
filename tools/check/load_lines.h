// The lines that the program's loader knows only while it reads: the line its reader is at, which
// a fault names, and the line of each :ITEM header, which the menu model does not keep. Hooks
// that the linker puts around two functions of the loader for skipjack-check alone note them
// (load_lines.cpp): the program's code and model stay as they are.
#ifndef SKIPJACK_TOOLS_CHECK_LOAD_LINES_H
#define SKIPJACK_TOOLS_CHECK_LOAD_LINES_H

#include <cstdint>
#include <optional>
#include <vector>

namespace check {

// Forgets what was noted; called before a load.
void StartNotingLines();

// The line the reader was at: the line of the last token it gave, or the line it was reading
// when a read failed. None before the load's first token.
std::optional<std::int32_t> ReaderLine();

// The line of each item's :ITEM header, item 1 first.
const std::vector<std::int32_t>& ItemLines();

}  // namespace check

#endif
