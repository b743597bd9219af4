// Where a window's field table lives: DESQview works on a table in place, in the caller's
// memory, so the desk takes it afresh from there before it works on it and writes back after.
#ifndef SKIPJACK_DESK_DV_FIELD_TABLE_HOME_H
#define SKIPJACK_DESK_DV_FIELD_TABLE_HOME_H

#include <cstddef>
#include <cstdint>

#include "desk/core/trace.h"
#include "desk/guest/guest.h"
#include "desk/window/field_table.h"

namespace desk {

// Takes table afresh from its address in memory (as many bytes as the desk last left there).
// True when those bytes are no longer the ones the desk left: the table then holds what is there.
// A table with no address is left alone.
bool ReloadFieldTable(FieldTable& table, const Memory& memory);

// Writes back what the desk keeps in the table (header bytes 2 and 3, each entry's type byte)
// to its address, and remembers the bytes as left there. A table with no address is left alone.
void StoreFieldTable(FieldTable& table, Memory& memory);

// The home of the tables of one window, for the commands and reads that work on them. The base
// keeps them nowhere: a stream interpreted on its own.
class FieldTableHome {
 public:
  virtual ~FieldTableHome() = default;
  // A stream defined table from its own bytes, starting offset bytes after the stream's first.
  virtual void place(FieldTable& table, std::size_t offset);
  // Brings table up to date with its home before the desk works on it.
  virtual void reload(FieldTable& table);
  // Writes table back to its home after the desk worked on it.
  virtual void store(FieldTable& table);
};

// The tables of window in the caller's memory, written by a stream at streamAddress (or read by
// a keyboard read, which places none). A reload that finds a table changed traces
// `fieldtable HHHHHHHH changed` with the window's handle.
class CallerMemoryTables : public FieldTableHome {
 public:
  CallerMemoryTables(Memory& memory, Trace& trace, std::uint32_t window,
                     std::uint32_t streamAddress = 0);
  void place(FieldTable& table, std::size_t offset) override;
  void reload(FieldTable& table) override;
  void store(FieldTable& table) override;

 private:
  Memory& memory_;
  Trace& trace_;
  std::uint32_t window_;
  std::uint32_t streamAddress_;
};

}  // namespace desk

#endif
