// The program's entry: the DESQview version gate, the menu's run and the end.
#include "dos/console.h"
#include "dos/process.h"
#include "driver/program_state.h"
#include "driver/run_menu.h"
#include "dvapi/dv_exit.h"
#include "dvapi/register_calls.h"
#include "dvapi/stream_buffer.h"
#include "machine/machine.h"
#include "util/text.h"

namespace {

const int16_t RequiredVersion = 0x0201;

// "This program requires DESQview version 2.01 or later.", put together from its pieces, each
// at its natural width.
void WriteVersionLine() {
  ShortString<255> line;
  line.length = 0;
  Append(line, View("This program requires DESQview version "));
  AppendNumber(line, 2, 0);
  AppendChar(line, '.');
  AppendNumber(line, 0, 0);
  AppendNumber(line, 1, 0);
  Append(line, View(" or later."));
  WriteLine(View(line));
}

}  // namespace

void ProgramEntry() {
  InitStreamBuffer();
  programState.dvVersion = DvVersion();
  if (programState.dvVersion < RequiredVersion) {
    WriteVersionLine();
  } else {
    SetApiLevel(RequiredVersion);
    RunMenu();
  }
  // Also without DESQview: the object check then fails and nothing is freed.
  DvExit();
  ExitProcess(0);
}
