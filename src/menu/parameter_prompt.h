// The prompt window in which the user types an application's parameters.
#ifndef SKIPJACK_MENU_PARAMETER_PROMPT_H
#define SKIPJACK_MENU_PARAMETER_PROMPT_H

#include <stdint.h>

#include "dvapi/object_handle.h"
#include "menufile/menu_model.h"
#include "util/short_string.h"

// A 63-character prompt and the line end: carriage return, line feed, blank.
typedef ShortString<66> PromptText;

// The item's ParmPrompt, or "Enter parameters for " and its description when it has none;
// then CR, LF and a blank.
void BuildPromptText(PromptText& text, const MenuItem& item);

// True for the statuses with which the user cancels an entry: 02h, 1Bh and 46h.
bool IsCancelStatus(uint8_t status);

// The answer of length bytes at the far address into the parameters of DvpBuffer, cut to the
// input field's 63 characters, and a zero byte after it.
void StoreAnswer(uint8_t* DvpBuffer, uint32_t answer, uint16_t length);

// Asks for the parameters of selectedItem in a window of 4 by 65 titled with the menu title and
// placed in relation to ownWindow. True: the answer is at A5h of DvpBuffer. False: the user
// cancelled and DvpBuffer is untouched. The prompt window is freed either way; its keyboard is
// left to DESQview.
bool PromptForParameters(uint8_t* DvpBuffer, int16_t selectedItem, ObjectHandle ownWindow);

#endif
