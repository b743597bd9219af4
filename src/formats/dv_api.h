// DESQview's numbers: the interrupts, register calls, object messages and window stream opcodes
// that the program issues and the desk serves. Shared by the program, the desk, the tools and
// the tests, so freestanding: <stdint.h> only.
#ifndef SKIPJACK_FORMATS_DV_API_H
#define SKIPJACK_FORMATS_DV_API_H

#include <stdint.h>

namespace dv_api {

// The presence check: interrupt 21h, AX = 2B01h with 'DE' in CX and 'SQ' in DX. DESQview
// answers with its version in BX; DOS leaves BX alone.
constexpr uint8_t kPresenceInterrupt = 0x21;
constexpr uint16_t kPresenceCall = 0x2B01;
constexpr uint16_t kPresenceCx = 0x4445;
constexpr uint16_t kPresenceDx = 0x5351;

// Register calls and object messages both go through interrupt 15h.
constexpr uint8_t kInterrupt = 0x15;

// Register calls: the function in AX.
constexpr uint16_t kCallApiLevel = 0x110B;          // BX: the level the program needs
constexpr uint16_t kCallApiLevelDe = 0xDE0B;        // the same call under its DEh number
constexpr uint16_t kCallIsObject = 0x1016;          // ES:DI a handle; BX FFFFh when it is one
constexpr uint16_t kCallErrorBox = 0x101F;          // ES:DI the text, BX length and options
constexpr uint16_t kCallPlaceWindow = 0x1023;       // ES the window, BX where, DL how, CX offsets
constexpr uint16_t kCallStartApplication = 0x102C;  // ES:DI the image, BX its size

// BX of the object check for a handle that names an object; any other BX says it does not.
constexpr uint16_t kIsAnObject = 0xFFFF;

// BX of the error box: the text's length, the mouse button that may remove the box (bits 13
// and 14: 00 either, 01 left, 10 right, 11 either), the bell.
constexpr uint16_t kErrorBoxLength = 0x1FFF;
constexpr int kErrorBoxButtonShift = 13;
constexpr uint16_t kErrorBoxLeftButton = 0x2000;
constexpr uint16_t kErrorBoxRightButton = 0x4000;
constexpr uint16_t kErrorBoxBell = 0x8000;

// What BX answers when the error box is gone: the key or the button that removed it.
constexpr uint16_t kErrorBoxByLeft = 1;
constexpr uint16_t kErrorBoxByRight = 2;
constexpr uint16_t kErrorBoxByEsc = 27;

// Interrupt 10h, AH = FEh (the video buffer to write) and FFh (the shadow buffer changed).
constexpr uint8_t kVideoInterrupt = 0x10;
constexpr uint8_t kVideoBuffer = 0xFE;
constexpr uint8_t kVideoUpdate = 0xFF;

// Object messages: AH = 12h, BH the message, BL the selector.
constexpr uint8_t kMessageCall = 0x12;

constexpr uint8_t kMessageHandle = 0x00;
constexpr uint8_t kMessageNew = 0x01;
constexpr uint8_t kMessageFree = 0x02;
constexpr uint8_t kMessageRead = 0x04;
constexpr uint8_t kMessageWrite = 0x05;
constexpr uint8_t kMessageAddTo = 0x0A;  // a window: write with attributes; else set flags
constexpr uint8_t kMessageSubFrom = 0x0B;
constexpr uint8_t kMessageOpen = 0x0C;  // a keyboard: attach it to a window
constexpr uint8_t kMessageErase = 0x0E;
constexpr uint8_t kMessageStatus = 0x0F;
constexpr uint8_t kMessageRedraw = 0x13;

// Selector 0 names the object whose handle is on top of the stack; the others name an object
// by its kind: the task's own window or keyboard, or (with NEW) a window or a keyboard.
constexpr uint8_t kSelectorHandle = 0x00;
constexpr uint8_t kSelectorOwnWindow = 0x01;
constexpr uint8_t kSelectorOwnKeyboard = 0x05;
constexpr uint8_t kSelectorWindow = 0x08;
constexpr uint8_t kSelectorKeyboard = 0x0A;

// Keyboard flags, set with ADDTO and cleared with SUBFROM.
constexpr uint16_t kKeyboardFieldMode = 0x0001;  // clear: keystroke mode
constexpr uint16_t kKeyboardCursor = 0x0002;     // the hardware cursor shows
constexpr uint16_t kKeyboardInsert = 0x0004;     // insert mode in field mode

// What STATUS gives after a field-mode read: why input ended.
constexpr uint8_t kStatusEnter = 0x00;
constexpr uint8_t kStatusLeftOrChoice = 0x01;  // the left button, or a choice by keys
constexpr uint8_t kStatusRightButton = 0x02;
constexpr uint8_t kStatusEsc = 0x1B;
constexpr uint8_t kStatusBreak = 0x46;  // Ctrl-Break

// BX of a message: the message in BH, the selector in BL.
constexpr uint16_t MessageBx(uint8_t message, uint8_t selector) {
  return static_cast<uint16_t>(message << 8 | selector);
}

// A window stream: 1Bh, its kind, a length word (low byte first) counting the command bytes that
// follow, then the command bytes.
constexpr uint8_t kStreamIntroducer = 0x1B;
constexpr uint16_t kStreamHeaderSize = 4;

// Stream kinds: window commands, queries (answered in the stream's own bytes), the manager's
// commands. A byte below 20h after 1Bh starts a stream.
constexpr uint8_t kKindWindow = 0x00;
constexpr uint8_t kKindQuery = 0x01;
constexpr uint8_t kKindManager = 0x10;
constexpr uint8_t kKindLimit = 0x20;

// Window commands (kinds 00h and 01h).
constexpr uint8_t kBlanks = 0x90;      // 90h to 97h: the count's high bits, its low byte, attribute
constexpr uint8_t kCharacters = 0x98;  // 98h to 9Fh: the count, then the characters
constexpr uint8_t kRunLast = 0x9F;
constexpr uint8_t kCursor = 0xC0;       // row, column
constexpr uint8_t kPosition = 0xC2;     // row, column on the screen; a query answers them
constexpr uint8_t kVisibleSize = 0xC3;  // rows, columns shown
constexpr uint8_t kOrigin = 0xC4;       // the virtual screen's cell at the top-left
constexpr uint8_t kVirtualSize = 0xC5;  // rows, columns of the virtual screen
constexpr uint8_t kFrameOn = 0xD6;
constexpr uint8_t kFrameOff = 0xD7;
constexpr uint8_t kLogicalAttributes = 0xDA;
constexpr uint8_t kPhysicalAttributes = 0xDB;
constexpr uint8_t kAttribute = 0xE2;  // the current output colour
constexpr uint8_t kMenuStyle = 0xE5;  // style byte; kTwoLetterStyle makes entries of 8 bytes
constexpr uint8_t kTitle = 0xEF;      // length, characters
constexpr uint8_t kCurrentField = 0xF4;
constexpr uint8_t kClearModified = 0xFD;
constexpr uint8_t kClearSelected = 0xFE;  // the selected and the modified bits
constexpr uint8_t kFields = 0xFF;         // the field table's header, then its entries

constexpr uint8_t kTwoLetterStyle = 0x18;

// Manager commands (kind 10h).
constexpr uint8_t kForbidFirst = 0x20;  // 20h to 33h forbid the user's actions 00h to 13h
constexpr uint8_t kForbidLast = 0x33;
constexpr uint8_t kActionChangeWidth = 0x02;  // the user's actions that can be forbidden
constexpr uint8_t kActionChangeHeight = 0x03;
constexpr uint8_t kAttach = 0x84;  // moves with its task's window
constexpr uint8_t kDetach = 0x85;
constexpr uint8_t kMaximumSize = 0x89;  // rows, columns
constexpr uint8_t kStandardFields = 0xBC;
constexpr uint8_t kAlternateFields = 0xBD;
constexpr uint8_t kTopmost = 0xC2;

}  // namespace dv_api

#endif
