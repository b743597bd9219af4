// Everything the desk keeps between interrupts, and the few helpers all its services share.
#ifndef SKIPJACK_DESK_DESK_STATE_H
#define SKIPJACK_DESK_DESK_STATE_H

#include <cstdint>
#include <memory>
#include <optional>

#include "desk/core/config.h"
#include "desk/core/faults.h"
#include "desk/core/key_script.h"
#include "desk/core/trace.h"
#include "desk/dos/dos_services.h"
#include "desk/dos/drive_map.h"
#include "desk/dv/display.h"
#include "desk/dv/error_box.h"
#include "desk/dv/messages.h"
#include "desk/dv/objects.h"
#include "desk/dv/register_calls.h"
#include "desk/launch/launcher.h"
#include "desk/screen/screen_dump.h"
#include "desk/screen/screen_svg.h"
#include "desk/terminal/terminal_screen.h"

namespace desk {

struct DeskState {
  // Builds the desk from config; throws std::runtime_error for a key script that cannot be read
  // or parsed and for a trace, screen or picture file that cannot be written.
  explicit DeskState(const Config& config);

  Config config;  // first: the services below keep references to it
  Trace trace;
  FaultInjector faults;  // DESK_FAULTS: counts the calls that can fail, fails those named
  DriveMap drives;
  DosServices dos;
  Launcher launcher;
  std::unique_ptr<TerminalScreen> terminal;  // the terminal front end, when config.terminal
  std::unique_ptr<KeySource> keys;
  ScreenDump screenDump;
  ScreenSvgFile screenSvg;
  ObjectTable objects;
  std::optional<ErrorBox> errorBox;  // shown while set
  Display display;                   // the screen as the services ask for it, drawn from here
  MessageParts messages;             // what each service is given of the above
  RegisterCallParts registerCalls;
  bool shutDown = false;
};

// The screen as it stands: the live windows, and the error box while one is shown.
Screen CurrentScreen(const DeskState& state);

// Draws the screen as it stands on the terminal, when the desk uses one, with the cursor in the
// input field that waits for typing.
void ShowScreen(DeskState& state);

// Ends the session: gives the terminal back, waits for the started applications (in the spawn
// mode; DOSBoxes in every mode), and closes the trace and screen files. Later calls do nothing.
void ShutDown(DeskState& state);

// Ends the process after a caught SIGINT, SIGTERM or SIGHUP: shuts down, then exits with 128 plus
// the signal's number.
[[noreturn]] void EndOnSignal(DeskState& state, int signal);

// The desk is about to wait for input: appends the screen to the screen dump and writes it as the
// screen picture.
void DumpScreen(DeskState& state);

}  // namespace desk

#endif
