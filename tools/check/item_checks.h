// The checks of a loaded menu's items that a menu author wants: what picking an item would run
// into, found without picking it.
#ifndef SKIPJACK_TOOLS_CHECK_ITEM_CHECKS_H
#define SKIPJACK_TOOLS_CHECK_ITEM_CHECKS_H

#include <cstdint>
#include <vector>

#include "desk/dos/drive_map.h"
#include "tools/check/diagnostic.h"

namespace check {

// Warnings for the items of the program's MenuModel, each at its item's line (itemLines, item 1
// first), item by item, and for each item in this order:
// - its program information file not found, unreadable, of an undocumented size or with a wrong
//   checksum (from version 01h on: DESQview 1.x wrote none); found as the launch opens it, from
//   the current directory through drives;
// - its program not found where the start would look for it, with the drive and directory that
//   the launch's rules give the image from the item's PATH: a host program on PATH or by its
//   path, a DOS program (.COM, .EXE, .BAT) on the mapped drives;
// - PARM given while the file's parameters are not "?", so that it is never used;
// - PARMPROMPT without PARM=?, so that it is never shown;
// - an ID equal to an earlier item's, letter case ignored: the earlier item takes its keys.
// The check's interrupt handler serves the current directory, as DOS does for the launch.
std::vector<Diagnostic> CheckItems(const desk::DriveMap& drives,
                                   const std::vector<std::int32_t>& itemLines);

}  // namespace check

#endif
