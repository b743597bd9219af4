// The launch of the selected item's application.
#include "menu/launch.h"

#include "dos/current_directory.h"
#include "dos/dos_file.h"
#include "dos/process.h"
#include "dvapi/register_calls.h"
#include "errors/show_error.h"
#include "menu/dvp_image.h"
#include "menu/launch_rules.h"
#include "menu/parameter_prompt.h"
#include "menufile/menu_model.h"

namespace {

// The message and the item's file name on its second line, in a box of 2 by 59.
void ReportLaunchFailure(ObjectHandle ownWindow, TextView message, const MenuItem& item) {
  ShortString<255> text;
  Assign(text, message);
  Append(text, View(item.Dvp));
  ShowError(ownWindow, View(text), 2, 59, false);
}

// The program never tests this close: a failure is an I/O-error stop.
void CloseDvpFile(uint16_t handle) {
  uint16_t error = CloseFile(handle);
  if (error != 0) IoErrorStop(error);
}

// Opened for reading only: the file is never written, so a read-only file starts as well.
bool ReadDvpFile(ObjectHandle ownWindow, const MenuItem& item, uint8_t* DvpBuffer,
                 uint16_t& countRead) {
  uint16_t handle;
  if (OpenFile(View(item.Dvp), dos_api::kOpenForReading, handle) != 0) {
    ReportLaunchFailure(ownWindow, View(" Unable to open DESQview Program Information File\r\n "),
                        item);
    return false;
  }
  if (ReadFile(handle, DvpBuffer, DvpSize, countRead) != 0) {
    CloseDvpFile(handle);
    ReportLaunchFailure(ownWindow, View(" Unable to read DESQview Program Information File\r\n "),
                        item);
    return false;
  }
  CloseDvpFile(handle);
  return true;
}

// Drive, directory and parameters; false when the user cancelled the parameter prompt.
bool FillOpenFields(uint8_t* DvpBuffer, int16_t selectedItem, ObjectHandle ownWindow) {
  const MenuItem& item = MenuModel.Items[selectedItem];
  ShortString<65> currentDirectory;
  GetCurrentDirectory(currentDirectory);
  FillDrive(DvpBuffer, View(item.Path), View(currentDirectory));
  FillDirectory(DvpBuffer, View(item.Path), View(currentDirectory));
  if (!AsksForParameters(DvpBuffer)) return true;
  if (PromptsForParameters(View(item.Parm)))
    return PromptForParameters(DvpBuffer, selectedItem, ownWindow);
  FillParameters(DvpBuffer, View(item.Parm));
  return true;
}

}  // namespace

void LaunchSelectedItem(int16_t selectedItem, ObjectHandle ownWindow) {
  if (selectedItem < 1 || selectedItem > MenuModel.ItemCount) return;
  const MenuItem& item = MenuModel.Items[selectedItem];
  // Cleared, so that the rules find the same bytes behind a short file on every run.
  uint8_t DvpBuffer[DvpSize] = {};
  uint16_t countRead;
  if (!ReadDvpFile(ownWindow, item, DvpBuffer, countRead)) return;
  if (!FillOpenFields(DvpBuffer, selectedItem, ownWindow)) return;
  if (StartApplication(DvpBuffer, countRead) == NilHandle)
    ReportLaunchFailure(ownWindow, View(" Unable to start DESQview Program Information File\r\n "),
                        item);
}
