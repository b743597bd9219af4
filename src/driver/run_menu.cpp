// The menu's run.
#include "driver/run_menu.h"

#include "dos/console.h"
#include "driver/program_state.h"
#include "dvapi/objects.h"
#include "dvapi/window_commands.h"
#include "formats/version.h"
#include "menu/launch.h"
#include "menu/menu_window.h"
#include "menu/selection.h"
#include "menufile/load_menu_description.h"
#include "menufile/menu_model.h"

namespace {

// Selections until one leaves the menu; with AUTOEND the first one ends it whatever its outcome.
void SelectionLoop() {
  do {
    programState.selectedItem =
        WaitForSelection(programState.ownKeyboardHandle, programState.ownWindowHandle);
    if (programState.selectedItem > 0)
      LaunchSelectedItem(programState.selectedItem, programState.ownWindowHandle);
  } while (programState.selectedItem != 0 && !MenuModel.AutoEnd);
}

}  // namespace

void RunMenu() {
  WriteLine(View(SKIPJACK_BANNER));
  // Fetched before loading: the loader's error boxes already name the own window.
  programState.ownWindowHandle = OwnWindow();
  programState.ownKeyboardHandle = OwnKeyboard();
  LoadMenuDescription(programState.ownWindowHandle);
  SetWindowTitle(programState.ownWindowHandle, View(MenuModel.Title));
  BuildMenuWindow(programState.ownWindowHandle, programState.ownKeyboardHandle);
  SelectionLoop();
}
