// The object table and the own window's first state.
#include "desk/dv/objects.h"

#include <utility>

namespace desk {

Window MakeOwnWindow() {
  return MakeWindow("", 23, 78);
}

ObjectTable::ObjectTable() : ObjectTable(MakeOwnWindow()) {}

// The order matters: the own window must take the first segment, 2000h, matching kOwnWindowHandle,
// and the own keyboard the next one, 2010h, matching kOwnKeyboardHandle.
ObjectTable::ObjectTable(Window ownWindow) {
  addWindow(std::move(ownWindow));
  addKeyboard(Keyboard{kOwnWindowHandle});
}

// A handle is segment shifted left by 16: segment 2000h gives 20000000h, and the next is 2010h.
// After FFF0h is given, nextSegment_ passes FFFFh and the oldest freed handle is reused; with
// none, the refusal is counted and 0 returned.
std::uint32_t ObjectTable::nextHandle() {
  if (nextSegment_ <= 0xFFFF) {
    std::uint32_t handle = nextSegment_ << 16;
    nextSegment_ += 0x10;
    return handle;
  }
  if (freed_.empty()) {
    ++refused_;
    return 0;
  }
  std::uint32_t handle = freed_.front();
  freed_.pop_front();
  return handle;
}

std::uint32_t ObjectTable::addWindow(Window window) {
  std::uint32_t handle = nextHandle();
  // A refused handle stores nothing, so the caller receives the nil handle.
  if (handle == 0) return 0;
  windows_[handle] = std::move(window);
  everWindows_.insert(handle);
  return handle;
}

std::uint32_t ObjectTable::addKeyboard(Keyboard keyboard) {
  std::uint32_t handle = nextHandle();
  if (handle == 0) return 0;
  keyboards_[handle] = keyboard;
  everWindows_.erase(handle);  // a window's freed handle given again is a keyboard's now
  return handle;
}

Window* ObjectTable::window(std::uint32_t handle) {
  auto found = windows_.find(handle);
  return found == windows_.end() ? nullptr : &found->second;
}

Keyboard* ObjectTable::keyboard(std::uint32_t handle) {
  auto found = keyboards_.find(handle);
  return found == keyboards_.end() ? nullptr : &found->second;
}

Window* ObjectTable::windowBySegment(std::uint16_t segment) {
  return window(std::uint32_t(segment) << 16);
}

bool ObjectTable::isObject(std::uint32_t handle) const {
  return windows_.count(handle) != 0 || keyboards_.count(handle) != 0;
}

bool ObjectTable::wasWindow(std::uint32_t handle) const {
  return everWindows_.count(handle) != 0;
}

// A freed window takes its attached keyboards with it, their handles queued after the window's. A
// handle that is neither kind changes nothing.
void ObjectTable::free(std::uint32_t handle) {
  if (windows_.erase(handle) != 0) {
    freed_.push_back(handle);
    for (auto entry = keyboards_.begin(); entry != keyboards_.end();) {
      if (entry->second.window != handle) {
        ++entry;
        continue;
      }
      freed_.push_back(entry->first);
      entry = keyboards_.erase(entry);
    }
  }
  if (keyboards_.erase(handle) != 0) freed_.push_back(handle);
}

// Two passes, non-topmost windows first and topmost ones after, each in handle order, so topmost
// windows come last.
std::vector<const Window*> ObjectTable::windows() const {
  std::vector<const Window*> list;
  for (bool topmost : {false, true}) {
    for (const auto& entry : windows_) {
      if (entry.second.options.topmost == topmost) list.push_back(&entry.second);
    }
  }
  return list;
}

}  // namespace desk
