// The rules that fill a program information image's open fields: drive, directory, parameters.
#ifndef SKIPJACK_MENU_LAUNCH_RULES_H
#define SKIPJACK_MENU_LAUNCH_RULES_H

#include <stdint.h>

#include "util/short_string.h"

// Texts stored into DvpBuffer are cut to 63 characters and ended by a zero byte.

// Only when the drive byte is a blank: path's first character when path starts with a drive
// (its second character a colon), else the current drive, the first character of
// currentDirectory (drive letter, colon, backslash, path).
void FillDrive(uint8_t* DvpBuffer, TextView path, TextView currentDirectory);

// Only when the directory's first byte is zero: for a path with a drive, what follows the
// colon; a path without a drive is a whole directory; an empty path or a drive alone takes
// the current directory from its backslash on.
void FillDirectory(uint8_t* DvpBuffer, TextView path, TextView currentDirectory);

// True when the image's parameters are exactly "?": they are to be supplied at start.
bool AsksForParameters(const uint8_t* DvpBuffer);

// True when an item's parameters are exactly "?": the user types them.
bool PromptsForParameters(TextView parm);

// The item's parameters into the image (empty leaves no parameters).
void FillParameters(uint8_t* DvpBuffer, TextView parm);

// Stores text, cut to 63 characters, and a zero byte from offset on.
void StoreField(uint8_t* DvpBuffer, uint16_t offset, TextView text);

#endif
