// The checks of a loaded menu's items.
#include "tools/check/item_checks.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "desk/launch/command_line.h"
#include "desk/launch/program_path.h"
#include "dos/current_directory.h"
#include "dos/dos_file.h"
#include "dvpfile/image_checks.h"
#include "dvpfile/image_file.h"
#include "dvpfile/program_info.h"
#include "menu/dvp_image.h"
#include "menu/launch_rules.h"
#include "menufile/menu_model.h"

namespace check {
namespace {

template <std::uint16_t N>
std::string Text(const ShortString<N>& text) {
  return std::string(text.chars, text.length);
}

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

// A path that names nothing: no such file, or a folder on the way that is none.
bool NamesNothing(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

bool IsRegularFile(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// An item's findings, each a warning at its line.
struct ItemFindings {
  std::int32_t line;
  std::string label;  // "item ID: "
  std::vector<Diagnostic>& out;

  void add(const std::string& text) { out.push_back({line, Severity::kWarning, label + text}); }
};

// What the launch makes of the file: the image the start receives, and whether PARM or the
// prompt fills its parameters.
struct Launched {
  dvpfile::ProgramInfo info;
  bool asksForParameters;
};

// The launch's own buffer and rules: cleared, the bytes read (at most DvpSize), the drive and
// directory filled from the item's PATH or the current directory. The rules may write past the
// bytes read, but only those reach the start.
Launched AsTheLaunchHasIt(const dvpfile::Image& file, const MenuItem& item,
                          const ShortString<65>& currentDirectory) {
  uint8_t DvpBuffer[DvpSize] = {};
  std::size_t countRead = std::min<std::size_t>(file.size(), DvpSize);
  std::copy_n(file.begin(), countRead, DvpBuffer);
  Launched launched;
  launched.asksForParameters = AsksForParameters(DvpBuffer);
  FillDrive(DvpBuffer, View(item.Path), View(currentDirectory));
  FillDirectory(DvpBuffer, View(item.Path), View(currentDirectory));
  launched.info = dvpfile::ReadProgramInfo(dvpfile::Image(DvpBuffer, DvpBuffer + countRead));
  return launched;
}

// The program found as the start finds it, the first word of the program field: a DOS program
// on the mapped drives, else a host one; a DOS internal command is COMMAND.COM's own.
void CheckProgram(const dvpfile::ProgramInfo& image, const std::string& dvp,
                  const desk::DriveMap& drives, ItemFindings& findings) {
  dvpfile::ProgramInfo info = desk::AsStarted(image);
  const std::string& program = info.program;
  std::string of = " of " + Quoted(dvp);
  if (program.empty())
    return findings.add("program information file " + Quoted(dvp) + " names no program");
  if (desk::IsDosInternalCommand(program)) return;
  if (dvpfile::IsDosProgramName(program)) {
    std::string dosName = desk::DosProgramName(drives, info);
    std::string path = drives.hostPath(dosName);
    if (!IsRegularFile(path)) {
      findings.add("DOS program " + Quoted(program) + of + " not found (no file " + dosName + ", " +
                   path + ")");
    }
    return;
  }
  if (!desk::ProgramPath(drives, info).empty()) return;
  if (desk::NamedByPath(program)) {
    findings.add("program " + Quoted(program) + of + " not found (no executable file " +
                 drives.hostPath(program) + ")");
  } else {
    findings.add("program " + Quoted(program) + of + " not found (not in " +
                 desk::ApplicationDirectory(drives, info) + ", nor on PATH)");
  }
}

// The program information file, its program and PARM.
void CheckProgramInformation(const MenuItem& item, const ShortString<65>& currentDirectory,
                             const desk::DriveMap& drives, ItemFindings& findings) {
  // The launch opens the name as DOS takes it, cut to what OpenFile hands DOS.
  std::string dvp = Text(item.Dvp).substr(0, OpenNameLimit);
  std::string path = drives.hostPath(dvp);
  std::string file = "program information file " + Quoted(dvp);
  if (NamesNothing(path)) return findings.add(file + " not found (" + path + ")");
  dvpfile::Image image;
  std::string error;
  if (!dvpfile::ReadImageFile(path, image, error)) return findings.add(file + ": " + error);
  for (const dvpfile::Fault& fault : dvpfile::FindFaults(image))
    findings.add(file + ": " + fault.text);
  Launched launched = AsTheLaunchHasIt(image, item, currentDirectory);
  CheckProgram(launched.info, dvp, drives, findings);
  if (item.Parm.length > 0 && !launched.asksForParameters) {
    findings.add("PARM is never used: the parameters of " + Quoted(dvp) + " are " +
                 Quoted(launched.info.parameters) + ", not \"?\"");
  }
}

void CheckParmPrompt(const MenuItem& item, ItemFindings& findings) {
  if (item.ParmPrompt.length > 0 && !PromptsForParameters(View(item.Parm))) {
    findings.add("PARMPROMPT is never shown: PARM is not \"?\"");
  }
}

// ASCII letters alone, as DESQview matches the keys typed with a field's.
char Upper(char c) {
  return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

bool SameKeys(const MenuItem& a, const MenuItem& b) {
  return Upper(a.Id[0]) == Upper(b.Id[0]) && Upper(a.Id[1]) == Upper(b.Id[1]);
}

// The first earlier item whose ID takes this item's keys.
void CheckId(int16_t n, const std::vector<std::int32_t>& itemLines, ItemFindings& findings) {
  const MenuItem& item = MenuModel.Items[n];
  std::string id(item.Id, 2);
  for (int16_t earlier = 1; earlier < n; ++earlier) {
    const MenuItem& other = MenuModel.Items[earlier];
    if (!SameKeys(item, other)) continue;
    std::string otherId(other.Id, 2);
    std::string at = " of the item at line " + std::to_string(itemLines[earlier - 1]);
    std::string why = ": its keys pick that item, never this one";
    if (otherId == id) return findings.add("ID " + Quoted(id) + " is also the ID" + at + why);
    return findings.add("ID " + Quoted(id) + " differs only in letter case from " +
                        Quoted(otherId) + at + why);
  }
}

}  // namespace

std::vector<Diagnostic> CheckItems(const desk::DriveMap& drives,
                                   const std::vector<std::int32_t>& itemLines) {
  std::vector<Diagnostic> warnings;
  ShortString<65> currentDirectory;
  GetCurrentDirectory(currentDirectory);
  for (int16_t n = 1; n <= MenuModel.ItemCount; ++n) {
    const MenuItem& item = MenuModel.Items[n];
    ItemFindings findings{itemLines[n - 1], "item " + std::string(item.Id, 2) + ": ", warnings};
    CheckProgramInformation(item, currentDirectory, drives, findings);
    CheckParmPrompt(item, findings);
    CheckId(n, itemLines, findings);
  }
  return warnings;
}

}  // namespace check
