// dvp: makes and shows program information files.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "desk/launcher.h"
#include "desk/trace.h"

namespace {

const char kUsage[] =
    "usage: dvp make FILE --title TEXT --program NAME [--drive LETTER] [--dir DIR] "
    "[--params TEXT]\n"
    "       dvp show FILE\n"
    "make writes a program information file of 416 bytes; --params '?' asks for the\n"
    "parameters at start. show prints the fields of a program information file.\n";

constexpr std::size_t kImageSize = 416;
constexpr std::size_t kTitleOffset = 0x02, kTitleSize = 30;
constexpr std::size_t kProgramOffset = 0x24;
constexpr std::size_t kDriveOffset = 0x64;
constexpr std::size_t kDirectoryOffset = 0x65;
constexpr std::size_t kParametersOffset = 0xA5;
// The zero-ended fields hold 64 bytes: 63 characters and the zero.
constexpr std::size_t kTextLimit = 63;

struct MakeOptions {
  std::string file, title, program, directory, parameters;
  char drive = ' ';  // a blank: no drive given
  bool hasTitle = false, hasProgram = false;
};

int UsageError(const std::string& message) {
  std::fprintf(stderr, "dvp: %s\n%s", message.c_str(), kUsage);
  return 2;
}

bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Takes one option and its value from args at i; false with a message when it is not one.
bool TakeOption(const std::vector<std::string>& args, std::size_t& i, MakeOptions& options,
                std::string& error) {
  const std::string& name = args[i];
  if (i + 1 >= args.size()) {
    error = name + " needs a value";
    return false;
  }
  const std::string& value = args[++i];
  if (name == "--title") {
    options.title = value;
    options.hasTitle = true;
  } else if (name == "--program") {
    options.program = value;
    options.hasProgram = true;
  } else if (name == "--drive" && value.size() == 1 && IsLetter(value[0])) {
    options.drive = value[0];
  } else if (name == "--drive") {
    error = "--drive takes one letter, not \"" + value + "\"";
  } else if (name == "--dir") {
    options.directory = value;
  } else if (name == "--params") {
    options.parameters = value;
  } else {
    error = "unknown option " + name;
  }
  return error.empty();
}

bool CheckLength(const char* what, const std::string& value, std::size_t limit,
                 std::string& error) {
  if (value.size() <= limit) return true;
  error = std::string(what) + " is longer than " + std::to_string(limit) + " characters";
  return false;
}

bool ParseMake(const std::vector<std::string>& args, MakeOptions& options, std::string& error) {
  if (args.empty() || args[0].rfind("--", 0) == 0) {
    error = "make needs a FILE";
    return false;
  }
  options.file = args[0];
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (!TakeOption(args, i, options, error)) return false;
  }
  if (!options.hasTitle || !options.hasProgram) {
    error = "make needs --title and --program";
    return false;
  }
  return CheckLength("the title", options.title, kTitleSize, error) &&
         CheckLength("the program", options.program, kTextLimit, error) &&
         CheckLength("the directory", options.directory, kTextLimit, error) &&
         CheckLength("the parameters", options.parameters, kTextLimit, error);
}

void Put(std::vector<std::uint8_t>& image, std::size_t offset, const std::string& text) {
  std::copy(text.begin(), text.end(), image.begin() + offset);
}

// The image: zero but for the title (blank-padded), the zero-ended texts and the drive byte.
std::vector<std::uint8_t> BuildImage(const MakeOptions& options) {
  std::vector<std::uint8_t> image(kImageSize, 0);
  Put(image, kTitleOffset, options.title + std::string(kTitleSize - options.title.size(), ' '));
  Put(image, kProgramOffset, options.program);
  image[kDriveOffset] = std::uint8_t(options.drive);
  Put(image, kDirectoryOffset, options.directory);
  Put(image, kParametersOffset, options.parameters);
  return image;
}

int Make(const std::vector<std::string>& args) {
  MakeOptions options;
  std::string error;
  if (!ParseMake(args, options, error)) return UsageError(error);
  std::vector<std::uint8_t> image = BuildImage(options);
  std::ofstream out(options.file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(image.data()), std::streamsize(image.size()));
  out.close();
  if (!out) {
    std::fprintf(stderr, "dvp: cannot write %s: %s\n", options.file.c_str(), std::strerror(errno));
    return 1;
  }
  return 0;
}

std::string Quoted(const std::string& text) {
  return desk::QuotedText(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

// The whole file at path; false with errno set when it cannot be read.
bool ReadFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  std::uint8_t block[4096];
  std::size_t n;
  while ((n = std::fread(block, 1, sizeof block, file)) > 0)
    bytes.insert(bytes.end(), block, block + n);
  bool ok = !std::ferror(file);
  std::fclose(file);
  return ok;
}

int Show(const std::vector<std::string>& args) {
  if (args.size() != 1) return UsageError("show needs exactly one FILE");
  std::vector<std::uint8_t> image;
  if (!ReadFile(args[0], image)) {
    std::fprintf(stderr, "dvp: cannot read %s: %s\n", args[0].c_str(), std::strerror(errno));
    return 1;
  }
  desk::ProgramInfo info = desk::ParseProgramInfo(image);
  std::printf("length: %zu bytes\n", image.size());
  std::printf("title: %s\n", Quoted(info.title).c_str());
  std::printf("program: %s\n", Quoted(info.program).c_str());
  std::printf("drive: %s\n", desk::QuotedText(&info.drive, image.size() > kDriveOffset).c_str());
  std::printf("directory: %s\n", Quoted(info.directory).c_str());
  std::printf("parameters: %s\n", Quoted(info.parameters).c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return UsageError("no command");
  std::string command = args[0];
  args.erase(args.begin());
  if (command == "--help" || command == "-h") {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (command == "make") return Make(args);
  if (command == "show") return Show(args);
  return UsageError("unknown command " + command);
}
