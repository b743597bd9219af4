// Settings of DESQview keyboard objects: flags and the window a keyboard serves.
#ifndef SKIPJACK_DVAPI_KEYBOARD_SETTINGS_H
#define SKIPJACK_DVAPI_KEYBOARD_SETTINGS_H

#include <stdint.h>

#include "dvapi/object_handle.h"

// Sets the flags of value on keyboard.
void AddKeyboardFlags(ObjectHandle keyboard, uint8_t value);

// Clears the flags of value on keyboard.
void RemoveKeyboardFlags(ObjectHandle keyboard, uint16_t value);

// From now on keyboard delivers what the user types in window.
void AttachKeyboard(ObjectHandle keyboard, ObjectHandle window);

#endif
