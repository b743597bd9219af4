// A DOS program's start in DOSBox, decided without touching anything: the DOS names of its drive,
// directory and program, its command tail, the drives DOSBox mounts, and the configuration the
// desk generates for it.
#ifndef SKIPJACK_DESK_LAUNCH_DOSBOX_SETUP_H
#define SKIPJACK_DESK_LAUNCH_DOSBOX_SETUP_H

#include <map>
#include <string>
#include <vector>

#include "desk/dos/drive_map.h"
#include "desk/launch/command_line.h"
#include "desk/launch/loader/load_request.h"
#include "dvpfile/program_info.h"

namespace desk {

using dvpfile::ProgramInfo;

// True when name is one name DOS can use: `.`, `..`, or 1 to 8 characters, then optionally a dot
// and 1 to 3 more, each a letter (either case), a digit, one of !#$%&'()-@^_`{}~ or a byte from
// 80h on.
bool IsDosName(const std::string& name);

// Where a DOS program starts, in DOS names.
struct DosPlace {
  char drive = 'C';       // upper case
  std::string directory;  // from its backslash: "\" or "\WORK\SUB"
  std::string program;    // drive, colon and the whole path: "C:\WORK\ED.EXE"
};

// The image's drive and directory and its program's name as whole DOS names, slashes turned into
// backslashes. A drive byte that is no letter is the current drive; an empty directory is the
// drive's current one, and one without a leading backslash lies below that. A program name
// without a drive is on the image's drive, in the image's directory unless it starts with a
// backslash; one with a drive but no leading backslash lies in the image's directory when the
// drive is the image's, else in that drive's root, where DOSBox starts every other drive. This is
// DosProgramName's rule (program_path.h) with every name made whole, since DOSBox does not share
// the desk's current directories; only a letter before the colon is a drive here.
DosPlace DosPlaceOf(const ProgramInfo& info, const DriveMap& drives);

// What EXEC starts: the program's DOS name, and the command tail (without its length byte and CR).
struct DosExec {
  std::string program;
  std::string tail;
};

// The tail of a .COM or .EXE program is a blank and the parameters as they are, or nothing when
// they are empty, as COMMAND.COM hands a program what follows its name. A batch file runs in
// DOSBox's COMMAND.COM, with the tail " /C NAME" and a blank and the parameters; since
// COMMAND.COM reads that line, parameters that hold <, >, |, % or a byte below 20h are refused.
// A tail longer than DOS's 126 bytes is refused, never cut. On refusal, false with the reason.
bool DosExecOf(const DosPlace& place, const std::string& parameters, DosExec& exec,
               std::string& reason);

// The exec of a command line that COMMAND.COM runs: DOSBox's COMMAND.COM with the tail " /C " and
// the line, byte for byte, so that its shell characters are COMMAND.COM's, as under DESQview. A
// line with a byte below 20h (a CR would end the tail early) or a tail longer than DOS's 126
// bytes is refused; on refusal, false with the reason.
bool CommandLineExecOf(const std::string& line, DosExec& exec, std::string& reason);

// Whether every part of a DOS name (after its drive, between backslashes) is a name DOS can use;
// when one is not, false with that part in bad.
bool AllDosNames(const std::string& path, std::string& bad);

// The letters of the drives DOSBox mounts (each from the host folder the drive map gives it), in
// letter order: each drive that DESK_DRIVES names (named), and each of the needed drives. Z is
// DOSBox's own (its COMMAND.COM and tools) and is never mounted.
std::vector<char> DosBoxDrives(const std::map<char, std::string>& named,
                               const std::vector<char>& needed);

// The drive of the loader: the last letter from Y down to A that the drives leave free; 0 when
// there is none.
char LoaderDrive(const std::vector<char>& drives);

// The desk's private folder for one DOSBox holds its configuration, a folder for each drive (a
// link to the drive's host folder, named by the drive's letter in lower case) and the loader's
// folder with the loader and its request.
inline constexpr char kConfigName[] = "dosbox.conf";
inline constexpr char kLoaderFolder[] = "loader";
inline constexpr char kLoaderName[] = "LOADER.COM";
inline constexpr char kRequestName[] = "REQUEST.DAT";
std::string DriveFolderName(char letter);

// True when a path holds only letters, digits and / . _ - : DOSBox's autoexec takes it as it is.
bool IsPlainPath(const std::string& path);

// The configuration DOSBox runs from: an autoexec of fixed commands only, which mounts each drive
// from its folder in the private folder `folder` (a plain path), mounts the loader's folder, runs
// the loader with its request, and ends DOSBox with `exit` when the program's end is to close it.
std::string DosBoxConfig(const std::string& folder, const std::vector<char>& drives,
                         char loaderDrive, bool closeOnExit);

// Everything a start needs, decided from the program information and the drive map.
struct DosBoxPlan {
  StartKind kind = StartKind::kDosProgram;  // kCommandLine: COMMAND.COM runs the program field
  DosPlace place;
  DosExec exec;
  LoadRequest request;
  std::vector<char> drives;  // mounted, in letter order
  char loaderDrive = 0;
};

// Plans the start of info's DOS program, or of its program field through COMMAND.COM
// (StartKindOf); false with the reason when DOSBox cannot start it: a drive Z, a name DOS cannot
// use, parameters DosExecOf or a line CommandLineExecOf refuses, or no letter left for the loader.
// Only a DOS program alone has its name checked and its drive mounted: COMMAND.COM finds the
// program of a command line itself.
bool PlanDosBoxStart(const ProgramInfo& info, const std::map<char, std::string>& named,
                     const DriveMap& drives, DosBoxPlan& plan, std::string& reason);

}  // namespace desk

#endif
