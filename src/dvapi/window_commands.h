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

void CommandC3(ObjectHandle handle, uint8_t a, uint8_t b);
void CommandC5(ObjectHandle handle, uint8_t a, uint8_t b);
void CommandC4(ObjectHandle handle, uint8_t a, uint8_t b);
void CommandC0(ObjectHandle handle, uint8_t a, uint8_t b);
void CommandE2(ObjectHandle handle, uint8_t value);
void CommandF4(ObjectHandle handle, uint8_t value);
void CommandFE(ObjectHandle handle);

// D6h when flag is true, D7h otherwise.
void CommandD6D7(ObjectHandle handle, bool flag);

// DAh when flag is true, DBh otherwise.
void CommandDADB(ObjectHandle handle, bool flag);

// 90h plus count div 256, then count mod 256, then the attribute: a run of count attributes.
void AttributeRun(ObjectHandle handle, int16_t count, uint8_t attribute);

// Stream kind 10h commands.
void Command84(ObjectHandle handle);
void Command89(ObjectHandle handle, uint8_t a, uint8_t b);
void CommandC2(ObjectHandle handle);

// BDh when flag is true, BCh otherwise (kind 10h).
void CommandBDBC(ObjectHandle handle, bool flag);

// The command n OR 20h (kind 10h).
void Command2x(ObjectHandle handle, uint8_t n);

#endif
