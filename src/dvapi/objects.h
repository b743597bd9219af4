// DESQview objects: the own window and keyboard, new ones, freeing, reading and status.
#ifndef SKIPJACK_DVAPI_OBJECTS_H
#define SKIPJACK_DVAPI_OBJECTS_H

#include <stdint.h>

#include "dvapi/object_handle.h"
#include "util/short_string.h"

// The handle of the program's own window.
ObjectHandle OwnWindow();

// The handle of the program's own keyboard.
ObjectHandle OwnKeyboard();

// A new window of rows by columns titled with titleLength characters at title.
ObjectHandle NewWindow(const char* title, int16_t titleLength, uint8_t rows, uint8_t columns);

// The same for a title of at most 255 characters, sent from a copy of its own.
ObjectHandle NewWindow(TextView title, uint8_t rows, uint8_t columns);

// A new keyboard object.
ObjectHandle NewKeyboard();

// FREE (02h): a window goes with its keyboard; the handle names nothing afterwards.
void FreeObject(ObjectHandle object);

// Reads object (a keyboard waits for the user): the far address of the data read and its length.
void ReadObject(ObjectHandle object, uint32_t& address, uint16_t& length);

// Copies count bytes of what a read returned at the far address into destination.
void FetchReadData(uint32_t address, void* destination, uint16_t count);

// The status of object, as DESQview reports it after a read.
uint8_t GetStatus(ObjectHandle object);

#endif
