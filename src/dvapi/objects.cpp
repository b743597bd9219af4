// DESQview object messages: handles, creation, freeing, reading and status.
#include "dvapi/objects.h"

#include "dvapi/gateway.h"
#include "machine/machine.h"

// These read their result slots as they stand: a message that leaves no result gives back what
// the slot held before.
ObjectHandle OwnWindow() {
  DvSend(dv_api::kMessageHandle, dv_api::kSelectorOwnWindow, NilHandle, 0, DvParams);
  return DvParams.Slots[0];
}

ObjectHandle OwnKeyboard() {
  DvSend(dv_api::kMessageHandle, dv_api::kSelectorOwnKeyboard, NilHandle, 0, DvParams);
  return DvParams.Slots[0];
}

ObjectHandle NewWindow(const char* title, int16_t titleLength, uint8_t rows, uint8_t columns) {
  DvParams.Slots[0] = FarAddress(title);
  DvParams.Slots[1] = LengthSlot(titleLength);
  DvParams.Slots[2] = rows;
  DvParams.Slots[3] = columns;
  for (int slot = 4; slot < 8; ++slot) DvParams.Slots[slot] = 0;
  DvSend(dv_api::kMessageNew, dv_api::kSelectorWindow, NilHandle, 8, DvParams);
  return DvParams.Slots[0];
}

ObjectHandle NewWindow(TextView title, uint8_t rows, uint8_t columns) {
  ShortString<255> copy;
  Assign(copy, title);
  return NewWindow(copy.chars, copy.length, rows, columns);
}

ObjectHandle NewKeyboard() {
  DvSend(dv_api::kMessageNew, dv_api::kSelectorKeyboard, NilHandle, 0, DvParams);
  return DvParams.Slots[0];
}

void FreeObject(ObjectHandle object) {
  DvSend(dv_api::kMessageFree, dv_api::kSelectorHandle, object, 0, DvParams);
}

void ReadObject(ObjectHandle object, uint32_t& address, uint16_t& length) {
  DvSend(dv_api::kMessageRead, dv_api::kSelectorHandle, object, 0, DvParams);
  address = DvParams.Slots[0];
  length = static_cast<uint16_t>(DvParams.Slots[1]);
}

// An empty read may come with an address that names nothing: it is not touched.
void FetchReadData(uint32_t address, void* destination, uint16_t count) {
  if (count == 0) return;
  FarCopy(address, destination, count);
}

uint8_t GetStatus(ObjectHandle object) {
  DvSend(dv_api::kMessageStatus, dv_api::kSelectorHandle, object, 0, DvParams);
  return static_cast<uint8_t>(DvParams.Slots[0]);
}
