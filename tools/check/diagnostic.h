// A finding of skipjack-check as the one line that editors and CI logs read:
// FILE:LINE: SEVERITY: TEXT, as compilers write them.
#ifndef SKIPJACK_TOOLS_CHECK_DIAGNOSTIC_H
#define SKIPJACK_TOOLS_CHECK_DIAGNOSTIC_H

#include <cstdint>
#include <optional>
#include <string>

namespace check {

enum class Severity { kError, kWarning };

struct Diagnostic {
  std::optional<std::int32_t> line;  // none: about the file as a whole
  Severity severity;
  std::string text;  // any bytes
};

// "FILE:LINE: error: TEXT", or "FILE: error: TEXT" without a line. TEXT is plain ASCII, every
// byte outside 20h to 7Eh written \xHH (a menu's bytes are code page 437, not the host's). FILE
// keeps its bytes, the host's name of the file, but for control characters, written \xHH too:
// each diagnostic stays one line.
std::string FormatDiagnostic(const std::string& file, const Diagnostic& diagnostic);

// A message of the menu as one line: its lines (CR LF between them) without the blanks that the
// box puts at their left and right, joined by one blank; empty lines dropped.
std::string OneLine(const std::string& message);

}  // namespace check

#endif
