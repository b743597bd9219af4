// The documented fields of a program information file: their names, where they lie, what kind
// of value they hold and what `dvp make` writes into them.
#ifndef SKIPJACK_DVPFILE_FIELD_TABLE_H
#define SKIPJACK_DVPFILE_FIELD_TABLE_H

#include <cstdint>
#include <string>
#include <vector>

#include "formats/dvp_layout.h"

namespace dvpfile {

enum class FieldKind {
  kReserved,            // bytes without a documented meaning: shown in hex, set by no option
  kChecksum,            // 01h: the sum, or none in a file of version 00h
  kTitle,               // text padded with blanks (DESQview 1.x: a zero, then blanks)
  kText,                // text ended by a zero, or filling its field
  kDrive,               // a letter, or a blank or a zero for none
  kKeys,                // two characters
  kNumber,              // a byte or a word
  kKilobytes,           // a word, K
  kMaximumMemory,       // 020h: K, counted when flags 3 says a maximum was given
  kExpandedMemory,      // 182h: K, or FFFFh for no limit
  kBytes,               // a word, bytes
  kPolls,               // a word, 0 meaning never
  kVector,              // an interrupt number, shown in hex
  kYesNo,               // nonzero: yes
  kCloseOnExit,         // 17Ch with flags 4 bit 7: yes, no, or only for a .COM or .EXE program
  kVersion,             // the file's version byte
  kScreenMode,          // 0E5h: a mode, or 7Fh for none of its own
  kScreenModeOverride,  // 189h: a mode, or FFh for the default
  kSerialPorts,         // none, all, COM1, COM2
  kFlags,               // bits with names
};

// One named bit of a flags field.
struct FlagName {
  std::uint8_t bit;
  const char* name;
};

struct FieldInfo {
  const char* name;  // the option (--NAME), and the field's name in `dvp show` and its JSON
  dvp_layout::Field where;
  FieldKind kind;
  // What `dvp make` writes, as the option's value (reserved bytes: in hex); nullptr for a field
  // it writes otherwise (the title and program it requires, the keys it takes from the title,
  // the checksum it computes, reserved bytes it leaves zero).
  const char* defaultValue;
  const char* description;      // a few words for the usage and the manual page
  std::vector<FlagName> flags;  // kFlags: the documented bits; the others are shown as bitN
};

// Every documented field, by offset, from 000h to the end of a 416-byte file without a gap.
const std::vector<FieldInfo>& Fields();

// The field named name, or nullptr.
const FieldInfo* FindField(const std::string& name);

// The field at that layout position (one of dvp_layout's), which is always in the table.
const FieldInfo& FieldAt(dvp_layout::Field where);

}  // namespace dvpfile

#endif
