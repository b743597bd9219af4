// The first argument in the command tail that DOS keeps in the PSP.
#ifndef SKIPJACK_MACHINE_REAL_COMMAND_TAIL_H
#define SKIPJACK_MACHINE_REAL_COMMAND_TAIL_H

#include <stdint.h>

// The 128 bytes at PSP offset 80h: a length byte, then the text as typed after the program's
// name, ended by a CR.
const uint16_t CommandTailOffset = 0x80;
const uint16_t CommandTailSize = 128;

// Copies the first word of the tail (blanks and tabs delimit words) to destination, cut to
// capacity bytes, and returns its length; 0 when the tail holds no word.
uint8_t FirstWordOfTail(const uint8_t tail[CommandTailSize], char* destination, uint8_t capacity);

#endif
