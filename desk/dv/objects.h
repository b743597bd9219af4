// The object table: the windows and keyboards the desk keeps, by handle.
#ifndef SKIPJACK_DESK_DV_OBJECTS_H
#define SKIPJACK_DESK_DV_OBJECTS_H

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <vector>

#include "desk/window/window.h"

namespace desk {

// A new keyboard's flags: only bit 1, show the hardware cursor.
constexpr std::uint16_t kNewKeyboardFlags = 0x0002;

struct Keyboard {
  std::uint32_t window = 0;  // the window it reads in; 0 until attached
  std::uint16_t flags = kNewKeyboardFlags;
  std::uint8_t status = 0;
};

constexpr std::uint32_t kNilHandle = 0;  // what a make that failed gives
constexpr std::uint32_t kOwnWindowHandle = 0x20000000;
constexpr std::uint32_t kOwnKeyboardHandle = 0x20100000;

// The own window as the program finds it: content at row 1, column 1, 23 rows by 78 columns,
// framed, with an empty title, blank.
Window MakeOwnWindow();

// Handles are segment:0000, the own window 2000h, the own keyboard 2010h, and every later
// object the next segment in steps of 10h. Freed handles are not given out again until the
// segments run out; then each new object takes the handle freed longest ago, as DESQview reuses
// the memory of freed objects, and only when none is free does a make get the nil handle.
class ObjectTable {
 public:
  // A table with the own window (MakeOwnWindow's, or the one given) and the own keyboard, which
  // reads in the own window.
  ObjectTable();
  explicit ObjectTable(Window ownWindow);

  // Adds an object and returns its handle (0 when the segments have run out).
  std::uint32_t addWindow(Window window);
  std::uint32_t addKeyboard(Keyboard keyboard);

  // The live object of handle, or nullptr.
  Window* window(std::uint32_t handle);
  Keyboard* keyboard(std::uint32_t handle);
  Window* windowBySegment(std::uint16_t segment);

  bool isObject(std::uint32_t handle) const;
  // True when handle was last given to a window, freed or not.
  bool wasWindow(std::uint32_t handle) const;
  // Removes the object of handle, if any: a window together with the keyboards that read in it.
  void free(std::uint32_t handle);

  // The live windows from the bottom of the screen up: in the order they were made, the topmost
  // ones (kind 10h C2h) above the others.
  std::vector<const Window*> windows() const;

  // For the end-of-run figures: the live objects, and the makes answered nil because the
  // segments had run out.
  std::size_t windowCount() const { return windows_.size(); }
  std::size_t keyboardCount() const { return keyboards_.size(); }
  std::uint32_t refusedCount() const { return refused_; }

 private:
  std::uint32_t nextHandle();

  std::map<std::uint32_t, Window> windows_;  // handles grow, so this is creation order
  std::map<std::uint32_t, Keyboard> keyboards_;
  std::set<std::uint32_t> everWindows_;
  std::uint32_t nextSegment_ = 0x2000;
  std::deque<std::uint32_t> freed_;  // once the segments run out, the handles to give again
  std::uint32_t refused_ = 0;
};

}  // namespace desk

#endif
