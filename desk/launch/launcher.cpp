// Starting applications from program information images, as separate host processes.
#include "desk/launch/launcher.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "desk/core/host_files.h"
#include "desk/core/terminal_device.h"
#include "desk/launch/command_line.h"
#include "desk/launch/program_path.h"
#include "desk/screen/outside_text.h"
#include "desk/terminal/signals.h"

extern char** environ;

namespace desk {
namespace {

using dvpfile::ProgramInfo;

constexpr std::uint16_t kFirstTaskSegment = 0x4001;

std::string Quoted(const std::string& text) {
  return QuotedText(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

// The drive byte as a character when printable, else \xHH.
std::string DriveText(std::uint8_t drive) {
  return drive >= 0x20 && drive <= 0x7E ? std::string(1, char(drive)) : "\\x" + HexByte(drive);
}

std::string StartLine(std::size_t length, const ProgramInfo& info, std::uint16_t segment) {
  return "start len=" + HexWord(std::uint16_t(length)) + " drive=" + DriveText(info.drive) +
         " dir=" + Quoted(info.directory) + " parms=" + Quoted(info.parameters) +
         " program=" + Quoted(info.program) + " -> " + HexHandle(std::uint32_t(segment) << 16);
}

// What a started process's standard streams are: the null device for input (a process beside
// the desk), the null device for all three (tmux, which only opens a window), the desk's own, or
// the terminal the desk holds (its own streams, or /dev/tty when those are redirected).
enum class Streams { kNullInput, kNullAll, kInherited, kTerminal };

// Starts command[0] (looked for on the host's PATH when it has no slash) with the command's
// words as its arguments, without a shell, in folder; -1 on failure.
pid_t Spawn(const std::vector<std::string>& command, const std::string& folder, Streams streams) {
  std::vector<char*> argv;
  for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (streams == Streams::kNullInput || streams == Streams::kNullAll) {
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  }
  if (streams == Streams::kTerminal && !DeskTerminal().standard) {
    // The desk's standard streams are redirected: the program gets the terminal the desk holds.
    posix_spawn_file_actions_adddup2(&actions, DeskTerminal().input, 0);
    posix_spawn_file_actions_adddup2(&actions, DeskTerminal().output, 1);
  }
  if (streams == Streams::kNullAll) {
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  }
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  pid_t pid;
  int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return error == 0 ? pid : -1;
}

// Waits for the process to end; its exit status as waitpid gives it, or -1.
int WaitFor(pid_t pid) {
  int status = -1;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return status;
}

// The command that has tmux open a new window for the program, named after the application's
// title, and then set the window's remain-on-exit: on keeps it, with the program's last output,
// when the program ends, unless the image closes on exit. Both commands run in one go in the tmux
// server, before it can see the program end; the second applies to the current window, which
// new-window has just made the new one. The window starts in the folder tmux itself is started in
// (RunInTmux), as new-window without -c does: a folder given with -c would be expanded as a format.
// The title goes through TmuxWindowName, the program and its arguments through TmuxCommandWord
// (outside_text.h). tmux runs a lone command through its shell and execs two words or more
// directly, so a program without parameters starts through env.
std::vector<std::string> TmuxCommand(const ProgramInfo& info, const std::string& program,
                                     const std::vector<std::string>& arguments) {
  std::vector<std::string> command{"tmux", "new-window"};
  std::string name = TmuxWindowName(info.title);
  if (!name.empty()) command.insert(command.end(), {"-n", name});
  command.push_back("--");
  if (arguments.empty()) command.push_back("env");
  command.push_back(TmuxCommandWord(program));
  for (const std::string& argument : arguments) command.push_back(TmuxCommandWord(argument));
  command.insert(command.end(),
                 {";", "set-option", "-w", "remain-on-exit", info.closeOnExit ? "off" : "on"});
  return command;
}

// Opens the tmux window; true when tmux did.
bool RunInTmux(const std::vector<std::string>& command, const std::string& folder) {
  pid_t pid = Spawn(command, folder, Streams::kNullAll);
  if (pid < 0) return false;
  int status = WaitFor(pid);
  return status >= 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A host program found, and what a launch mode's function may need to run it.
struct HostStart {
  const ProgramInfo& info;
  const std::string& program;  // its host path
  const std::vector<std::string>& arguments;
  const std::string& folder;  // the application's directory on the host, absolute
  const TerminalHandover& handover;
  std::vector<pid_t>& started;  // the processes the desk waits for at its end
};

std::vector<std::string> CommandOf(const HostStart& host) {
  std::vector<std::string> command{host.program};
  command.insert(command.end(), host.arguments.begin(), host.arguments.end());
  return command;
}

bool RunInTmuxWindow(const HostStart& host) {
  return RunInTmux(TmuxCommand(host.info, host.program, host.arguments), host.folder);
}

// The terminal is the program's until it ends: meanwhile SIGINT from the keyboard is its alone,
// and SIGTERM and SIGHUP sent to the desk are passed on to it. Its last output stays until a key
// only when the image asks its window to stay open.
bool RunInForeground(const HostStart& host) {
  const TerminalHandover& handover = host.handover;
  if (handover.release) handover.release();
  // On the terminal when the desk holds one; with a key script, on the desk's own streams.
  Streams streams = handover.release ? Streams::kTerminal : Streams::kInherited;
  pid_t pid = Spawn(CommandOf(host), host.folder, streams);
  if (pid > 0) {
    SetForegroundChild(pid);
    int status = WaitFor(pid);
    SetForegroundChild(0);
    if (handover.ended && !host.info.closeOnExit) handover.ended(host.info.title, status);
  }
  if (handover.retake) handover.retake();
  return pid > 0;
}

bool RunBeside(const HostStart& host) {
  pid_t pid = Spawn(CommandOf(host), host.folder, Streams::kNullInput);
  if (pid < 0) return false;
  host.started.push_back(pid);
  return true;
}

using RunHost = bool (*)(const HostStart& host);

struct ModeRun {
  LaunchMode mode;
  RunHost run;
};

const ModeRun kModeRuns[] = {
#define DESK_LAUNCH_MODE_RUN(mode, word, run) {LaunchMode::mode, run},
    DESK_LAUNCH_MODES(DESK_LAUNCH_MODE_RUN)
#undef DESK_LAUNCH_MODE_RUN
};

RunHost RunOf(LaunchMode mode) {
  for (const ModeRun& row : kModeRuns) {
    if (row.mode == mode) return row.run;
  }
  return nullptr;
}

}  // namespace

std::vector<std::string> SplitParameters(const std::string& parameters) {
  std::vector<std::string> arguments;
  std::size_t start = 0;
  while ((start = parameters.find_first_not_of(' ', start)) != std::string::npos) {
    std::size_t end = std::min(parameters.find(' ', start), parameters.size());
    arguments.push_back(parameters.substr(start, end - start));
    start = end;
  }
  return arguments;
}

Launcher::Launcher(const Config& config, const DriveMap& drives, Trace& trace)
    : config_(config),
      drives_(drives),
      trace_(trace),
      nextSegment_(kFirstTaskSegment),
      dosbox_(config.drives, drives, trace) {}

std::uint16_t Launcher::start(const std::vector<std::uint8_t>& image) {
  ProgramInfo info = dvpfile::ReadProgramInfo(image);
  std::uint16_t segment = 0;
  if (startApplication(info)) segment = nextSegment_++;
  trace_.line(StartLine(image.size(), info, segment));
  return segment;
}

// Starts the application of info in the launch mode; false when its program or its directory is
// not there or the process cannot be started. A mode without a function starts nothing.
bool Launcher::startApplication(const ProgramInfo& info) {
  RunHost run = RunOf(config_.launch);
  if (!run) return true;
  if (StartKindOf(info) != StartKind::kHost) return dosbox_.start(info);
  ProgramInfo started = AsStarted(info);
  std::string folder = drives_.hostPath(ApplicationDirectory(drives_, started));
  std::string program = ProgramPath(drives_, started);
  if (!IsDirectory(folder) || program.empty()) return false;
  folder = AbsolutePath(folder);
  std::vector<std::string> arguments = SplitParameters(started.parameters);
  return run({info, program, arguments, folder, handover_, started_});
}

void Launcher::waitForAll() {
  for (pid_t pid : started_) WaitFor(pid);
  started_.clear();
  dosbox_.waitForAll();
}

}  // namespace desk
