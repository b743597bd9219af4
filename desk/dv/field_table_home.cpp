// Field tables in the caller's memory: taken afresh before use, written back after.
#include "desk/dv/field_table_home.h"

#include "desk/guest/guest_bytes.h"

namespace desk {

bool ReloadFieldTable(FieldTable& table, const Memory& memory) {
  if (!table.address) return false;
  std::uint32_t address = *table.address;
  std::vector<std::uint8_t> bytes =
      ReadGuestBytes(memory, address, std::int32_t(table.lastLeft.size()));
  // The size read is that of the bytes last left, so growth of the table in memory beyond them is
  // not seen.
  bool changed = bytes != table.lastLeft;
  // The assignment below replaces the whole table, so twoLetter is saved before it and the address
  // and left bytes are restored after it.
  bool twoLetter = table.twoLetter;
  table = DecodeFieldTable(bytes, twoLetter);
  table.address = address;
  table.lastLeft = std::move(bytes);
  return changed;
}

void StoreFieldTable(FieldTable& table, Memory& memory) {
  if (!table.address) return;
  // Starting from the bytes last left means only the desk's own bytes can differ. An unchanged
  // result writes nothing to memory.
  std::vector<std::uint8_t> bytes = table.lastLeft;
  WriteDeskBytes(table, bytes);
  if (bytes == table.lastLeft) return;
  memory.write(*table.address, bytes.data(), bytes.size());
  table.lastLeft = std::move(bytes);
}

// The base keeps tables only in the stream's own bytes, so there is nothing to place, reload or
// store.
void FieldTableHome::place(FieldTable&, std::size_t) {}
void FieldTableHome::reload(FieldTable&) {}
void FieldTableHome::store(FieldTable&) {}

CallerMemoryTables::CallerMemoryTables(Memory& memory, Trace& trace, std::uint32_t window,
                                       std::uint32_t streamAddress)
    : memory_(memory), trace_(trace), window_(window), streamAddress_(streamAddress) {}

void CallerMemoryTables::place(FieldTable& table, std::size_t offset) {
  // The table's home is the stream's address plus offset, so a later reload reads from where the
  // stream wrote it.
  table.address = FarPlus(streamAddress_, std::uint32_t(offset));
}

void CallerMemoryTables::reload(FieldTable& table) {
  if (ReloadFieldTable(table, memory_))
    trace_.line("fieldtable " + HexHandle(window_) + " changed");
}

void CallerMemoryTables::store(FieldTable& table) {
  StoreFieldTable(table, memory_);
}

}  // namespace desk
