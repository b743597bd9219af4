// skipjack-check: loads a menu description file with the menu's own loader and reports its first
// fault as the menu would, or, when it loads, what picking each item would run into.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "desk/core/config.h"
#include "desk/dos/drive_map.h"
#include "formats/version.h"
#include "machine/host/interrupt_handler.h"
#include "tools/check/check_handler.h"
#include "tools/check/diagnostic.h"
#include "tools/check/item_checks.h"
#include "tools/check/menu_load.h"

namespace {

// Exit codes of Check and main: kWarnings only when the file loads and at least one item draws a
// warning; any load fault, usage error, configuration failure or escaped exception gives kError.
constexpr int kClean = 0;
constexpr int kWarnings = 1;
constexpr int kError = 2;

const char kUsage[] = "usage: skipjack-check MENU.MDF\n       skipjack-check --help | --version\n";

const char kAbout[] =
    "\nLoads the menu description file with the menu's own loader and reports its first fault,\n"
    "or what picking each item would run into. Exit code 0: all is well; 1: warnings only;\n"
    "2: an error. The manual page: skipjack-check(1).\n";

void Print(const std::string& file, const check::Diagnostic& diagnostic) {
  std::printf("%s\n", check::FormatDiagnostic(file, diagnostic).c_str());
}

int Check(const std::string& file) {
  desk::Config config;
  std::string error;
  if (!desk::ConfigFromEnvironment(config, error)) {
    std::fprintf(stderr, "skipjack-check: %s\n", error.c_str());
    return kError;
  }
  desk::DriveMap drives(config.drives);
  check::CheckHandler handler(config, drives);
  // The handler must be installed before LoadMenu, which takes a failed load's message from this
  // handler's box text or standard error.
  InstallInterruptServer(&handler);
  check::MenuLoad load = check::LoadMenu(file, handler);
  if (!load.loaded) {
    // A failed load gives exactly one error, at the reader's line (none when the file never
    // opened); OneLine flattens the box text, whose lines are joined by CR LF.
    Print(file, {load.line, check::Severity::kError, check::OneLine(load.message)});
    return kError;
  }
  // Items are checked only after a full load, against the same drive map the handler was given,
  // each warning at its item's :ITEM line.
  std::vector<check::Diagnostic> warnings = check::CheckItems(drives, load.itemLines);
  for (const check::Diagnostic& warning : warnings) Print(file, warning);
  return warnings.empty() ? kClean : kWarnings;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h")) {
    std::fputs(kUsage, stdout);
    std::fputs(kAbout, stdout);
    return kClean;
  }
  if (arguments.size() == 1 && arguments[0] == "--version") {
    std::puts("skipjack-check (" SKIPJACK_BANNER ")");
    return kClean;
  }
  // No argument, several, an empty one or any other word starting with '-' (so --help with more
  // after it too) is a usage error on standard error.
  if (arguments.size() != 1 || arguments[0].empty() || arguments[0][0] == '-') {
    std::fputs(kUsage, stderr);
    return kError;
  }
  // LoadMenu catches only ProgramEnd; any other std::exception from the loader or item checks ends
  // here with kError.
  try {
    return Check(arguments[0]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "skipjack-check: %s\n", e.what());
    return kError;
  }
}
