// Loading the menu description file with the program's own loader, its fatal end caught.
#include "tools/check/menu_load.h"

#include "dvapi/object_handle.h"
#include "machine/host/interrupt_handler.h"
#include "menufile/load_menu_description.h"
#include "tools/check/load_lines.h"

namespace check {

MenuLoad LoadMenu(const std::string& fileName, const CheckHandler& handler) {
  MenuLoad load;
  SetCommandLineArgument(fileName.c_str());
  StartNotingLines();
  try {
    // No window of its own: the check takes the box's text and shows no box.
    LoadMenuDescription(NilHandle);
    load.loaded = true;
    load.itemLines = ItemLines();
  } catch (const ProgramEnd&) {
    // Every fault of the file shows a box; only a read that fails ends without one.
    load.message = handler.boxText().empty() ? handler.standardError() : handler.boxText();
    load.line = ReaderLine();
  }
  return load;
}

}  // namespace check
