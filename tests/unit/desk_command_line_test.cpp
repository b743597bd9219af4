// The program field read as a DOS command line: how it starts, and what the start receives.
#include <gtest/gtest.h>

#include "desk/launch/command_line.h"

namespace desk {
namespace {

// Each case checks three views of one item: the kind of start chosen from the program field, the
// program and parameters as started, and the line handed to COMMAND.COM.
TEST(CommandLine, TheFirstWordIsTheProgramAndTheRestComesBeforeTheParameters) {
  struct Case {
    const char* field;
    const char* parameters;
    StartKind kind;
    const char* program;
    const char* startedParameters;
    // The field then the parameters, inner spacing kept: "sample.exe  sampdoc.doc " with "-x"
    // gives "sample.exe  sampdoc.doc -x", the trailing space gone.
    const char* commandComLine;
  };
  // As the cases show, a lone DOS file name starts as a DOS program, "prompt" or a name followed
  // by more words starts as a command line, and other words or an empty field start on the host;
  // "promptly.exe" shows that prompt must be the whole word.
  const Case cases[] = {
      {"QMODEM.EXE", "", StartKind::kDosProgram, "QMODEM.EXE", "", "QMODEM.EXE"},
      {"C:\\4DOS.COM", "/S:E /E=3072 DVSTART", StartKind::kDosProgram, "C:\\4DOS.COM",
       "/S:E /E=3072 DVSTART", "C:\\4DOS.COM /S:E /E=3072 DVSTART"},
      {"\\dv\\ds.bat", "", StartKind::kDosProgram, "\\dv\\ds.bat", "", "\\dv\\ds.bat"},
      {"sample.exe sampdoc.doc", "", StartKind::kCommandLine, "sample.exe", "sampdoc.doc",
       "sample.exe sampdoc.doc"},
      {"sample.exe  sampdoc.doc ", "-x", StartKind::kCommandLine, "sample.exe", "sampdoc.doc -x",
       "sample.exe  sampdoc.doc -x"},
      {"prompt $p$g", "", StartKind::kCommandLine, "prompt", "$p$g", "prompt $p$g"},
      {"PROMPT", "", StartKind::kCommandLine, "PROMPT", "", "PROMPT"},
      {"dosserv", "", StartKind::kHost, "dosserv", "", "dosserv"},
      {"ls -l", "/tmp", StartKind::kHost, "ls", "-l /tmp", "ls -l /tmp"},
      {" touch", "a  b", StartKind::kHost, "touch", "a  b", "touch a  b"},
      {"promptly.exe", "", StartKind::kDosProgram, "promptly.exe", "", "promptly.exe"},
      {"", "", StartKind::kHost, "", "", ""},
  };
  for (const Case& c : cases) {
    dvpfile::ProgramInfo info;
    info.program = c.field;
    info.parameters = c.parameters;
    EXPECT_EQ(StartKindOf(info), c.kind) << c.field;
    // The field's words after the first come before the item's parameters: "ls -l" with "/tmp"
    // starts ls with "-l /tmp".
    dvpfile::ProgramInfo started = AsStarted(info);
    EXPECT_EQ(started.program, c.program) << c.field;
    EXPECT_EQ(started.parameters, c.startedParameters) << c.field;
    EXPECT_EQ(CommandComLine(info), c.commandComLine) << c.field;
  }
}

}  // namespace
}  // namespace desk
