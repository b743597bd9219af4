// The DESQview services reached by a register call on the shared register block.
#include "dvapi/register_calls.h"

#include "dvapi/gateway.h"
#include "machine/machine.h"

int16_t DvVersion() {
  DvCall(DvCodeVersion, DvRegisters);
  return static_cast<int16_t>(DvRegisters.AX);
}

void SetApiLevel(uint16_t level) {
  DvRegisters.BX = level;
  DvCall(DvCodeApiLevel, DvRegisters);
}

bool IsObject(ObjectHandle handle) {
  DvRegisters.DI = HandleOffset(handle);
  DvRegisters.ES = HandleSegment(handle);
  DvCall(dv_api::kCallIsObject, DvRegisters);
  return DvRegisters.BX == dv_api::kIsAnObject;
}

ObjectHandle StartApplication(const void* buffer, uint16_t size) {
  uint32_t address = FarAddress(buffer);
  DvRegisters.DI = static_cast<uint16_t>(address);
  DvRegisters.ES = static_cast<uint16_t>(address >> 16);
  DvRegisters.BX = size;
  DvCall(dv_api::kCallStartApplication, DvRegisters);
  // DESQview answers with the segment of the new task's handle; its offset is 0.
  return static_cast<ObjectHandle>(DvRegisters.BX) << 16;
}

// DH is not set: it keeps what the previous register call returned.
void PlaceWindow(ObjectHandle window, ObjectHandle reference, uint8_t first, uint8_t second,
                 uint8_t third) {
  DvRegisters.ES = HandleSegment(window);
  DvRegisters.BX = HandleSegment(reference);
  DvRegisters.DL = first;
  DvRegisters.CL = second;
  DvRegisters.CH = third;
  DvCall(dv_api::kCallPlaceWindow, DvRegisters);
}
