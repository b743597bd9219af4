// Single-command window streams through the shared stream buffer.
#include "dvapi/window_commands.h"

#include "dvapi/stream_buffer.h"
#include "dvapi/window_output.h"
#include "formats/dv_api.h"
#include "util/text.h"

namespace {

// Sets the header's kind and length and writes the stream. handle is a copy, so a handle that
// DESQview hands back never reaches the caller.
void Send(ObjectHandle handle, uint8_t kind, uint16_t length) {
  // Byte 0 is written only by InitStreamBuffer. Every command rewrites bytes 1 to 3, so the buffer
  // always carries the latest command's header.
  StreamBuffer[1] = kind;
  // The length goes low byte first. The title "Menu" gives 2 + 4 = 6, so the bytes are 06h, 00h.
  StreamBuffer[2] = static_cast<uint8_t>(length);
  StreamBuffer[3] = static_cast<uint8_t>(length >> 8);
  WriteStream(handle, StreamBuffer);
}

// Each helper fills command bytes from index 4, only as many as its length covers. Bytes beyond
// them keep earlier commands' values but fall outside the stream.
void SendOne(ObjectHandle handle, uint8_t kind, uint8_t command) {
  StreamBuffer[4] = command;
  Send(handle, kind, 1);
}

void SendTwo(ObjectHandle handle, uint8_t command, uint8_t value) {
  StreamBuffer[4] = command;
  StreamBuffer[5] = value;
  Send(handle, dv_api::kKindWindow, 2);
}

void SendThree(ObjectHandle handle, uint8_t kind, uint8_t command, uint8_t a, uint8_t b) {
  StreamBuffer[4] = command;
  StreamBuffer[5] = a;
  StreamBuffer[6] = b;
  Send(handle, kind, 3);
}

}  // namespace

void SetWindowTitle(ObjectHandle handle, TextView text) {
  // The title is capped at 254 characters so that the command byte, the length byte and the text
  // fit in the 256 bytes of room. A 300-character text sends 254, and that count still fits the
  // one-byte length.
  uint16_t length = text.length < StreamCommandRoom - 2 ? text.length : StreamCommandRoom - 2;
  StreamBuffer[4] = dv_api::kTitle;
  StreamBuffer[5] = static_cast<uint8_t>(length);
  CopyBytes(text.chars, StreamBuffer + 6, length);
  Send(handle, dv_api::kKindWindow, static_cast<uint16_t>(2 + length));
}

void SetWindowPosition(ObjectHandle handle, uint8_t row, uint8_t column) {
  SendThree(handle, dv_api::kKindWindow, dv_api::kPosition, row, column);
}

// The two placeholder bytes go out as the previous command left them; DESQview overwrites them.
void QueryWindowPosition(ObjectHandle handle, uint16_t& row, uint16_t& column) {
  StreamBuffer[4] = dv_api::kPosition;
  // The query kind turns the position command into a request. The length of 3 covers the command
  // and the two bytes read back afterwards.
  Send(handle, dv_api::kKindQuery, 3);
  row = StreamBuffer[5];
  column = StreamBuffer[6];
}

void CommandC3(ObjectHandle handle, uint8_t rows, uint8_t columns) {
  SendThree(handle, dv_api::kKindWindow, dv_api::kVisibleSize, rows, columns);
}

// Sends the same row-then-column layout as CommandC3, with the virtual-size command instead.
void CommandC5(ObjectHandle handle, uint8_t rows, uint8_t columns) {
  SendThree(handle, dv_api::kKindWindow, dv_api::kVirtualSize, rows, columns);
}

void CommandC4(ObjectHandle handle, uint8_t row, uint8_t column) {
  SendThree(handle, dv_api::kKindWindow, dv_api::kOrigin, row, column);
}

void CommandC0(ObjectHandle handle, uint8_t row, uint8_t column) {
  SendThree(handle, dv_api::kKindWindow, dv_api::kCursor, row, column);
}

void CommandE2(ObjectHandle handle, uint8_t attribute) {
  SendTwo(handle, dv_api::kAttribute, attribute);
}

void CommandF4(ObjectHandle handle, uint8_t field) {
  SendTwo(handle, dv_api::kCurrentField, field);
}

void CommandFE(ObjectHandle handle) {
  SendOne(handle, dv_api::kKindWindow, dv_api::kClearSelected);
}

// framed picks between two one-byte commands; no value byte follows either of them.
void CommandD6D7(ObjectHandle handle, bool framed) {
  SendOne(handle, dv_api::kKindWindow, framed ? dv_api::kFrameOn : dv_api::kFrameOff);
}

void CommandDADB(ObjectHandle handle, bool logical) {
  SendOne(handle, dv_api::kKindWindow,
          logical ? dv_api::kLogicalAttributes : dv_api::kPhysicalAttributes);
}

// count is split between the command byte and the first value. For 300 the command is kBlanks + 1
// and the value 44, since 300 = 256 + 44.
void AttributeRun(ObjectHandle handle, int16_t count, uint8_t attribute) {
  SendThree(handle, dv_api::kKindWindow, static_cast<uint8_t>(dv_api::kBlanks + count / 256),
            static_cast<uint8_t>(count % 256), attribute);
}

// This and the commands below go out as manager-kind streams. The others in this file use the
// window kind, except the position query.
void Command84(ObjectHandle handle) {
  SendOne(handle, dv_api::kKindManager, dv_api::kAttach);
}

void Command89(ObjectHandle handle, uint8_t rows, uint8_t columns) {
  SendThree(handle, dv_api::kKindManager, dv_api::kMaximumSize, rows, columns);
}

void CommandC2(ObjectHandle handle) {
  SendOne(handle, dv_api::kKindManager, dv_api::kTopmost);
}

void CommandBDBC(ObjectHandle handle, bool alternate) {
  SendOne(handle, dv_api::kKindManager,
          alternate ? dv_api::kAlternateFields : dv_api::kStandardFields);
}

// The command byte is action with the kForbidFirst bits added; bits that action already has stay
// set.
void Command2x(ObjectHandle handle, uint8_t action) {
  SendOne(handle, dv_api::kKindManager, static_cast<uint8_t>(action | dv_api::kForbidFirst));
}
