// Fuzz target: the whole load of a description file from arbitrary bytes, through the desk's DOS
// services, and the menu window built from what loaded; the input may open with a list of the
// desk's calls to fail (fault_choice.h).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "driver/program_state.h"
#include "dvapi/objects.h"
#include "fault_choice.h"
#include "fuzz_desk.h"
#include "machine/host/interrupt_handler.h"
#include "menu/menu_window.h"
#include "menufile/load_menu_description.h"
#include "menufile/menu_model.h"

namespace {

const char kFileName[] = "MENU.MDF";

void Check(bool holds, const char* what) {
  if (!holds) fuzz::Fail(std::string("after a load that went on: ") + what);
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
  std::vector<desk::Fault> faults = fuzz::TakeFaults(data, size);
  const std::string path = fuzz::DrivePath(kFileName);
  fuzz::WriteFile(path, data, size);
  fuzz::ResetProgram();
  fuzz::FuzzDesk desk("", faults);
  SetCommandLineArgument(kFileName);
  try {
    programState.ownWindowHandle = OwnWindow();
    programState.ownKeyboardHandle = OwnKeyboard();
    LoadMenuDescription(programState.ownWindowHandle);
    CheckModel();
    BuildMenuWindow(programState.ownWindowHandle, programState.ownKeyboardHandle);
  } catch (const ProgramEnd& end) {
    // A fault of the file ends the program after its error box, with exit code 0; only a failed
    // read or close of the file stops it, with that call's DOS error code.
    if (end.code != 0 && !fuzz::IsInjectedCode(faults, end.code))
      fuzz::Fail("the load stopped with exit code " + std::to_string(end.code));
  }
  if (fuzz::ReadFile(path) != std::string(reinterpret_cast<const char*>(data), size))
    fuzz::Fail("the load changed the description file");
  return 0;
}
