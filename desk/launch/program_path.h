// Where an application runs and where its program is found: the launcher starts it from there,
// and skipjack-check looks there for what a start would not find.
#ifndef SKIPJACK_DESK_LAUNCH_PROGRAM_PATH_H
#define SKIPJACK_DESK_LAUNCH_PROGRAM_PATH_H

#include <string>

#include "desk/dos/drive_map.h"
#include "dvpfile/program_info.h"

namespace desk {

// The application's drive letter as the image gives it: the directory's own drive when the
// directory starts with one (`c:\slbbs`), else the drive byte; a drive byte that is no letter
// (00h or a blank: none given) means the current drive.
char ApplicationDrive(const DriveMap& drives, const dvpfile::ProgramInfo& info);

// The image's directory without a drive of its own.
std::string DirectoryOf(const dvpfile::ProgramInfo& info);

// The application's drive and directory as a DOS name, ApplicationDrive and DirectoryOf; an empty
// directory means the drive's current one.
std::string ApplicationDirectory(const DriveMap& drives, const dvpfile::ProgramInfo& info);

// True when the program is named by a path, with a drive or a slash, rather than by a bare name.
bool NamedByPath(const std::string& program);

// The host path of a host program: a name with a drive or a slash is a DOS name; a bare name is
// looked for in the application's directory, then on the host's PATH. Only executable files
// count. "" when none is found.
std::string ProgramPath(const DriveMap& drives, const dvpfile::ProgramInfo& info);

// The whole DOS name of a DOS program, as DOS finds it with the application's drive and
// directory current: a name without a drive lies on the application's drive, in its directory
// unless it starts with a backslash; a name with a drive but no leading backslash lies in the
// application's directory when the drive is the application's, else in that drive's root.
std::string DosProgramName(const DriveMap& drives, const dvpfile::ProgramInfo& info);

// path made absolute against the host's working directory.
std::string AbsolutePath(const std::string& path);

}  // namespace desk

#endif
