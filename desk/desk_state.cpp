// Building the desk's state, and the helpers its services share.
#include "desk/desk_state.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "desk/dv/own_window.h"
#include "desk/screen/screen_cursor.h"
#include "desk/terminal/program_end_pause.h"
#include "desk/terminal/terminal_key_source.h"

namespace desk {

namespace {

// The key script when there is one, else the terminal when the desk uses it; else a source that
// is used up from the start, so that nothing ever waits.
std::unique_ptr<KeySource> MakeKeySource(DeskState& state) {
  std::vector<KeyEvent> events;
  std::string error;
  const std::string& path = state.config.keysPath;
  if (!path.empty() && !LoadKeyScript(path, events, error)) throw std::runtime_error(error);
  if (path.empty() && state.terminal) {
    return std::make_unique<TerminalKeySource>(
        *state.terminal, [&state] { ShowScreen(state); },
        [&state](int signal) { EndOnSignal(state, signal); });
  }
  return std::make_unique<ScriptKeySource>(std::move(events));
}

// The bell rings with the screen on the terminal; a key script has no bell.
void RingBell(DeskState& state) {
  if (!state.terminal) return;
  ShowScreen(state);
  state.terminal->bell();
}

// The own window: from DESK_DVP's program information file when it is set, else the fixed one.
Window OwnWindow(const Config& config) {
  if (config.dvpPath.empty()) return MakeOwnWindow();
  dvpfile::Image image;
  std::string error;
  if (!dvpfile::ReadImageFile(config.dvpPath, image, error)) {
    throw std::runtime_error("DESK_DVP: " + error);
  }
  return OwnWindowFromImage(image);
}

std::unique_ptr<TerminalScreen> MakeTerminal(const Config& config) {
  return config.terminal ? std::make_unique<TerminalScreen>() : nullptr;
}

// DESK_STATS: one line of what the desk still holds at the end, for the soak to read. A file
// that cannot be written is passed over: the figures serve a benchmark, not the session.
void WriteStats(const DeskState& state) {
  if (state.config.statsPath.empty()) return;
  const ObjectTable& objects = state.objects;
  // Through stdio, not a file stream: the C++ streams would bring their locale code into the
  // program, which makes every start map more of it.
  std::FILE* file = std::fopen(state.config.statsPath.c_str(), "w");
  if (!file) return;
  std::fprintf(file, "objects=%zu windows=%zu keyboards=%zu refused=%lu\n",
               objects.windowCount() + objects.keyboardCount(), objects.windowCount(),
               objects.keyboardCount(), static_cast<unsigned long>(objects.refusedCount()));
  std::fclose(file);
}

}  // namespace

DeskState::DeskState(const Config& settings)
    : config(settings),
      trace(config.tracePath),
      faults(config.faults, trace),
      drives(config.drives),
      dos(config, drives, trace, &faults),
      launcher(config, drives, trace),
      terminal(MakeTerminal(config)),
      keys(MakeKeySource(*this)),
      screenDump(config.screenPath),
      screenSvg(config.svgPath),
      objects(OwnWindow(config)),
      display{[this] { ShowScreen(*this); }, [this] { DumpScreen(*this); },
              [this] { RingBell(*this); }},
      messages{objects, *keys, trace, display, faults},
      registerCalls{config.dvVersion, objects, *keys, trace, errorBox, launcher, display, faults} {
  if (terminal) {
    launcher.setTerminalHandover(
        {[this] { terminal->release(); }, PauseAfterProgram, [this] { ShowScreen(*this); }});
  }
}

Screen CurrentScreen(const DeskState& state) {
  Screen screen = ComposeScreen(state.objects.windows());
  if (state.errorBox) DrawErrorBox(screen, *state.errorBox);
  return screen;
}

void ShowScreen(DeskState& state) {
  if (!state.terminal) return;
  ScreenCursor cursor = state.errorBox ? ScreenCursor{} : InputCursor(state.objects.windows());
  state.terminal->show(CurrentScreen(state), cursor);
}

void ShutDown(DeskState& state) {
  if (state.shutDown) return;
  state.shutDown = true;
  WriteStats(state);
  if (state.terminal) state.terminal->restore();
  // Only the spawn mode leaves host programs to wait for; DOSBoxes are waited for in every mode.
  state.launcher.waitForAll();
  state.trace.close();
  state.screenDump.close();
}

void EndOnSignal(DeskState& state, int signal) {
  ShutDown(state);
  std::exit(128 + signal);
}

void DumpScreen(DeskState& state) {
  // Composing the screen is most of the cost of a wait for input: only for a file that takes it.
  if (!state.screenDump.writes() && !state.screenSvg.writes()) return;
  Screen screen = CurrentScreen(state);
  state.screenDump.append(screen);
  state.screenSvg.write(screen);
}

}  // namespace desk
