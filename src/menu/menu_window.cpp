// Building the menu in the program's own window.
#include "menu/menu_window.h"

#include "dvapi/keyboard_settings.h"
#include "dvapi/window_commands.h"
#include "dvapi/window_output.h"
#include "formats/dv_api.h"
#include "menu/display_attributes.h"
#include "menu/menu_field_table.h"
#include "menu/menu_image.h"

namespace {

// DESQview does not copy a field table: it reads and updates it in place, in the stream the
// program wrote, through every later keyboard read. So the menu's table lives for the run.
FieldTable menuFieldTable;

// The query answers the window's position as C2h set it, its content's top-left cell: one less
// puts the unframed menu on the cell where DESQview drew the frame's corner. A query answering 0
// stays at 0 rather than wrapping to FFh.
uint8_t OneBefore(uint16_t position) {
  return static_cast<uint8_t>(position > 0 ? position - 1 : 0);
}

// Against the right edge of an 80-column screen in the top row, or where DESQview placed it.
void PlaceMenuWindow(ObjectHandle ownWindow, uint8_t rows, uint8_t columns) {
  uint8_t row = 0;
  uint8_t column = static_cast<uint8_t>(80 - columns);
  if (MenuModel.WinPosDvp) {
    uint16_t queriedRow;
    uint16_t queriedColumn;
    QueryWindowPosition(ownWindow, queriedRow, queriedColumn);
    row = OneBefore(queriedRow);
    column = OneBefore(queriedColumn);
  }
  CommandD6D7(ownWindow, false);
  CommandC3(ownWindow, rows, columns);
  CommandC5(ownWindow, rows, columns);
  SetWindowPosition(ownWindow, row, column);
  CommandC4(ownWindow, 0, 0);
  Command2x(ownWindow, dv_api::kActionChangeWidth);
  Command2x(ownWindow, dv_api::kActionChangeHeight);
}

// Each line is built as it is written: DESQview reads it during the call.
void WriteMenuLines(ObjectHandle ownWindow, const MenuImage& image) {
  MenuLine text;
  for (uint8_t line = 1; line <= image.rows; ++line) {
    BuildTextLine(text, image, MenuModel, line);
    const MenuLine& attributes = line == 2 ? image.titleAttributes : image.normalAttributes;
    WriteWithAttributes(ownWindow, text.chars, text.length, attributes.chars, attributes.length);
  }
}

}  // namespace

void BuildMenuWindow(ObjectHandle& ownWindow, ObjectHandle ownKeyboard) {
  MenuImage image;
  SizeMenuImage(image, MenuModel);
  PlaceMenuWindow(ownWindow, image.rows, image.columns);
  ChooseDisplayAttributes(MenuModel);
  if (!MenuModel.ColorsGiven) CommandDADB(ownWindow, true);
  BuildAttributeImage(image, MenuModel.Title.length, normalAttribute, highlightAttribute);
  BuildMenuFieldTable(menuFieldTable, MenuModel, image.columns, normalAttribute,
                      highlightAttribute);
  WriteMenuLines(ownWindow, image);
  WriteStream(ownWindow, menuFieldTable.bytes);
  CommandBDBC(ownWindow, true);
  AddKeyboardFlags(ownKeyboard, dv_api::kKeyboardFieldMode);
  RemoveKeyboardFlags(ownKeyboard, dv_api::kKeyboardCursor);
  RedrawWindow(ownWindow);
}
