// Building field tables.
#include "dvapi/field_table.h"

#include "formats/dv_api.h"

namespace {

// The length word sits in bytes 2 and 3, low byte first. It counts the command bytes after the
// 4-byte header, and StartFieldTable sets it to 9.
uint16_t LengthOf(const FieldTable& table) {
  return static_cast<uint16_t>(table.bytes[2] | (table.bytes[3] << 8));
}

void SetLength(FieldTable& table, uint16_t length) {
  table.bytes[2] = static_cast<uint8_t>(length);
  table.bytes[3] = static_cast<uint8_t>(length >> 8);
}

}  // namespace

void StartFieldTable(FieldTable& table, uint8_t fields, uint8_t mode, uint8_t highlight,
                     uint8_t normal) {
  // Each AddField adds 8 to the length word that starts here at 9. After two fields it reads 25.
  const uint8_t head[13] = {dv_api::kStreamIntroducer,
                            dv_api::kKindWindow,
                            9,  // the length word: 9 command bytes follow
                            0,
                            dv_api::kMenuStyle,
                            dv_api::kTwoLetterStyle,  // entries of 8 bytes
                            dv_api::kFields,
                            fields,
                            mode,
                            0x00,
                            0x00,
                            highlight,
                            normal};
  // Only the 13 head bytes are written. Older entries after them stay in memory, but the length of
  // 9 leaves them outside the stream.
  for (uint16_t i = 0; i < sizeof head; ++i) table.bytes[i] = head[i];
}

void AddField(FieldTable& table, uint8_t firstRow, uint8_t firstColumn, uint8_t lastRow,
              uint8_t lastColumn, uint8_t type, uint8_t byte6, uint8_t byte7, uint8_t byte8) {
  uint16_t length = LengthOf(table);
  // The room check caps the table at 123 entries. The 123rd entry is added at length 985 (985 + 8
  // = 993 ≤ 1000). The next one would need 1001 and is dropped.
  if (length + 8 > FieldTableRoom) return;
  const uint8_t entry[8] = {firstRow, firstColumn, lastRow, lastColumn, type, byte6, byte7, byte8};
  // An entry starts at 4 + length, after the header and the command bytes so far. The first entry
  // therefore lands at byte 13.
  for (uint16_t i = 0; i < sizeof entry; ++i) table.bytes[4 + length + i] = entry[i];
  SetLength(table, static_cast<uint16_t>(length + 8));
}
