// The current directory of the current drive (DOS functions 19h and 47h).
#ifndef SKIPJACK_DOS_CURRENT_DIRECTORY_H
#define SKIPJACK_DOS_CURRENT_DIRECTORY_H

#include "util/short_string.h"

// Drive letter, colon, backslash and path, for instance E:\DV; cut to 65 characters.
void GetCurrentDirectory(ShortString<65>& directory);

#endif
