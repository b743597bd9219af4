// Field tables: the window stream that defines a window's selectable and input fields.
#ifndef SKIPJACK_DVAPI_FIELD_TABLE_H
#define SKIPJACK_DVAPI_FIELD_TABLE_H

#include <stdint.h>

// The 4-byte stream header and room for 1000 command bytes: the 9-byte head and up to 123
// entries of 8 bytes. Sent whole with WriteStream.
const uint16_t FieldTableRoom = 1000;
struct FieldTable {
  uint8_t bytes[4 + FieldTableRoom];
};

// Starts table afresh: header of kind 00h and length 9, then E5h, 18h, FFh, fields, mode, 00h,
// 00h, highlight, normal. Entries added before are dropped.
void StartFieldTable(FieldTable& table, uint8_t fields, uint8_t mode, uint8_t highlight,
                     uint8_t normal);

// Appends one field entry (rows and columns from 0 at the window's top-left cell) and adds 8 to
// the length. An entry that would not fit is dropped.
void AddField(FieldTable& table, uint8_t firstRow, uint8_t firstColumn, uint8_t lastRow,
              uint8_t lastColumn, uint8_t type, uint8_t byte6, uint8_t byte7, uint8_t byte8);

#endif
