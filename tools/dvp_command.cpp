// The dvp command: reading its arguments, and making, changing and showing files.
#include "tools/dvp_command.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "tools/dvp_fields.h"

namespace dvp {

namespace {

const char kSynopsis[] =
    "usage: dvp make FILE --title TEXT --program NAME [--drive LETTER] [--dir DIR]\n"
    "               [--params TEXT]\n"
    "       dvp set FILE [--title TEXT] [--program NAME] [--drive LETTER|none] [--dir DIR]\n"
    "               [--params TEXT]\n"
    "       dvp show FILE...\n";

const char kHelp[] =
    "\n"
    "make writes a new program information file of 416 bytes; set changes the fields given\n"
    "and keeps every other byte of the file; show prints the fields of each file.\n"
    "\n"
    "  --title TEXT     the title, at most 30 characters\n"
    "  --program NAME   the program, at most 63 characters: a DOS name such as C:\\bin\\ls,\n"
    "                   or a bare name, looked for in the directory, then on PATH\n"
    "  --drive LETTER   the drive; none (or empty): the menu item's PATH or the current drive\n"
    "  --dir DIR        the directory without its drive, such as \\tmp, at most 63 characters;\n"
    "                   empty: the menu item's PATH or the current directory\n"
    "  --params TEXT    the parameters, at most 63 characters; ? has them supplied at start:\n"
    "                   the menu item's PARM, or typed into a prompt when PARM is ?\n";

int UsageFault(const std::string& message, std::ostream& err) {
  err << "dvp: " << message << "\n" << kSynopsis << "(dvp --help tells more)\n";
  return kUsageFault;
}

bool SetOption(const std::string& name, const std::string& value, FieldChanges& changes) {
  if (name == "--title") {
    changes.title = value;
  } else if (name == "--program") {
    changes.program = value;
  } else if (name == "--drive") {
    bool none = value.empty() || value == "none";
    changes.drive = none ? kNoDrive : value.size() == 1 ? value[0] : '\0';
  } else if (name == "--dir") {
    changes.directory = value;
  } else if (name == "--params") {
    changes.parameters = value;
  } else {
    return false;
  }
  return true;
}

// The options after the file name, each with its value; false with a message.
bool ParseOptions(const std::vector<std::string>& args, FieldChanges& changes, std::string& error) {
  for (std::size_t i = 1; i < args.size(); i += 2) {
    if (args[i].rfind("--", 0) != 0) {
      error = "\"" + args[i] + "\" is no option";
      return false;
    }
    if (i + 1 >= args.size()) {
      error = args[i] + " needs a value";
      return false;
    }
    if (!SetOption(args[i], args[i + 1], changes)) {
      error = "unknown option " + args[i];
      return false;
    }
  }
  return CheckChanges(changes, error);
}

// The whole file at path; false, with a message, when it cannot be read.
bool ReadFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::ostream& err) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  bool ok = file != nullptr;
  std::uint8_t block[4096];
  for (std::size_t n; ok && (n = std::fread(block, 1, sizeof block, file)) > 0;) {
    bytes.insert(bytes.end(), block, block + n);
  }
  if (ok) ok = !std::ferror(file);
  if (file) std::fclose(file);
  if (!ok) err << "dvp: cannot read " << path << ": " << std::strerror(errno) << "\n";
  return ok;
}

bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes, std::ostream& err) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  out.close();
  if (out) return true;
  err << "dvp: cannot write " << path << ": " << std::strerror(errno) << "\n";
  return false;
}

bool NeedsFile(const std::vector<std::string>& args, const char* command, std::string& error) {
  if (!args.empty() && args[0].rfind("--", 0) != 0) return true;
  error = std::string(command) + " needs a FILE";
  return false;
}

int Make(const std::vector<std::string>& args, std::ostream& err) {
  FieldChanges changes;
  std::string error;
  if (!NeedsFile(args, "make", error) || !ParseOptions(args, changes, error)) {
    return UsageFault(error, err);
  }
  if (!changes.title || !changes.program)
    return UsageFault("make needs --title and --program", err);
  std::vector<std::uint8_t> image = EmptyImage();
  ApplyChanges(image, changes);
  return WriteFile(args[0], image, err) ? kDone : kFileFault;
}

int Set(const std::vector<std::string>& args, std::ostream& err) {
  FieldChanges changes;
  std::string error;
  if (!NeedsFile(args, "set", error) || !ParseOptions(args, changes, error)) {
    return UsageFault(error, err);
  }
  if (args.size() < 3) return UsageFault("set needs at least one field to change", err);
  std::vector<std::uint8_t> image;
  if (!ReadFile(args[0], image, err)) return kFileFault;
  ApplyChanges(image, changes);
  return WriteFile(args[0], image, err) ? kDone : kFileFault;
}

// Shows every file it can read, a blank line between two; a file that cannot be read is
// reported and the rest are still shown.
int Show(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) return UsageFault("show needs a FILE", err);
  int status = kDone;
  bool first = true;
  for (const std::string& path : args) {
    std::vector<std::uint8_t> image;
    if (!ReadFile(path, image, err)) {
      status = kFileFault;
      continue;
    }
    out << (first ? "" : "\n") << ShowText(path, image);
    first = false;
  }
  return status;
}

}  // namespace

int RunDvp(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) return UsageFault("no command", err);
  const std::string& command = args[0];
  std::vector<std::string> rest(args.begin() + 1, args.end());
  if (command == "--help" || command == "-h" || command == "help") {
    out << kSynopsis << kHelp;
    return kDone;
  }
  if (command == "make") return Make(rest, err);
  if (command == "set") return Set(rest, err);
  if (command == "show") return Show(rest, out, err);
  return UsageFault("unknown command " + command, err);
}

}  // namespace dvp
