// The dvp command: reading its arguments, and making, changing and showing files.
#include "tools/dvp_command.h"

#include <cstdint>

#include "dvpfile/field_table.h"
#include "dvpfile/field_value.h"
#include "dvpfile/image_edit.h"
#include "dvpfile/image_file.h"
#include "dvpfile/text_forms.h"
#include "formats/version.h"
#include "tools/dvp_show.h"

namespace dvp {

namespace {

using dvpfile::FieldChange;
using dvpfile::FieldInfo;
using dvpfile::FieldKind;

// Help prints this, and so does every usage fault, ahead of the pointer to --help.
const char kSynopsis[] =
    "usage: dvp make FILE --title TEXT --program NAME [--FIELD VALUE]...\n"
    "       dvp set FILE --FIELD VALUE [--FIELD VALUE]...\n"
    "       dvp show [--json] FILE...\n"
    "       dvp --help | --version\n";

// Help follows this with one line per settable field.
const char kAbout[] =
    "\n"
    "make writes a new program information file of 416 bytes, version 02h, every field at its\n"
    "default (what DESQview's own program setup writes) but those given; set changes the fields\n"
    "given and keeps every other byte of the file; both write the checksum at 001h in a file of\n"
    "version 01h or later. show prints every field of each file with its offset, and the file's\n"
    "problems (--json: one JSON object a file, each on one line).\n"
    "\n"
    "The fields that options set, with their offsets (make's default in brackets):\n";

// Help follows this with the flag names of each flags field.
const char kForms[] =
    "\n"
    "--params sets flags2 parameters-used when the parameters are not empty and clears it when\n"
    "they are; --max-memory sets flags3 max-memory-given, none clears it, and while it is clear\n"
    "the maximum memory follows --min-memory; --close-on-exit writes 17Ch and flags4\n"
    "close-if-program together; a flags option given wins. A number is decimal, or hex as 0x1C\n"
    "or 1Ch. FLAGS are names separated by commas, none, or a number; names that each start with\n"
    "+ or - set or clear those flags and keep the others:\n";

// What an option's value looks like in the usage.
const char* OptionValue(const FieldInfo& field) {
  // The program field shows NAME in the usage; every other field uses the placeholder from
  // dvpfile.
  return field.where.offset == dvp_layout::kProgram.offset ? "NAME" : dvpfile::Placeholder(field);
}

// The help is built as synopsis, about text, a line per settable field, the forms text, then a
// line per flags field listing its flag names, all in the order of dvpfile::Fields.
std::string Help() {
  std::string help = std::string(kSynopsis) + kAbout;
  for (const FieldInfo& field : dvpfile::Fields()) {
    // A field with no placeholder cannot be set by an option, so it is left out of the list.
    if (!dvpfile::Placeholder(field)) continue;
    std::string option = std::string("--") + field.name + " " + OptionValue(field);
    // The option column is padded to 35 characters, with at least one blank after it. "--title
    // TEXT" (12 characters) grows to 35, while a 40-character option gets just one blank.
    option.resize(std::max<std::size_t>(option.size() + 1, 35), ' ');
    // A null default means make requires the field, and an empty string shows as "empty". The keys
    // and checksum lines below override this with how make computes them.
    std::string made = !field.defaultValue           ? "required"
                       : *field.defaultValue == '\0' ? "empty"
                                                     : field.defaultValue;
    if (field.kind == FieldKind::kKeys) made = "the title's first two letters or digits";
    if (field.kind == FieldKind::kChecksum) made = "the sum from version 01h on";
    help += "  " + dvpfile::HexOffset(field.where.offset) + " " + option + field.description +
            " [" + made + "]\n";
  }
  help += kForms;
  for (const FieldInfo& field : dvpfile::Fields()) {
    if (field.kind != FieldKind::kFlags) continue;
    std::string names;
    for (const dvpfile::FlagName& flag : field.flags)
      names += std::string(names.empty() ? "" : ", ") + flag.name;
    help += std::string("  ") + field.name + ": " + names + "\n";
  }
  return help;
}

int UsageFault(const std::string& message, std::ostream& err) {
  // The message comes first, then the synopsis, and the call returns exit status 2.
  err << "dvp: " << message << "\n" << kSynopsis << "(dvp --help tells more)\n";
  return kUsageFault;
}

int FileFault(const std::string& message, std::ostream& err) {
  err << "dvp: " << message << "\n";
  return kFileFault;
}

// The options after the file name, each with its value; false with a message.
bool ParseOptions(const std::vector<std::string>& args, std::vector<FieldChange>& changes,
                  std::string& error) {
  // args[0] is the file, and options come in pairs from index 1. Stepping by two means a value is
  // never itself checked as an option, so "--title --x" sets the title to "--x".
  for (std::size_t i = 1; i < args.size(); i += 2) {
    if (args[i].rfind("--", 0) != 0) {
      error = "\"" + args[i] + "\" is no option";
      return false;
    }
    // Stripping the leading two characters turns "--title" into the name "title" for lookup.
    const FieldInfo* field = dvpfile::FindField(args[i].substr(2));
    if (field == nullptr) {
      error = "unknown option " + args[i];
      return false;
    }
    // The last option has no value after it.
    if (i + 1 >= args.size()) {
      error = args[i] + " needs a value";
      return false;
    }
    changes.push_back({field, args[i + 1]});
  }
  return true;
}

bool NeedsFile(const std::vector<std::string>& args, const char* command, std::string& error) {
  // The file must come first and must not look like an option, so "dvp make --title X" fails here
  // with "make needs a FILE".
  if (!args.empty() && args[0].rfind("--", 0) != 0) return true;
  error = std::string(command) + " needs a FILE";
  return false;
}

// The text given for the field at where, or nullptr.
const std::string* Given(const std::vector<FieldChange>& changes, dvp_layout::Field where) {
  // The loop keeps the last match, so "--title A --title B" yields "B". Matching is by offset, so
  // two options naming the same bytes both count.
  const std::string* text = nullptr;
  for (const FieldChange& change : changes) {
    if (change.field->where.offset == where.offset) text = &change.text;
  }
  return text;
}

int Make(const std::vector<std::string>& args, std::ostream& err) {
  std::vector<FieldChange> changes;
  std::string error;
  if (!NeedsFile(args, "make", error) || !ParseOptions(args, changes, error)) {
    return UsageFault(error, err);
  }
  const std::string* title = Given(changes, dvp_layout::kTitle);
  // Both options must be given. The title also seeds the new image before all the changes, title
  // included, are applied.
  if (!title || !Given(changes, dvp_layout::kProgram)) {
    return UsageFault("make needs --title and --program", err);
  }
  dvpfile::Image image = dvpfile::NewImage(*title);
  // A value ApplyChanges rejects is a usage fault (status 2). A write failure is a file fault
  // (status 1).
  if (!dvpfile::ApplyChanges(image, changes, error)) return UsageFault(error, err);
  if (!dvpfile::WriteImageFile(args[0], image, error)) return FileFault(error, err);
  return kDone;
}

int Set(const std::vector<std::string>& args, std::ostream& err) {
  std::vector<FieldChange> changes;
  std::string error;
  if (!NeedsFile(args, "set", error) || !ParseOptions(args, changes, error)) {
    return UsageFault(error, err);
  }
  // Without changes, set would only rewrite the file unchanged, so that case is refused.
  if (changes.empty()) return UsageFault("set needs at least one field to change", err);
  dvpfile::Image image;
  // The existing file is read first, so every byte no option touches is written back as it was.
  if (!dvpfile::ReadImageFile(args[0], image, error)) return FileFault(error, err);
  if (!dvpfile::ApplyChanges(image, changes, error)) return UsageFault(error, err);
  if (!dvpfile::WriteImageFile(args[0], image, error)) return FileFault(error, err);
  return kDone;
}

// Shows every file it can read, a blank line between two (as text); a file that cannot be read
// is reported and the rest are still shown.
int Show(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  bool json = false;
  std::vector<std::string> paths;
  // --json may appear anywhere among the arguments and applies to every file.
  for (const std::string& arg : args) {
    if (arg == "--json") {
      json = true;
    } else if (arg.rfind("--", 0) == 0) {
      return UsageFault("unknown option " + arg, err);
    } else {
      paths.push_back(arg);
    }
  }
  if (paths.empty()) return UsageFault("show needs a FILE", err);
  // A failed file sets status to kFileFault but does not stop the loop. Later files are still
  // shown, and the fault status is returned at the end.
  int status = kDone;
  bool first = true;
  for (const std::string& path : paths) {
    dvpfile::Image image;
    std::string error;
    if (!dvpfile::ReadImageFile(path, image, error)) {
      status = FileFault(error, err);
      continue;
    }
    // first tracks the first file actually shown, so a failed first file adds no leading blank
    // line. JSON records end their own lines and get no separator.
    out << (first || json ? "" : "\n") << (json ? ShowJson(path, image) : ShowText(path, image));
    first = false;
  }
  return status;
}

}  // namespace

int RunDvp(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // Nothing after the program name is a usage fault.
  if (args.empty()) return UsageFault("no command", err);
  const std::string& command = args[0];
  std::vector<std::string> rest(args.begin() + 1, args.end());
  if (command == "--help" || command == "-h" || command == "help") {
    out << Help();
    return kDone;
  }
  if (command == "--version") {
    // SKIPJACK_BANNER is joined to the adjacent literals at compile time, so it must expand to a
    // string literal.
    out << "dvp (" SKIPJACK_BANNER ")\n";
    return kDone;
  }
  if (command == "make") return Make(rest, err);
  if (command == "set") return Set(rest, err);
  if (command == "show") return Show(rest, out, err);
  // Any other first word, including unknown options, ends as a usage fault.
  return UsageFault("unknown command " + command, err);
}

}  // namespace dvp
