// The menu selection read.
#include "menu/selection.h"

#include "dvapi/objects.h"
#include "dvapi/window_commands.h"
#include "menufile/menu_model.h"

int16_t ItemOfField(uint8_t field, int16_t itemCount) {
  int16_t item = static_cast<int16_t>(field - 1);
  // Only the menu's own fields are expected; anything beyond them must never reach the launch.
  if (item > itemCount) return -1;
  return item;
}

int16_t WaitForSelection(ObjectHandle ownKeyboard, ObjectHandle ownWindow) {
  uint32_t address;
  uint16_t length;
  ReadObject(ownKeyboard, address, length);
  if (length == 0) return 0;
  uint8_t field;
  FetchReadData(address, &field, 1);
  int16_t item = ItemOfField(field, MenuModel.ItemCount);
  CommandFE(ownWindow);
  return item;
}
