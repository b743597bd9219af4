// Window output messages: 05h write, 0Ah write with attributes, 0Eh clear, 13h redraw.
#include "dvapi/window_output.h"

#include "dvapi/gateway.h"
#include "machine/machine.h"

// Sends message 05h with two slots, the far address of text in slot 0 and the length in slot 1, to
// the object whose handle is window.
void WriteText(ObjectHandle window, const char* text, int16_t length) {
  DvParams.Slots[0] = FarAddress(text);
  DvParams.Slots[1] = LengthSlot(length);
  DvSend(dv_api::kMessageWrite, dv_api::kSelectorHandle, window, 2, DvParams);
}

// The text is first assigned to a ShortString<255>, and the WRITE goes out from that copy's
// characters and length.
void WriteText(ObjectHandle window, TextView text) {
  ShortString<255> copy;
  Assign(copy, text);
  WriteText(window, copy.chars, copy.length);
}

// The length word sits in bytes 2 and 3, low byte first, and counts only the command bytes, so the
// header's 4 bytes are added. For example, bytes 1Bh 00h 03h 00h then three command bytes make a
// WRITE of 7 bytes.
void WriteStream(ObjectHandle& window, const uint8_t* stream) {
  uint16_t length = static_cast<uint16_t>(stream[2] | (stream[3] << 8));
  DvParams.Slots[0] = FarAddress(stream);
  DvParams.Slots[1] = LengthSlot(static_cast<int16_t>(length + dv_api::kStreamHeaderSize));
  DvSend(dv_api::kMessageWrite, dv_api::kSelectorHandle, window, 2, DvParams);
  // A nonzero count means DESQview answered with values, and the first of them is taken as the new
  // handle.
  if (DvParams.Count > 0) window = DvParams.Slots[0];
}

// The four slots hold the text's address and length, then the attributes' address and length, sent
// as ADDTO (0Ah), which a window takes as a write with attributes.
void WriteWithAttributes(ObjectHandle window, const char* text, int16_t textLength,
                         const char* attributes, int16_t attributesLength) {
  DvParams.Slots[0] = FarAddress(text);
  DvParams.Slots[1] = LengthSlot(textLength);
  DvParams.Slots[2] = FarAddress(attributes);
  DvParams.Slots[3] = LengthSlot(attributesLength);
  DvSend(dv_api::kMessageAddTo, dv_api::kSelectorHandle, window, 4, DvParams);
}

void WriteWithAttributes(ObjectHandle window, TextView text, TextView attributes) {
  ShortString<255> textCopy;
  ShortString<255> attributesCopy;
  Assign(textCopy, text);
  Assign(attributesCopy, attributes);
  WriteWithAttributes(window, textCopy.chars, textCopy.length, attributesCopy.chars,
                      attributesCopy.length);
}

// No slots are passed, only the window's handle.
void ClearWindow(ObjectHandle window) {
  DvSend(dv_api::kMessageErase, dv_api::kSelectorHandle, window, 0, DvParams);
}

void RedrawWindow(ObjectHandle window) {
  DvSend(dv_api::kMessageRedraw, dv_api::kSelectorHandle, window, 0, DvParams);
}
