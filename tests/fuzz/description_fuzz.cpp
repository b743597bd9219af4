// Fuzz target: the whole load of a description file from arbitrary bytes, through the desk's DOS
// services, and the menu window built from what loaded.
#include <cstddef>
#include <cstdint>
#include <string>

#include "driver/program_state.h"
#include "dvapi/objects.h"
#include "fuzz_desk.h"
#include "machine/host/interrupt_handler.h"
#include "menu/menu_window.h"
#include "menufile/load_menu_description.h"
#include "menufile/menu_model.h"

namespace {

const char kFileName[] = "MENU.MDF";

void Check(bool holds, const char* what) {
  if (!holds) fuzz::Fail(std::string("after a load without a fault: ") + what);
}

// What every load that ends without an error box leaves in the model.
void CheckModel() {
  const MenuModelRecord& m = MenuModel;
  Check(m.ItemCount >= 0 && m.ItemCount <= MaxItems, "the item count is out of range");
  Check(m.ForColor <= 15 || m.ForColor == NoColor, "the foreground is no colour");
  Check(m.BkgColor <= 7 || m.BkgColor == NoColor, "the background is no colour");
  Check(m.ColorsGiven == (m.ForColor != NoColor && m.BkgColor != NoColor), "half a colour pair");
  int widest = m.Title.length;
  for (int n = 1; n <= m.ItemCount; ++n) {
    const MenuItem& item = m.Items[n];
    Check(item.Id[0] != ' ' || item.Id[1] != ' ', "an item without its ID");
    Check(item.Desc.length > 0 && item.Dvp.length > 0, "an item without DESC or DVP");
    if (item.Desc.length > widest) widest = item.Desc.length;
  }
  Check(m.WidestText == widest, "the widest text is not the widest");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::WriteFile(fuzz::DrivePath(kFileName), data, size);
  fuzz::ResetProgram();
  fuzz::FuzzDesk desk;
  SetCommandLineArgument(kFileName);
  try {
    programState.ownWindowHandle = OwnWindow();
    programState.ownKeyboardHandle = OwnKeyboard();
    LoadMenuDescription(programState.ownWindowHandle);
    CheckModel();
    BuildMenuWindow(programState.ownWindowHandle, programState.ownKeyboardHandle);
  } catch (const ProgramEnd& end) {
    // A fault of the file ends the program after its error box, with exit code 0; reading a
    // file that is there never stops it with an I/O error.
    if (end.code != 0) fuzz::Fail("the load stopped with exit code " + std::to_string(end.code));
  }
  return 0;
}
