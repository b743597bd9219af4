// The desk's objects: new windows and keyboards as they start, what FREE takes with it, and the
// order in which windows are drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desk/desk_state.h"
#include "desk/dv/messages.h"
#include "desk/dv/objects.h"
#include "desk/dv/window_stream.h"
#include "desk_rig.h"
#include "desk_temp_folder.h"

namespace desk {
namespace {

using namespace dv_api;

using Results = std::vector<std::uint32_t>;
using desk_test::DeskRig;
using fakes::FlatMemory;

using desk_test::Stream;

constexpr std::uint32_t kTitle = 0x10000000;

// Sends a message straight to a desk's state, so that its objects can be looked at afterwards.
Results Send(DeskState& state, FlatMemory& memory, std::uint8_t number, std::uint8_t selector,
             std::uint32_t handle, const std::vector<std::uint32_t>& parameters = {}) {
  MessageStack stack;
  stack.values = parameters;
  if (handle != 0) stack.values.push_back(handle);
  Registers regs{};
  regs.AH = dv_api::kMessageCall;
  regs.BX = dv_api::MessageBx(number, selector);
  ServeMessage(state.messages, regs, stack, memory);
  return stack.values;
}

std::uint32_t NewWindow(DeskState& state, FlatMemory& memory, int rows, int columns) {
  return Send(state, memory, kMessageNew, kSelectorWindow, 0,
              {kTitle, 0, std::uint32_t(rows), std::uint32_t(columns), 0, 0, 0, 0})
      .at(0);
}

void Write(DeskState& state, FlatMemory& memory, std::uint32_t handle,
           const std::vector<std::uint8_t>& bytes) {
  memory.put(0x10000100, bytes);
  Send(state, memory, kMessageWrite, kSelectorHandle, handle,
       {0x10000100, std::uint32_t(bytes.size())});
}

Config NoLaunch() {
  Config config;
  config.launch = LaunchMode::kNone;
  return config;
}

TEST(DeskObjects, ANewWindowSitsInTheTopLeftCornerInTheColoursOfTheOwnWindow) {
  DeskState state(NoLaunch());
  FlatMemory memory;
  InterpretStream(*state.objects.window(kOwnWindowHandle), Stream(0x00, {0xDA, 0xE2, 0x1E}));
  const Window* made = state.objects.window(NewWindow(state, memory, 4, 65));
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->row, 1);
  EXPECT_EQ(made->column, 1);
  EXPECT_EQ(made->rows, 4);
  EXPECT_EQ(made->visibleColumns, 65);
  EXPECT_TRUE(made->logicalAttributes);
  EXPECT_EQ(made->attribute, 0x1E);
  EXPECT_EQ(made->cells.front().attribute, 0x1E);

  DeskState plain(NoLaunch());  // the own window as it starts: physical attributes, 07h
  const Window* second = plain.objects.window(NewWindow(plain, memory, 1, 1));
  EXPECT_FALSE(second->logicalAttributes);
  EXPECT_EQ(second->attribute, 0x07);
}

// The prompt as the program builds it under a menu of logical attributes (no colours given):
// its frame and text in logical 1, its input field shown by the blanks in logical 9.
TEST(DeskObjects, ThePromptShowsInTheMenusColoursWithItsInputFieldHighlighted) {
  DeskState state(NoLaunch());
  FlatMemory memory;
  Write(state, memory, kOwnWindowHandle, Stream(0x00, {0xDA}));
  std::uint32_t prompt = NewWindow(state, memory, 4, 65);
  Write(state, memory, prompt, Stream(0x00, {0xC5, 4, 65}));
  Write(state, memory, prompt, Stream(0x10, {0x84}));
  Write(state, memory, prompt, Stream(0x00, {0xE2, 0x01}));
  Send(state, memory, kMessageErase, kSelectorHandle, prompt);
  Write(state, memory, prompt, Stream(0x00, {0xC0, 1, 1}));
  Write(state, memory, prompt, {'N', 'a', 'm', 'e', 0x0D, 0x0A, ' '});
  Write(state, memory, prompt, Stream(0x00, {0x90, 0x3F, 0x09}));
  Write(state, memory, prompt, Stream(0x10, {0x89, 4, 65, 0xC2}));
  Screen screen = CurrentScreen(state);
  // The prompt's content starts at screen row 1, column 1, in the top-left corner.
  EXPECT_EQ(screen.at(0, 0).attribute, 0x1F);  // the frame's corner
  EXPECT_EQ(screen.at(2, 2).character, 'N');
  EXPECT_EQ(screen.at(2, 2).attribute, 0x1F);
  EXPECT_EQ(screen.at(3, 1).attribute, 0x1F);
  for (int column = 2; column <= 64; ++column) {
    EXPECT_EQ(screen.at(3, column).attribute, 0x71) << column;
  }
  EXPECT_EQ(screen.at(3, 65).attribute, 0x1F);
  EXPECT_EQ(screen.at(4, 65).attribute, 0x1F);
}

TEST(DeskObjects, KeyboardsStartWithOnlyTheCursorBit) {
  DeskState state(NoLaunch());
  FlatMemory memory;
  std::uint32_t handle = Send(state, memory, kMessageNew, kSelectorKeyboard, 0).at(0);
  EXPECT_EQ(state.objects.keyboard(handle)->flags, 0x0002);
  EXPECT_EQ(state.objects.keyboard(handle)->window, 0u);
  EXPECT_EQ(state.objects.keyboard(kOwnKeyboardHandle)->flags, 0x0002);
  Send(state, memory, kMessageAddTo, kSelectorHandle, handle,
       {0x03});  // what the program's prompt adds
  EXPECT_EQ(state.objects.keyboard(handle)->flags, 0x0003);
}

struct FreeCase {
  const char* name;
  std::uint32_t freed;
  std::vector<std::uint32_t> live, gone;
};

// The own window and keyboard, a window 2020 with keyboard 2030 attached, keyboard 2040 attached
// to 2020 and then to the own window, keyboard 2050 never attached.
TEST(DeskObjects, FreeingAWindowFreesTheKeyboardsThatReadInIt) {
  const FreeCase cases[] = {
      {"the new window",
       0x20200000,
       {0x20000000, 0x20100000, 0x20400000, 0x20500000},
       {0x20200000, 0x20300000}},
      {"the own window",
       0x20000000,
       {0x20200000, 0x20300000, 0x20500000},
       {0x20000000, 0x20100000, 0x20400000}},
      {"a keyboard alone",
       0x20300000,
       {0x20000000, 0x20100000, 0x20200000, 0x20400000, 0x20500000},
       {0x20300000}},
  };
  for (const FreeCase& c : cases) {
    DeskState state(NoLaunch());
    FlatMemory memory;
    std::uint32_t window = NewWindow(state, memory, 4, 65);
    std::uint32_t attached = Send(state, memory, kMessageNew, kSelectorKeyboard, 0).at(0);
    std::uint32_t moved = Send(state, memory, kMessageNew, kSelectorKeyboard, 0).at(0);
    Send(state, memory, kMessageNew, kSelectorKeyboard, 0);
    Send(state, memory, kMessageOpen, kSelectorHandle, attached, {window});
    Send(state, memory, kMessageOpen, kSelectorHandle, moved, {window});
    Send(state, memory, kMessageOpen, kSelectorHandle, moved, {kOwnWindowHandle});
    Send(state, memory, kMessageFree, kSelectorHandle, c.freed);
    for (std::uint32_t handle : c.live) EXPECT_TRUE(state.objects.isObject(handle)) << c.name;
    for (std::uint32_t handle : c.gone) EXPECT_FALSE(state.objects.isObject(handle)) << c.name;
  }
}

// The prompt's keyboard goes with the prompt window: the object check says so, and a read of it
// answers empty at once without waiting or taking a key.
TEST(DeskObjects, AReadOfAKeyboardFreedWithItsWindowTakesNoKey) {
  DeskRig rig("text kept\nkey Enter\n");
  rig.memory.put(kTitle, std::string("T"));
  std::uint32_t window =
      rig.message(kMessageNew, kSelectorWindow, 0, {kTitle, 1, 4, 65, 0, 0, 0, 0}).at(0);
  rig.write(window, Stream(0x00, {0xE5, 0x18, 0xFF, 0x01, 0x11, 0x00, 0x00, 0x00, 0x00,  //
                                  2, 1, 2, 63, 0x80, 0, 0, 0}));
  std::uint32_t keyboard = rig.message(kMessageNew, kSelectorKeyboard, 0).at(0);
  rig.message(kMessageOpen, kSelectorHandle, keyboard, {window});
  rig.message(kMessageFree, kSelectorHandle, window);
  Registers check{};
  check.AX = kCallIsObject;
  check.ES = std::uint16_t(keyboard >> 16);
  EXPECT_EQ(rig.call(kInterrupt, check).BX, 0x0000);
  EXPECT_EQ(rig.message(kMessageRead, kSelectorHandle, keyboard), (Results{0xD0000000, 0}));
  EXPECT_EQ(rig.message(kMessageStatus, kSelectorHandle, keyboard), Results{0x00});
  std::vector<std::string> lines = rig.traceLines();
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(lines.end() - 4, lines.end()),
            (std::vector<std::string>{"free 20200000", "isobject 20300000 -> no",
                                      "read 20300000 ->", "status 20300000 -> 00"}));
  EXPECT_TRUE(rig.dumps().empty());  // no wait
  // The keys are still there for the next read, which the own keyboard gets in plain mode.
  EXPECT_EQ(rig.message(kMessageRead, kSelectorHandle, kOwnKeyboardHandle),
            (Results{0xD0000000, 1}));
  EXPECT_EQ(rig.lastTrace(), "read 20100000 -> 6B");
}

TEST(DeskObjects, TopmostWindowsAreDrawnAboveTheOthers) {
  DeskState state(NoLaunch());
  FlatMemory memory;
  std::uint32_t first = NewWindow(state, memory, 1, 1);
  std::uint32_t second = NewWindow(state, memory, 1, 1);
  const Window* own = state.objects.window(kOwnWindowHandle);
  const Window* a = state.objects.window(first);
  const Window* b = state.objects.window(second);
  EXPECT_EQ(state.objects.windows(), (std::vector<const Window*>{own, a, b}));
  memory.put(0x10000100, Stream(0x10, {0xC2}));
  Send(state, memory, kMessageWrite, kSelectorHandle, first, {0x10000100, 5});
  EXPECT_EQ(state.objects.windows(), (std::vector<const Window*>{own, b, a}));
}

// Once the segments from 2020h to FFF0h (3,582 objects) are used up, a new object takes the
// handle freed longest ago; with none free the make gets the nil handle. DESK_STATS writes, at
// shut-down, the live objects and the makes so refused.
TEST(DeskObjects, FreedHandlesAreGivenAgainOnlyOnceTheSegmentsRunOut) {
  TempFolder folder;
  Config config = NoLaunch();
  config.statsPath = folder.at("stats");
  DeskState state(config);
  FlatMemory memory;
  std::uint32_t first = NewWindow(state, memory, 4, 65);
  Send(state, memory, kMessageFree, kSelectorHandle, first);
  EXPECT_EQ(NewWindow(state, memory, 4, 65), 0x20300000u);  // not the freed 2020h
  for (int i = 1; i < 3581; ++i) {
    ASSERT_NE(Send(state, memory, kMessageNew, kSelectorKeyboard, 0).at(0), kNilHandle) << i;
  }
  std::uint32_t again = Send(state, memory, kMessageNew, kSelectorKeyboard, 0).at(0);
  EXPECT_EQ(again, first);
  EXPECT_TRUE(state.objects.keyboard(first) != nullptr);
  EXPECT_FALSE(state.objects.wasWindow(first));
  EXPECT_EQ(NewWindow(state, memory, 4, 65), kNilHandle);
  ShutDown(state);
  EXPECT_EQ(folder.readFile("stats"), "objects=3584 windows=2 keyboards=3582 refused=1\n");
}

}  // namespace
}  // namespace desk
