// The dvp command on real files: every field through make, set and show (text and JSON), the
// checksum against a sum computed here, the documented sizes, broken and unreadable files, and
// the usage faults.
#include "tools/dvp_command.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <iostream>
#include <numeric>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "desk_temp_folder.h"
#include "dvp_image_builder.h"
#include "dvpfile/field_table.h"
#include "dvpfile/field_value.h"

namespace dvp {
namespace {

// The sum of bytes 02h to 170h, computed here.
std::uint8_t IndependentSum(const std::string& file) {
  // Adds bytes 02h through 170h as unsigned values (begin() + 0x171 is one past the last one) and
  // keeps the low 8 bits. The tests compare the result with the byte at 01h. The file must be at
  // least 171h bytes long.
  return std::uint8_t(std::accumulate(file.begin() + 2, file.begin() + 0x171, 0u,
                                      [](unsigned sum, char c) { return sum + std::uint8_t(c); }));
}

// Gives upper-case hex pairs separated by single blanks, the form show --json uses for "bytes".
// Empty input gives an empty string.
std::string Hex(const std::string& bytes) {
  std::string text;
  char pair[4];
  for (char c : bytes) {
    // pair holds two digits and snprintf's terminating zero.
    std::snprintf(pair, sizeof pair, "%02X", std::uint8_t(c));
    text += (text.empty() ? "" : " ") + std::string(pair);
  }
  return text;
}

// Runs dvp in a scratch folder and keeps what it printed.
class DvpCommand : public ::testing::Test {
 protected:
  // Any argument starting with @ becomes that name's path in the scratch folder, so tests never
  // spell out the folder. The result is RunDvp's exit code.
  int Run(std::vector<std::string> args) {
    for (std::string& arg : args) {
      if (arg.rfind("@", 0) == 0) arg = folder_.at(arg.substr(1));  // @NAME: a scratch file
    }
    // Both captured streams are emptied first, so each run's output stands alone.
    out_.str("");
    err_.str("");
    return RunDvp(args, out_, err_);
  }

  TempFolder folder_;
  std::ostringstream out_, err_;
};

// Makes a file with several fields given and checks the full text of show. There is one line per
// field, in offset order, with a three-digit hex offset, and fields not given show their defaults.
// The expected checksum line uses the sum computed here, so "(right)" is only true if make wrote
// that sum.
TEST_F(DvpCommand, MakeThenShowGivesEveryFieldBackByOffsetAndName) {
  ASSERT_EQ(Run({"make", "@A.DVP", "--title", "Editor", "--program", "ED", "--drive", "d", "--dir",
                 "\\src", "--params", "?", "--close-on-exit", "no"}),
            kDone)
      << err_.str();
  // 416 bytes is the largest documented size, the one make writes.
  std::string file = folder_.readFile("A.DVP");
  ASSERT_EQ(file.size(), 416u);
  char checksum[4];
  // Two hex digits plus snprintf's terminating zero.
  std::snprintf(checksum, sizeof checksum, "%02X", IndependentSum(file));
  ASSERT_EQ(Run({"show", "@A.DVP"}), kDone);
  EXPECT_EQ(out_.str(), "file: " + folder_.at("A.DVP") +
                            "\n"
                            "size: 416 bytes\n"
                            "000h reserved-000h: 00\n"
                            "001h checksum: " +
                            checksum +
                            "h (right)\n"
                            "002h title: \"Editor\"\n"
                            "020h max-memory: 256 K (none given)\n"
                            "022h min-memory: 256 K\n"
                            "024h program: \"ED\"\n"
                            "064h drive: d\n"
                            "065h dir: \"\\src\"\n"
                            "0A5h params: \"?\" (supplied at start)\n"
                            "0E5h screen-mode: default\n"
                            "0E6h text-pages: 1\n"
                            "0E7h first-interrupt: 00h\n"
                            "0E8h last-interrupt: FFh\n"
                            "0E9h virtual-rows: 25\n"
                            "0EAh virtual-columns: 80\n"
                            "0EBh position-row: 0\n"
                            "0ECh position-column: 0\n"
                            "0EDh system-memory: 5 K\n"
                            "0EFh shared-program: \"\"\n"
                            "12Fh shared-data: \"\"\n"
                            "16Fh flags1: 00h (none)\n"
                            "170h flags2: 60h (parameters-used, swaps-vectors)\n"
                            "171h keys: \"ED\"\n"
                            "173h script-buffer: 1066 bytes\n"
                            "175h keyboard-polls: 0 (never)\n"
                            "177h own-colours: yes\n"
                            "178h swappable: yes\n"
                            "179h reserved-179h: 01 01 01\n"
                            "17Ch close-on-exit: no\n"
                            "17Dh needs-floppy: no\n"
                            "17Eh dvp-version: 02h (DESQview 2.2 and later)\n"
                            "17Fh reserved-17Fh: 00\n"
                            "180h window-rows: 25\n"
                            "181h window-columns: 80\n"
                            "182h max-expanded-memory: no limit\n"
                            "184h flags3: 00h (none)\n"
                            "185h keyboard-conflict: 00h (none)\n"
                            "186h graphics-pages: 0\n"
                            "187h extra-system-memory: 0\n"
                            "189h screen-mode-override: default\n"
                            "18Ah serial-ports: none\n"
                            "18Bh flags4: 03h (share-cpu-in-foreground, share-ega-when-zoomed)\n"
                            "18Ch protection-level: 0\n"
                            "18Dh reserved-18Dh: 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
                            "00 00 00\n");
  EXPECT_EQ(err_.str(), "");
}

// A field's value given to make and then to set: the bytes each writes at the field's offset
// (as documented, written out here) and what show prints for them.
struct RoundTrip {
  const char* name;
  std::size_t offset;
  // The value given to make, the bytes it must write at offset, and what show prints for them.
  const char* made;
  std::string madeBytes;
  const char* madeShown;
  // The same three for the value set then writes over the made one.
  const char* changed;
  std::string changedBytes;
  const char* changedShown;
};

// Builds raw bytes from ints, so values such as 0x80 or 0 can be written without string escapes.
std::string B(std::initializer_list<int> bytes) {
  std::string text;
  for (int byte : bytes) text += char(byte);
  return text;
}

// A text in a field of size bytes: blank-padded (a title), or with its zero and then blanks, as
// DESQview writes them.
std::string Text(const std::string& text, std::size_t size, bool zero = true) {
  // With the zero, "ED" in 64 bytes is E, D, 00h and 61 blanks. Without it, "Editor" in 30 bytes
  // gets 24 blanks. size must exceed the text's length, by at least one when the zero is written.
  return zero ? text + '\0' + std::string(size - text.size() - 1, ' ')
              : text + std::string(size - text.size(), ' ');
}

// Word fields are low byte first: 640 is 80h 02h and 2000 is D0h 07h. Some entries show other than
// what was typed. max-memory none writes 256 and shows "256 K (none given)", keys "" writes two
// blanks, and serial-ports 1 shows COM1. Flag lists with +name or -name change the current byte
// (20h plus parameters-used gives 60h), while plain names replace it (08h becomes 03h). Numbers
// take "08h", "0x10" or decimal.
const RoundTrip kRoundTrips[] = {
    {"title", 0x002, "Editor", Text("Editor", 30, false), "\"Editor\"", "Word processor",
     Text("Word processor", 30, false), "\"Word processor\""},
    {"max-memory", 0x020, "640", B({0x80, 0x02}), "640 K", "none", B({0x00, 0x01}),
     "256 K (none given)"},
    {"min-memory", 0x022, "128", B({0x80, 0x00}), "128 K", "512", B({0x00, 0x02}), "512 K"},
    {"program", 0x024, "ED", Text("ED", 64), "\"ED\"", "C:\\WP\\WP.EXE", Text("C:\\WP\\WP.EXE", 64),
     "\"C:\\WP\\WP.EXE\""},
    {"drive", 0x064, "c", "c", "c", "none", " ", "none"},
    {"dir", 0x065, "\\src", Text("\\src", 64), "\"\\src\"", "", Text("", 64), "\"\""},
    {"params", 0x0A5, "?", Text("?", 64), "\"?\" (supplied at start)", "-l /tmp",
     Text("-l /tmp", 64), "\"-l /tmp\""},
    {"screen-mode", 0x0E5, "7", B({7}), "7", "default", B({0x7F}), "default"},
    {"text-pages", 0x0E6, "2", B({2}), "2", "4", B({4}), "4"},
    {"first-interrupt", 0x0E7, "08h", B({0x08}), "08h", "0x10", B({0x10}), "10h"},
    {"last-interrupt", 0x0E8, "7Fh", B({0x7F}), "7Fh", "255", B({0xFF}), "FFh"},
    {"virtual-rows", 0x0E9, "50", B({50}), "50", "25", B({25}), "25"},
    {"virtual-columns", 0x0EA, "132", B({132}), "132", "80", B({80}), "80"},
    {"position-row", 0x0EB, "5", B({5}), "5", "0", B({0}), "0"},
    {"position-column", 0x0EC, "10", B({10}), "10", "40", B({40}), "40"},
    {"system-memory", 0x0ED, "12", B({12, 0}), "12 K", "0", B({0, 0}), "0 K"},
    {"shared-program", 0x0EF, "C:\\DV\\SHARED.EXE", Text("C:\\DV\\SHARED.EXE", 64),
     "\"C:\\DV\\SHARED.EXE\"", "", Text("", 64), "\"\""},
    {"shared-data", 0x12F, "SHARED.DAT", Text("SHARED.DAT", 64), "\"SHARED.DAT\"", "X.DAT",
     Text("X.DAT", 64), "\"X.DAT\""},
    {"flags1", 0x16F, "none", B({0}), "00h (none)", "+uses-coprocessor,+bit1", B({0x22}),
     "22h (uses-coprocessor, bit1)"},
    {"flags2", 0x170, "swaps-vectors", B({0x20}), "20h (swaps-vectors)", "+parameters-used",
     B({0x60}), "60h (parameters-used, swaps-vectors)"},
    {"keys", 0x171, "WP", "WP", "\"WP\"", "", "  ", "\"  \""},
    {"script-buffer", 0x173, "2000", B({0xD0, 0x07}), "2000 bytes", "0", B({0, 0}), "0 bytes"},
    {"keyboard-polls", 0x175, "5", B({5, 0}), "5", "0", B({0, 0}), "0 (never)"},
    {"own-colours", 0x177, "no", B({0}), "no", "yes", B({1}), "yes"},
    {"swappable", 0x178, "no", B({0}), "no", "y", B({1}), "yes"},
    {"close-on-exit", 0x17C, "no", B({0}), "no", "yes", B({1}), "yes"},
    {"needs-floppy", 0x17D, "yes", B({1}), "yes", "no", B({0}), "no"},
    {"dvp-version", 0x17E, "1", B({1}), "01h (DESQview 2.0 and later)", "2", B({2}),
     "02h (DESQview 2.2 and later)"},
    {"window-rows", 0x180, "10", B({10}), "10", "25", B({25}), "25"},
    {"window-columns", 0x181, "40", B({40}), "40", "80", B({80}), "80"},
    {"max-expanded-memory", 0x182, "1024", B({0x00, 0x04}), "1024 K", "no-limit", B({0xFF, 0xFF}),
     "no limit"},
    {"flags3", 0x184, "place-automatically,no-close-command", B({0x90}),
     "90h (place-automatically, no-close-command)", "-no-close-command", B({0x80}),
     "80h (place-automatically)"},
    {"keyboard-conflict", 0x185, "save-keyboard-state", B({0x08}), "08h (save-keyboard-state)",
     "every-sixth-poll,no-key-in-scripts", B({0x03}), "03h (no-key-in-scripts, every-sixth-poll)"},
    {"graphics-pages", 0x186, "2", B({2}), "2", "0", B({0}), "0"},
    {"extra-system-memory", 0x187, "300", B({0x2C, 0x01}), "300", "0", B({0, 0}), "0"},
    {"screen-mode-override", 0x189, "3", B({3}), "3", "default", B({0xFF}), "default"},
    {"serial-ports", 0x18A, "all", B({0xFF}), "all", "1", B({0x01}), "COM1"},
    {"flags4", 0x18B, "close-if-program,start-hidden", B({0xA0}),
     "A0h (close-if-program, start-hidden)", "none", B({0}), "00h (none)"},
    {"protection-level", 0x18C, "2", B({2}), "2", "0", B({0}), "0"},
};

// For each field, make writes the made value into a fresh file, with the title and program make
// requires, and then set changes it. After each step the test checks the bytes at the field's
// offset, the sum at 01h, the show line and the JSON entry.
TEST_F(DvpCommand, EveryFieldRoundTripsThroughMakeSetAndShow) {
  std::set<std::string> covered;
  for (const RoundTrip& r : kRoundTrips) {
    covered.insert(r.name);
    std::string option = std::string("--") + r.name;
    std::vector<std::string> make = {"make", "@R.DVP", "--title", "T", "--program", "P"};
    make.insert(make.end(), {option, r.made});
    std::vector<std::string> set = {"set", "@R.DVP", option, r.changed};
    // Destructures a list of two tuples, so the same checks run for the make step and then the set
    // step.
    for (const auto& [args, bytes, shown] : {std::tuple(make, r.madeBytes, r.madeShown),
                                             std::tuple(set, r.changedBytes, r.changedShown)}) {
      ASSERT_EQ(Run(args), kDone) << r.name << " " << err_.str();
      std::string file = folder_.readFile("R.DVP");
      ASSERT_EQ(file.size(), 416u) << r.name;
      EXPECT_EQ(file.substr(r.offset, bytes.size()), bytes) << r.name << " " << args[3];
      // Each write stores a new sum, set included, though it changes only one field.
      EXPECT_EQ(std::uint8_t(file[1]), IndependentSum(file)) << r.name << " " << args[3];
      char line[80];
      // The show line starts on a new line with the offset as three upper-case hex digits and an
      // h, so offset 2 prints as 002h and 17Ch as 17Ch.
      std::snprintf(line, sizeof line, "\n%03zXh %s: ", r.offset, r.name);
      ASSERT_EQ(Run({"show", "@R.DVP"}), kDone);
      EXPECT_NE(out_.str().find(line + std::string(shown) + "\n"), std::string::npos)
          << r.name << " " << args[3] << "\n"
          << out_.str();
      // A file written by make or set must never be reported with a problem line.
      EXPECT_EQ(out_.str().find("problem:"), std::string::npos) << out_.str();
      ASSERT_EQ(Run({"show", "--json", "@R.DVP"}), kDone);
      // The JSON entry gives offset and size in decimal and the bytes in Hex's form. Its value is
      // not checked here.
      std::string json = std::string("\"") + r.name + "\":{\"offset\":" + std::to_string(r.offset) +
                         ",\"size\":" + std::to_string(bytes.size()) + ",\"bytes\":\"" +
                         Hex(bytes) + "\",\"value\":";
      EXPECT_NE(out_.str().find(json), std::string::npos) << json << "\n" << out_.str();
    }
  }
  // The checksum, written with every change, has its own table (SetKeepsEveryByteNotAskedFor).
  for (const dvpfile::FieldInfo& field : dvpfile::Fields()) {
    // A field counts as settable when it has a placeholder and is not the checksum. Every settable
    // field needs a row in kRoundTrips, and no row may name any other field.
    bool settable = dvpfile::Placeholder(field) && field.kind != dvpfile::FieldKind::kChecksum;
    EXPECT_EQ(covered.count(field.name) == 1, settable) << field.name;
  }
}

// A 500-byte file of 5Ah bytes, not a documented size, still takes set. Only the drive, the
// parameters, flags2's parameters-used bit and the sum change.
TEST_F(DvpCommand, SetChangesTheFieldsGivenAndKeepsTheRestOfTheFileButTheChecksum) {
  std::string original(500, '\x5A');
  folder_.writeFile("B.DVP", original);
  ASSERT_EQ(Run({"set", "@B.DVP", "--params", "", "--drive", "none"}), kDone) << err_.str();
  std::string changed = folder_.readFile("B.DVP");
  std::string expected = original;
  // --drive none writes a single blank.
  expected.replace(0x64, 1, " ");
  expected.replace(0xA5, 64, Text("", 64));
  expected[0x170] = 0x1A;  // parameters-used (40h) cleared with the parameters
  expected[0x01] = char(IndependentSum(expected));
  EXPECT_EQ(changed, expected);
}

// Files cut to 382 and 394 bytes, the two smaller documented sizes, show every field they hold and
// mark the rest as past the end, without any problem line.
TEST_F(DvpCommand, ShowGivesFilesOfEachDocumentedSizeWithoutAProblem) {
  ASSERT_EQ(Run({"make", "@F.DVP", "--title", "T", "--program", "P"}), kDone);
  ASSERT_EQ(Run({"make", "@F1.DVP", "--title", "T", "--program", "P", "--dvp-version", "1"}),
            kDone);
  struct Case {
    std::string file;       // a file of the size of a documented level
    const char* lastWhole;  // the show line of the file's last field
    const char* firstPast;  // of the first field past its end, "" for none
  };
  // The 382-byte file ends after needs-floppy at 17Dh, so dvp-version at 17Eh is past its end. The
  // version-1 file cut to 394 bytes ends after screen-mode-override at 189h. For the full file
  // firstPast is "", which find locates at 0, so that check always passes.
  const Case cases[] = {
      {folder_.readFile("F.DVP").substr(0, 382), "\n17Dh needs-floppy: no\n",
       "\n17Eh dvp-version: (past the end of the file)\n"},
      {folder_.readFile("F1.DVP").substr(0, 394),
       "\n17Eh dvp-version: 01h (DESQview 2.0 and later)\n",
       "\n189h screen-mode-override: default\n18Ah serial-ports: (past the end of the file)\n"},
      {folder_.readFile("F.DVP"), "\n17Eh dvp-version: 02h (DESQview 2.2 and later)\n", ""},
  };
  for (const Case& c : cases) {
    folder_.writeFile("S.DVP", c.file);
    ASSERT_EQ(Run({"show", "@S.DVP"}), kDone);
    std::string shown = out_.str();
    EXPECT_NE(shown.find("\nsize: " + std::to_string(c.file.size()) + " bytes\n000h"),
              std::string::npos)
        << shown;
    EXPECT_NE(shown.find("\n001h checksum: "), std::string::npos) << shown;
    EXPECT_NE(shown.find("h (right)\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find(c.lastWhole), std::string::npos) << shown;
    EXPECT_NE(shown.find(c.firstPast), std::string::npos) << shown;
    // Two header lines, file and size, then one line per field in the table; any problem line
    // would make the count too high.
    EXPECT_EQ(std::size_t(std::count(shown.begin(), shown.end(), '\n')),
              2 + dvpfile::Fields().size())
        << shown;
  }
}

// A size that is none of 382, 394 and 416, whether too short or too long, and a sum off by one are
// each reported. Each appears as a problem line between the size and the first field, and as the
// only entry of the JSON problems array.
TEST_F(DvpCommand, ShowSaysWhatIsWrongWithABrokenFile) {
  ASSERT_EQ(Run({"make", "@F.DVP", "--title", "T", "--program", "P"}), kDone);
  std::string whole = folder_.readFile("F.DVP");
  std::string badSum = whole;
  // Makes 01h disagree with the sum of 02h to 170h.
  badSum[1] = char(badSum[1] + 1);
  char sums[100];
  std::snprintf(sums, sizeof sums, "checksum at 001h is %02Xh, but bytes 002h to 170h sum to %02Xh",
                std::uint8_t(badSum[1]), IndependentSum(badSum));
  struct Case {
    const char* what;
    std::string file;
    std::string problems;
  };
  const Case cases[] = {
      {"short", whole.substr(0, 100),
       "problem: the size is 100 bytes, not one of the documented 382, 394 or 416\n"},
      {"long", whole + std::string(100, '\0'),
       "problem: the size is 516 bytes, not one of the documented 382, 394 or 416\n"},
      {"bad checksum", badSum, std::string("problem: the ") + sums + "\n"},
  };
  for (const Case& c : cases) {
    folder_.writeFile("F.DVP", c.file);
    ASSERT_EQ(Run({"show", "@F.DVP"}), kDone) << c.what;
    std::string expectedStart = "file: " + folder_.at("F.DVP") +
                                "\nsize: " + std::to_string(c.file.size()) + " bytes\n" +
                                c.problems + "000h ";
    EXPECT_EQ(out_.str().substr(0, expectedStart.size()), expectedStart) << c.what;
    ASSERT_EQ(Run({"show", "--json", "@F.DVP"}), kDone) << c.what;
    // Drops the leading "problem: " (9 characters) and the trailing newline, leaving the text the
    // JSON array holds.
    std::string problem = c.problems.substr(9, c.problems.size() - 10);
    EXPECT_NE(out_.str().find(",\"problems\":[\"" + problem + "\"],\"fields\":{"),
              std::string::npos)
        << out_.str();
  }
}

// Files in the shapes DESQview itself wrote, made by the tests' image builder.
std::string Shaped(const dvp_test::Fields& fields, const dvp_test::Shape& shape,
                   std::initializer_list<std::pair<std::size_t, std::string>> bytes = {}) {
  // Builds the image of the fields in the given shape, then overwrites the listed offsets with raw
  // bytes.
  std::vector<std::uint8_t> image = dvp_test::ImageOf(fields, shape);
  std::string file(image.begin(), image.end());
  for (const auto& [offset, text] : bytes) file.replace(offset, text.size(), text);
  // Only a shape with a checksum gets the sum stored at 01h, after the overrides, so they are
  // counted in it.
  if (shape.checksum) file[1] = char(IndependentSum(file));
  return file;
}

// In order: title, program, drive, directory and parameters, as the show lines checked below bear
// out. '\0' means no drive.
const dvp_test::Fields kSample = {"Sample", "sample.exe sampdoc.doc", '\0', "", ""};
const dvp_test::Fields kPrompt = {"Prompt", "prompt $p$g", '\0', "", std::string(64, ' ')};
const dvp_test::Fields kBbs = {"BBS", "slbbs.com", '\0', "c:\\slbbs", ""};
const dvp_test::Fields k4dos = {"4DOS", "C:\\4DOS.COM", 'C', "\\", "/S:E /E=3072 DVSTART"};

// Files in the builder's older and newer shapes must show no problem line and an empty JSON
// problems array.
TEST_F(DvpCommand, ShowReadsTheShapesOfDesqviewsOwnFilesWithoutAProblem) {
  struct Case {
    const char* what;
    std::string file;
    std::vector<std::string> lines;  // in show's text
    std::vector<std::string> json;   // in show --json
  };
  // A version 00h file reports its byte at 01h as no checksum, even when that byte differs from
  // the sum. Parameters filling all 64 bytes are noted as having no zero. In the last case 17Ch is
  // 00h and flags4 has close-if-program, so close-on-exit reads as if-program: the meaning of 17Ch
  // depends on 18Bh.
  const Case cases[] = {
      {"DESQview 1.x: version 00h, no checksum, a zero after the title, drive 00h",
       Shaped(kSample, dvp_test::kDesqview1),
       {"001h checksum: 00h (none: a file of version 00h has no checksum)",
        "002h title: \"Sample\"", "024h program: \"sample.exe sampdoc.doc\"", "064h drive: none",
        "17Eh dvp-version: 00h (DESQview 1.2 and later)"},
       {"\"title\":{\"offset\":2,\"size\":30,\"bytes\":\"53 61 6D 70 6C 65 00 20 ",
        "\"value\":\"Sample\"}",
        "\"drive\":{\"offset\":100,\"size\":1,\"bytes\":\"00\",\"value\":\"\"}"}},
      {"DESQview 1.x: parameters of 64 blanks and no zero",
       Shaped(kPrompt, dvp_test::kDesqview1),
       {"0A5h params: \"" + std::string(64, ' ') + "\" (fills the field, no zero)"},
       {"\"value\":\"" + std::string(64, ' ') + "\"}"}},
      {"DESQview 1.x: a byte at 01h that is not the sum",
       Shaped(kSample, dvp_test::kDesqview1, {{0x01, "\x5A"}}),
       {"001h checksum: 5Ah (not the sum, " +
        Hex(std::string(1, char(IndependentSum(Shaped(kSample, dvp_test::kDesqview1))))) +
        "h: a file of version 00h has no checksum)"},
       {}},
      {"DESQview 1.x: a directory with its drive",
       Shaped(kBbs, dvp_test::kDesqview1),
       {"065h dir: \"c:\\slbbs\""},
       {"\"value\":\"c:\\\\slbbs\"}"}},
      {"DESQview 2.x: no mode of its own, the default, no limit of expanded memory",
       Shaped(k4dos, dvp_test::kDesqview2,
              {{0xE5, "\x7F"},
               {0x189, "\xFF"},
               {0x182, "\xFF\xFF"},
               {0x17C, std::string(1, '\0')},
               {0x18B, "\x83"}}),
       {"0E5h screen-mode: default", "189h screen-mode-override: default",
        "182h max-expanded-memory: no limit", "064h drive: C",
        "17Ch close-on-exit: if-program (flags4 close-if-program: when a .COM or .EXE is named)",
        "18Bh flags4: 83h (close-if-program, share-cpu-in-foreground, share-ega-when-zoomed)"},
       {"\"close-on-exit\":{\"offset\":380,\"size\":1,\"bytes\":\"00\",\"value\":\"if-program\"}",
        "\"max-expanded-memory\":{\"offset\":386,\"size\":2,\"bytes\":\"FF FF\",\"value\":65535}"}},
  };
  for (const Case& c : cases) {
    folder_.writeFile("S.DVP", c.file);
    ASSERT_EQ(Run({"show", "@S.DVP"}), kDone) << c.what;
    std::string shown = out_.str();
    EXPECT_EQ(shown.find("problem:"), std::string::npos) << c.what << "\n" << shown;
    for (const std::string& line : c.lines)
      EXPECT_NE(shown.find("\n" + line + "\n"), std::string::npos) << c.what << ": " << line;
    ASSERT_EQ(Run({"show", "--json", "@S.DVP"}), kDone) << c.what;
    EXPECT_NE(out_.str().find(",\"problems\":[],"), std::string::npos) << c.what;
    for (const std::string& part : c.json)
      EXPECT_NE(out_.str().find(part), std::string::npos) << c.what << ": " << part;
  }
}

TEST_F(DvpCommand, SetKeepsEveryByteNotAskedFor) {
  struct Case {
    const char* what;
    std::string file;
    std::vector<std::string> options;
    std::vector<std::pair<std::size_t, std::string>> changed;  // the bytes set writes
    bool summed;  // the sum written at 01h; else 01h stays as it was
  };
  // Some options write more than one place. min-memory also moves max-memory when flags3 (184h)
  // lacks 20h, and leaves it when 20h marks a maximum as given. close-on-exit writes both 17Ch and
  // flags4's 80h bit: no gives 00h with the bit clear, yes gives 01h with it clear, and if-program
  // gives 00h with it set. Clearing params also clears parameters-used in flags2.
  const Case cases[] = {
      {"version 00h: no checksum where DESQview 1.x wrote none",
       Shaped(kSample, dvp_test::kDesqview1),
       {"--title", "New"},
       {{0x02, Text("New", 30, false)}},
       false},
      {"version 00h, the sum asked for",
       Shaped(kSample, dvp_test::kDesqview1),
       {"--title", "New", "--checksum", "sum"},
       {{0x02, Text("New", 30, false)}},
       true},
      {"version 00h, full parameters kept; the maximum memory follows the minimum",
       Shaped(kPrompt, dvp_test::kDesqview1, {{0x20, std::string("\x80\x00\x80\x00", 4)}}),
       {"--min-memory", "300"},
       {{0x20, "\x2C\x01\x2C\x01"}},
       false},
      {"a maximum given stays",
       Shaped(k4dos, dvp_test::kDesqview2,
              {{0x20, std::string("\x80\x02\x80\x00", 4)}, {0x184, "\x20"}}),
       {"--min-memory", "300"},
       {{0x22, "\x2C\x01"}},
       true},
      {"close on exit no: 17Ch and flags 4 bit 7",
       Shaped(k4dos, dvp_test::kDesqview2, {{0x17C, std::string(1, '\0')}, {0x18B, "\x83"}}),
       {"--close-on-exit", "no"},
       {{0x18B, "\x03"}},
       true},
      {"close on exit yes over if-program",
       Shaped(k4dos, dvp_test::kDesqview2, {{0x18B, "\x83"}}),
       {"--close-on-exit", "yes"},
       {{0x17C, "\x01"}, {0x18B, "\x03"}},
       true},
      {"close on exit if-program",
       Shaped(k4dos, dvp_test::kDesqview2, {{0x17C, "\x01"}, {0x18B, "\x03"}}),
       {"--close-on-exit", "if-program"},
       {{0x17C, std::string(1, '\0')}, {0x18B, "\x83"}},
       true},
      {"parameters cleared with their flag",
       Shaped(k4dos, dvp_test::kDesqview2, {{0x170, "\x60"}}),
       {"--params", ""},
       {{0xA5, Text("", 64)}, {0x170, "\x20"}},
       true},
  };
  for (const Case& c : cases) {
    folder_.writeFile("S.DVP", c.file);
    std::vector<std::string> args = {"set", "@S.DVP"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    ASSERT_EQ(Run(args), kDone) << c.what << " " << err_.str();
    // The expected file is the input with the listed bytes replaced and, when summed, the new sum
    // at 01h. Comparing in Hex shows which byte differs.
    std::string expected = c.file;
    for (const auto& [offset, bytes] : c.changed) expected.replace(offset, bytes.size(), bytes);
    if (c.summed) expected[1] = char(IndependentSum(expected));
    EXPECT_EQ(Hex(folder_.readFile("S.DVP")), Hex(expected)) << c.what;
  }
}

TEST_F(DvpCommand, MakeWritesWhatDesqviewWritesAndShowFindsNoProblemInIt) {
  struct Case {
    std::vector<std::string> options;  // after --title T --program P
    std::vector<std::pair<std::size_t, std::string>> bytes;
    bool summed;  // else 01h is 00h
  };
  // With only title and program, make writes the defaults listed in the first case. A version 0
  // file gets 00h at 01h unless --checksum sum asks for the sum.
  const Case cases[] = {
      {{},
       {{0x20, std::string("\x00\x01\x00\x01", 4)},  // maximum = minimum, flags 3 bit 5 clear
        {0x24, Text("P", 64)},
        {0xE5, "\x7F"},
        {0xED, std::string("\x05\x00", 2)},
        {0x16F, std::string("\x00\x20", 2)},  // flags 2: swaps vectors
        {0x173, std::string("\x2A\x04", 2)},
        {0x179, "\x01\x01\x01\x01"},
        {0x182, std::string("\xFF\xFF\x00", 3)},
        {0x189, std::string("\xFF\x00\x03", 3)}},
       true},
      {{"--max-memory", "640"},
       {{0x20, std::string("\x80\x02\x00\x01", 4)}, {0x184, "\x20"}},
       true},
      {{"--min-memory", "128"},
       {{0x20, std::string("\x80\x00\x80\x00", 4)}, {0x184, std::string(1, '\0')}},
       true},
      {{"--max-memory", "640", "--min-memory", "128"},
       {{0x20, std::string("\x80\x02\x80\x00", 4)}, {0x184, "\x20"}},
       true},
      {{"--dvp-version", "0"},
       {{0x01, std::string(1, '\0')}, {0x17E, std::string(1, '\0')}},
       false},
      {{"--dvp-version", "0", "--checksum", "sum"}, {{0x17E, std::string(1, '\0')}}, true},
      {{"--close-on-exit", "if-program"}, {{0x17C, std::string(1, '\0')}, {0x18B, "\x83"}}, true},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"make", "@M.DVP", "--title", "T", "--program", "P"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    // The first option names the case in failure messages.
    std::string what = c.options.empty() ? "defaults" : c.options[0];
    ASSERT_EQ(Run(args), kDone) << what << " " << err_.str();
    std::string file = folder_.readFile("M.DVP");
    for (const auto& [offset, bytes] : c.bytes)
      EXPECT_EQ(Hex(file.substr(offset, bytes.size())), Hex(bytes)) << what << " at " << offset;
    // 01h must hold the sum of the written file, or 00h where no sum is written.
    EXPECT_EQ(std::uint8_t(file[1]), c.summed ? IndependentSum(file) : 0) << what;
    ASSERT_EQ(Run({"show", "@M.DVP"}), kDone);
    EXPECT_EQ(out_.str().find("problem:"), std::string::npos) << what << "\n" << out_.str();
  }
}

TEST_F(DvpCommand, ShowJsonGivesOneObjectAFileOnItsOwnLine) {
  ASSERT_EQ(Run({"make", "@A.DVP", "--title", "Say \"hi\"", "--program", "C:\\BIN\\ECHO",
                 "--params", "hi"}),
            kDone);
  ASSERT_EQ(Run({"make", "@B.DVP", "--title", "B", "--program", "b"}), kDone);
  ASSERT_EQ(Run({"show", "--json", "@A.DVP", "@B.DVP"}), kDone);
  std::string out = out_.str();
  // Two files give exactly two lines, one JSON object each. A's object opens the output with file,
  // size, problems and then the fields in offset order.
  ASSERT_EQ(std::count(out.begin(), out.end(), '\n'), 2) << out;
  EXPECT_EQ(out.find("{\"file\":\"" + folder_.at("A.DVP") +
                     "\",\"size\":416,\"problems\":[],\"fields\":{\"reserved-000h\":{\"offset\":0,"
                     "\"size\":1,\"bytes\":\"00\",\"value\":[0]},\"checksum\":{\"offset\":1,"),
            0u)
      << out;
  // Quotes and backslashes in values are escaped, and a blank drive has the value "". The last
  // fragment checks that A's object closes after reserved-18Dh and that B's starts on the next
  // line.
  for (const char* value :
       {"\"title\":{\"offset\":2,\"size\":30,\"bytes\":\"53 61 79 20 22 68 69 22 20 20 20 20 20 20 "
        "20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20\",\"value\":\"Say \\\"hi\\\"\"}",
        "\"program\":{\"offset\":36,\"size\":64,", "\"value\":\"C:\\\\BIN\\\\ECHO\"}",
        "\"drive\":{\"offset\":100,\"size\":1,\"bytes\":\"20\",\"value\":\"\"}",
        "\"flags2\":{\"offset\":368,\"size\":1,\"bytes\":\"60\",\"value\":[\"parameters-used\","
        "\"swaps-vectors\"]}",
        "\"close-on-exit\":{\"offset\":380,\"size\":1,\"bytes\":\"01\",\"value\":\"yes\"}",
        "\"min-memory\":{\"offset\":34,\"size\":2,\"bytes\":\"00 01\",\"value\":256}",
        "\"reserved-18Dh\":{\"offset\":397,\"size\":19,\"bytes\":\"00 00 00 00 00 00 00 00 00 00 "
        "00 "
        "00 00 00 00 00 00 00 "
        "00\",\"value\":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]}}}\n{\"file\":"}) {
    EXPECT_NE(out.find(value), std::string::npos) << value;
  }
  // A 2-byte file still lists dir, with empty bytes and a null value, because the field lies past
  // its end.
  folder_.writeFile("C.DVP", "ab");
  ASSERT_EQ(Run({"show", "@C.DVP", "--json"}), kDone);
  EXPECT_NE(out_.str().find("\"dir\":{\"offset\":101,\"size\":64,\"bytes\":\"\",\"value\":null}"),
            std::string::npos);
}

TEST_F(DvpCommand, ShowGoesOnPastAFileItCannotReadAndSaysSo) {
  ASSERT_EQ(Run({"make", "@A.DVP", "--title", "A", "--program", "a"}), kDone);
  ASSERT_EQ(Run({"make", "@C.DVP", "--title", "C", "--program", "c"}), kDone);
  // The unreadable file in the middle makes the run's code kFileFault, but the files on either
  // side are still shown.
  EXPECT_EQ(Run({"show", "@A.DVP", "@MISSING.DVP", "@C.DVP"}), kFileFault);
  std::string shown = out_.str();
  // The missing file appears only in the error stream, and the shown files are separated by a
  // blank line.
  EXPECT_EQ(shown.find("file: " + folder_.at("A.DVP") + "\n"), 0u);
  std::size_t second = shown.find("\n\nfile: " + folder_.at("C.DVP") + "\n");
  EXPECT_NE(second, std::string::npos) << shown;
  EXPECT_EQ(shown.find("MISSING"), std::string::npos);
  EXPECT_EQ(err_.str(),
            "dvp: cannot read " + folder_.at("MISSING.DVP") + ": No such file or directory\n");
}

TEST_F(DvpCommand, FilesThatCannotBeReadOrWrittenGiveTheReasonAndExitCode1) {
  folder_.writeFile("PLAIN", "x");
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // Every failure to read or write gives kFileFault, one line naming the path and the system's
  // reason, and nothing on standard output. A file that keeps giving bytes is refused once it
  // passes 65536 bytes.
  const Case cases[] = {
      {{"show", "@MISSING.DVP"},
       "cannot read " + folder_.at("MISSING.DVP") + ": No such file or directory"},
      {{"show", folder_.path()}, "cannot read " + folder_.path() + ": Is a directory"},
      {{"show", "--json", folder_.path()}, "cannot read " + folder_.path() + ": Is a directory"},
      // Opens, but reading its first bytes fails, also for root.
      {{"show", "/proc/self/mem"}, "cannot read /proc/self/mem: Input/output error"},
      {{"show", "@PLAIN/A.DVP"}, "cannot read " + folder_.at("PLAIN/A.DVP") + ": Not a directory"},
      {{"show", "/dev/zero"},
       "cannot read /dev/zero: larger than 65536 bytes, too large for a program information file"},
      {{"set", "@MISSING.DVP", "--title", "x"},
       "cannot read " + folder_.at("MISSING.DVP") + ": No such file or directory"},
      {{"set", folder_.path(), "--title", "x"},
       "cannot read " + folder_.path() + ": Is a directory"},
      {{"make", "@no/such/A.DVP", "--title", "x", "--program", "y"},
       "cannot write " + folder_.at("no/such/A.DVP") + ": No such file or directory"},
      {{"make", folder_.path(), "--title", "x", "--program", "y"},
       "cannot write " + folder_.path() + ": Is a directory"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.args), kFileFault) << c.message;
    EXPECT_EQ(err_.str(), "dvp: " + c.message + "\n");
    EXPECT_EQ(out_.str(), "");
  }
}

TEST_F(DvpCommand, AFileWithoutReadPermissionIsReportedAsSuch) {
  folder_.writeFile("LOCKED.DVP", std::string(416, '\0'));
  ASSERT_EQ(chmod(folder_.at("LOCKED.DVP").c_str(), 0), 0);
  // A file with mode 0 must fail to open with "Permission denied".
  std::string path = folder_.at("LOCKED.DVP");
  // Root reads any file: the run drops to another user first (in a child, as a death test does).
  EXPECT_EXIT(
      {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) std::_Exit(99);
        std::ostringstream out;
        std::_Exit(RunDvp({"show", path}, out, std::cerr));
      },
      ::testing::ExitedWithCode(kFileFault),
      "^dvp: cannot read " + path + ": Permission denied\n$");
}

struct UsageCase {
  std::vector<std::string> args;
  const char* message;
};

// Each bad command line gives kUsageFault, with the named fault as the first line of the error
// stream and the usage text after it.
TEST_F(DvpCommand, AWrongCommandLineNamesTheFaultAndShowsTheUsage) {
  const UsageCase cases[] = {
      {{}, "no command"},
      {{"list", "@A.DVP"}, "unknown command list"},
      {{"make"}, "make needs a FILE"},
      {{"make", "--title", "x"}, "make needs a FILE"},
      {{"make", "@A.DVP", "--title", "x"}, "make needs --title and --program"},
      {{"make", "@A.DVP", "--title"}, "--title needs a value"},
      {{"make", "@A.DVP", "--name", "x"}, "unknown option --name"},
      {{"make", "@A.DVP", "extra"}, "\"extra\" is no option"},
      {{"make", "@A.DVP", "--title", "x", "--program", "y", "--drive", "CD"},
       "--drive takes one letter, or none"},
      {{"make", "@A.DVP", "--title", "x", "--program", "y", "--checksum", "0"},
       "--checksum takes sum"},
      {{"make", "@A.DVP", "--title", "x", "--program", "y", "--flags4", "hidden"},
       "--flags4 has no flag \"hidden\" (it has close-if-program, swappable-unless-serial, "
       "start-hidden, start-in-background, virtualize-text, virtualize-graphics, "
       "share-cpu-in-foreground, share-ega-when-zoomed, and bit0 to bit7)"},
      {{"set", "@A.DVP"}, "set needs at least one field to change"},
      {{"show"}, "show needs a FILE"},
      {{"show", "--json"}, "show needs a FILE"},
      {{"show", "--text", "@A.DVP"}, "unknown option --text"},
  };
  for (const UsageCase& c : cases) {
    EXPECT_EQ(Run(c.args), kUsageFault) << c.message;
    std::string err = err_.str();
    EXPECT_EQ(err.substr(0, err.find('\n')), std::string("dvp: ") + c.message);
    EXPECT_NE(err.find("\nusage: dvp make FILE"), std::string::npos) << c.message;
  }
  // None of the bad command lines may have created A.DVP.
  EXPECT_FALSE(folder_.readFile("A.DVP").size());
}

// A bad value in any option stops set before it writes, even with a valid --title, so every byte
// of the file stays.
TEST_F(DvpCommand, AFaultySetLeavesTheFileAsItWas) {
  folder_.writeFile("B.DVP", std::string(416, 'b'));
  EXPECT_EQ(Run({"set", "@B.DVP", "--title", "new", "--min-memory", "lots"}), kUsageFault);
  EXPECT_EQ(folder_.readFile("B.DVP"), std::string(416, 'b'));
}

// Each of the three spellings prints the usage on standard output with code kDone and nothing on
// the error stream.
TEST_F(DvpCommand, HelpListsEverySettableFieldWithItsOffsetAndDefault) {
  for (const char* help : {"--help", "-h", "help"}) {
    EXPECT_EQ(Run({help}), kDone);
    EXPECT_EQ(out_.str().rfind("usage: dvp make FILE", 0), 0u) << help;
    EXPECT_EQ(err_.str(), "");
  }
  std::string text = out_.str();
  for (const char* line :
       {"  002h --title TEXT", "  0A5h --params TEXT", "  022h --min-memory K",
        "the memory needed, K [256]", "  17Ch --close-on-exit yes|no|if-program",
        "  001h --checksum sum", "[the sum from version 01h on]\n", "  020h --max-memory K|none",
        "[none]\n", "  0E5h --screen-mode N|default", "  18Bh --flags4 FLAGS",
        "  flags2: parameters-used, swaps-vectors\n"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line;
  }
  // Reserved fields cannot be set, so help never lists them.
  EXPECT_EQ(text.find("--reserved"), std::string::npos);
}

}  // namespace
}  // namespace dvp
