// Keyboard messages: 0Ah add flags, 0Bh remove flags, 0Ch attach to a window.
#include "dvapi/keyboard_settings.h"

#include "dvapi/gateway.h"

void AddKeyboardFlags(ObjectHandle keyboard, uint8_t value) {
  DvParams.Slots[0] = value;
  DvSend(dv_api::kMessageAddTo, dv_api::kSelectorHandle, keyboard, 1, DvParams);
}

void RemoveKeyboardFlags(ObjectHandle keyboard, uint16_t value) {
  DvParams.Slots[0] = value;
  DvSend(dv_api::kMessageSubFrom, dv_api::kSelectorHandle, keyboard, 1, DvParams);
}

void AttachKeyboard(ObjectHandle keyboard, ObjectHandle window) {
  DvParams.Slots[0] = window;
  DvSend(dv_api::kMessageOpen, dv_api::kSelectorHandle, keyboard, 1, DvParams);
}
