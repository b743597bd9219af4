// The DESQview services reached by a register call: version, API level, object check, window
// placement and application start.
#ifndef SKIPJACK_DVAPI_REGISTER_CALLS_H
#define SKIPJACK_DVAPI_REGISTER_CALLS_H

#include <stdint.h>

#include "dvapi/object_handle.h"

// The DESQview version, major in the high byte and minor in the low byte (0201h is 2.01); 0 when
// DESQview is not running.
int16_t DvVersion();

// Declares the API level the program needs (0201h for 2.01).
void SetApiLevel(uint16_t level);

// True when handle names a live DESQview object.
bool IsObject(ObjectHandle handle);

// Starts an application from the size bytes of a program information image. The nil handle
// means that nothing was started.
ObjectHandle StartApplication(const void* buffer, uint16_t size);

// Places window in relation to reference, with DESQview's three placement values.
void PlaceWindow(ObjectHandle window, ObjectHandle reference, uint8_t first, uint8_t second,
                 uint8_t third);

#endif
