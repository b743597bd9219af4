// Loading the menu description file with the program's own loader, its fatal end caught.
#ifndef SKIPJACK_TOOLS_CHECK_MENU_LOAD_H
#define SKIPJACK_TOOLS_CHECK_MENU_LOAD_H

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/check/check_handler.h"

namespace check {

struct MenuLoad {
  bool loaded = false;
  // When the load failed: the message as the menu gives it (an error box's text, CR LF between
  // its lines, or the I/O-error report), and the line the reader was at, none when it never read
  // a token (the file could not be opened).
  std::string message;
  std::optional<std::int32_t> line;
  // When it loaded: the line of each item's :ITEM header, item 1 first.
  std::vector<std::int32_t> itemLines;
};

// Loads the file named fileName into the program's MenuModel, as the menu does when given that
// name, with handler installed as the interrupt server.
MenuLoad LoadMenu(const std::string& fileName, const CheckHandler& handler);

}  // namespace check

#endif
