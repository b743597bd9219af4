// Single-command window streams: each fills the shared stream buffer and writes it at once to
// the window whose handle it is given (a copy: the caller's variable is never replaced).
#ifndef SKIPJACK_DVAPI_WINDOW_COMMANDS_H
#define SKIPJACK_DVAPI_WINDOW_COMMANDS_H

#include <stdint.h>

#include "dvapi/object_handle.h"
#include "util/short_string.h"

// EFh: the window's title (at most 254 characters, the room left beside the command bytes).
void SetWindowTitle(ObjectHandle handle, TextView text);

// C2h: places the window at row and column of the screen.
void SetWindowPosition(ObjectHandle handle, uint8_t row, uint8_t column);

// C2h as a query: the window's row and column as DESQview answers them (0 to 255).
void QueryWindowPosition(ObjectHandle handle, uint16_t& row, uint16_t& column);

// C3h: shows rows by columns of the window's virtual screen.
void CommandC3(ObjectHandle handle, uint8_t rows, uint8_t columns);

// C5h: makes the window's virtual screen rows by columns.
void CommandC5(ObjectHandle handle, uint8_t rows, uint8_t columns);

// C4h: puts the virtual screen's cell at row and column in the window's top-left corner.
void CommandC4(ObjectHandle handle, uint8_t row, uint8_t column);

// C0h: moves the window's cursor to row and column.
void CommandC0(ObjectHandle handle, uint8_t row, uint8_t column);

// E2h: the attribute of what the window shows next.
void CommandE2(ObjectHandle handle, uint8_t attribute);

// F4h: makes field the window's current field (counted from 1).
void CommandF4(ObjectHandle handle, uint8_t field);

// FEh: clears the selected and the modified bits of every field.
void CommandFE(ObjectHandle handle);

// D6h (a frame) when framed is true, D7h (none) otherwise.
void CommandD6D7(ObjectHandle handle, bool framed);

// DAh (logical attributes, the user's colours) when logical is true, DBh (physical) otherwise.
void CommandDADB(ObjectHandle handle, bool logical);

// 90h plus count div 256, then count mod 256, then the attribute: a run of count attributes.
void AttributeRun(ObjectHandle handle, int16_t count, uint8_t attribute);

// Kind 10h, 84h: the window moves with its task's window.
void Command84(ObjectHandle handle);

// Kind 10h, 89h: the user may make the window at most rows by columns.
void Command89(ObjectHandle handle, uint8_t rows, uint8_t columns);

// Kind 10h, C2h: the window stays on top of the others.
void CommandC2(ObjectHandle handle);

// Kind 10h: BDh (alternate field processing) when alternate is true, BCh (standard) otherwise.
void CommandBDBC(ObjectHandle handle, bool alternate);

// Kind 10h, action OR 20h: forbids the user the action with that number (00h to 13h).
void Command2x(ObjectHandle handle, uint8_t action);

#endif
