// A field-mode read: the desk's field manager works on the window's fields until input ends.
#ifndef SKIPJACK_DESK_DV_FIELD_READ_H
#define SKIPJACK_DESK_DV_FIELD_READ_H

#include <functional>

#include "desk/core/key_script.h"
#include "desk/dv/keyboard_read.h"
#include "desk/window/window.h"

namespace desk {

// Serves a field-mode read in window, whose table the caller has just taken afresh; afterwards
// the table holds what the read changed (header bytes 2 and 3, type bits 1 and 0), for the
// caller to write back.
//
// The pointer starts on the select field header byte 3 names (else the first select field),
// typing goes to the fill-in field byte 2 names (else the first), in insert mode when `insert`.
// Input ends with the read's bytes (read_answer.h) and a status:
// - Enter: 00h; with the cursor pad (BDh) and no fill-in field it first chooses the select
//   field pointed at;
// - a select field chosen by its keys (menu_keys.h) or a left press on it: 01h;
// - a press of a button in status mode anywhere in the window (menu_click.h): 01h left, 02h
//   right;
// - Esc, or a used-up key source: 1Bh.
// Choosing a field sets its selected and modified bits and points at it; a key that changes a
// fill-in field's cells sets its modified bit; echo fields show the first key of a two-letter
// choice while the second is awaited, and are blanked again after it. With header bit 2 the
// modified bits are cleared once the read's bytes are made. A `read` event answers with its
// bytes and status 00h and changes no field.
ReadResult ReadFields(Window& window, bool insert, KeySource& keys,
                      const std::function<void()>& waiting);

}  // namespace desk

#endif
