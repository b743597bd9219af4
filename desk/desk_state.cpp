// Building the desk's state, and the helpers its services share.
#include "desk/desk_state.h"

#include <stdexcept>

namespace desk {

namespace {

std::unique_ptr<KeySource> MakeKeySource(const std::string& path) {
  std::vector<KeyEvent> events;
  std::string error;
  // Without a script the source is used up from the start, so nothing ever waits.
  if (!path.empty() && !LoadKeyScript(path, events, error)) throw std::runtime_error(error);
  return std::make_unique<ScriptKeySource>(std::move(events));
}

}  // namespace

DeskState::DeskState(const Config& settings)
    : config(settings),
      trace(config.tracePath),
      drives(config.drives),
      dos(config, drives, trace),
      launcher(config, drives, trace),
      keys(MakeKeySource(config.keysPath)),
      screenDump(config.screenPath) {}

void TraceUnknownCall(DeskState& state, std::uint8_t vector, const Registers& regs) {
  state.trace.line("int " + HexByte(vector) + " AX=" + HexWord(regs.ax));
}

Screen CurrentScreen(const DeskState& state) {
  Screen screen = ComposeScreen(state.objects.windows());
  if (state.errorBox) DrawErrorBox(screen, *state.errorBox);
  return screen;
}

void DumpScreen(DeskState& state) {
  state.screenDump.append(CurrentScreen(state));
}

}  // namespace desk
