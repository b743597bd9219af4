// The parameter prompt window.
#include "menu/parameter_prompt.h"

#include "dvapi/field_table.h"
#include "dvapi/keyboard_settings.h"
#include "dvapi/objects.h"
#include "dvapi/register_calls.h"
#include "dvapi/window_commands.h"
#include "dvapi/window_output.h"
#include "formats/dv_api.h"
#include "menu/display_attributes.h"
#include "menu/dvp_image.h"

namespace {

const uint8_t PromptRows = 4;
const uint8_t PromptColumns = 65;
const uint8_t InputWidth = 63;

// Creates the prompt window, places it by the menu and writes the prompt and the input field
// from table, which the caller keeps. The nil handle when DESQview made no window.
ObjectHandle OpenPromptWindow(ObjectHandle ownWindow, const PromptText& text, FieldTable& table) {
  StartFieldTable(table, 1, 0x11, 0x00, 0x00);
  AddField(table, 2, 1, 2, InputWidth, 0x80, 0x00, 0x00, 0x00);
  ObjectHandle window = NewWindow(View(MenuModel.Title), PromptRows, PromptColumns);
  // A message to the nil handle goes without a handle, and DESQview would take the message's
  // last value for one and pop the caller's stack beyond the message: nothing is sent to it.
  if (window == NilHandle) return window;
  CommandC5(window, PromptRows, PromptColumns);
  PlaceWindow(window, ownWindow, 0x1E, 0x05, 0x00);
  Command84(window);
  CommandE2(window, normalAttribute);
  ClearWindow(window);
  CommandC0(window, 1, 1);
  WriteText(window, View(text));
  AttributeRun(window, InputWidth, highlightAttribute);
  WriteStream(window, table.bytes);
  CommandF4(window, 1);
  Command89(window, PromptRows, PromptColumns);
  CommandC2(window);
  return window;
}

// Waits for the entry in window's input field and stores it unless the user cancelled.
bool ReadAnswer(uint8_t* DvpBuffer, ObjectHandle window) {
  ObjectHandle keyboard = NewKeyboard();
  if (keyboard == NilHandle) return false;  // as for a nil window: no message goes to it
  AttachKeyboard(keyboard, window);
  AddKeyboardFlags(keyboard, dv_api::kKeyboardFieldMode | dv_api::kKeyboardCursor);
  uint32_t answer;
  uint16_t length;
  ReadObject(keyboard, answer, length);
  if (IsCancelStatus(GetStatus(keyboard))) return false;
  StoreAnswer(DvpBuffer, answer, length);
  return true;
}

}  // namespace

void BuildPromptText(PromptText& text, const MenuItem& item) {
  text.length = 0;
  if (item.ParmPrompt.length == 0) {
    Append(text, View("Enter parameters for "));
    Append(text, View(item.Desc));
  } else {
    Append(text, View(item.ParmPrompt));
  }
  Append(text, View("\r\n "));
}

bool IsCancelStatus(uint8_t status) {
  return status == dv_api::kStatusRightButton || status == dv_api::kStatusEsc ||
         status == dv_api::kStatusBreak;
}

void StoreAnswer(uint8_t* DvpBuffer, uint32_t answer, uint16_t length) {
  uint16_t count = length < InputWidth ? length : InputWidth;
  FetchReadData(answer, DvpBuffer + DvpParametersOffset, count);
  DvpBuffer[DvpParametersOffset + count] = 0;
}

bool PromptForParameters(uint8_t* DvpBuffer, int16_t selectedItem, ObjectHandle ownWindow) {
  PromptText text;
  BuildPromptText(text, MenuModel.Items[selectedItem]);
  // DESQview works on the input field's table in place, in these bytes, until the read is over:
  // it lives here, through the read and the window's end.
  FieldTable table;
  ObjectHandle window = OpenPromptWindow(ownWindow, text, table);
  // Without a window or a keyboard there is no prompt: as cancelled, nothing starts.
  if (window == NilHandle) return false;
  bool answered = ReadAnswer(DvpBuffer, window);
  FreeObject(window);
  return answered;
}
