// The load request file that the desk writes and its DOS loader reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desk/launch/loader/load_request.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Copies the text's bytes one for one, so the request's length bytes can be written as escapes and
// compared with the encoder's output.
Bytes Of(const std::string& text) {
  return Bytes(text.begin(), text.end());
}

// Passes each text as a pointer and a 16-bit count, so the request takes counted bytes rather than
// zero-ended strings and a zero inside a name stays visible to the checks.
bool Fill(LoadRequest& request, char drive, const std::string& directory,
          const std::string& program, const std::string& tail) {
  return FillLoadRequest(request, drive, directory.data(), std::uint16_t(directory.size()),
                         program.data(), std::uint16_t(program.size()),
                         reinterpret_cast<const std::uint8_t*>(tail.data()),
                         std::uint16_t(tail.size()));
}

// Encodes into a buffer of the largest possible size, then trims it to the length
// EncodeLoadRequest reports, so a request that overran the buffer would not show up as trailing
// zeros.
Bytes Encode(const LoadRequest& request) {
  Bytes bytes(LoadRequestMaxSize);
  bytes.resize(EncodeLoadRequest(request, bytes.data()));
  return bytes;
}

bool Parse(const Bytes& bytes, LoadRequest& request) {
  return ParseLoadRequest(bytes.data(), std::uint16_t(bytes.size()), request);
}

// A full tail of the bytes from first on: from 01h, CR, LF and the shell's characters among them;
// from 82h, the bytes with the high bit up to FFh.
std::string FullTail(int first) {
  std::string bytes;
  // CommandTailRoom bytes in a row: the refused 127-byte tail below shows the room is 126, so from
  // 82h the last byte is FFh.
  for (int c = first; c < first + CommandTailRoom; ++c) bytes += char(c);
  return bytes;
}

TEST(LoadRequest, TheFileIsTheMarkTheDriveAndThreeCountedTexts) {
  LoadRequest request;
  ASSERT_TRUE(Fill(request, 'C', "\\WORK", "C:\\BIN\\ED.EXE", " a>b\r\n"));
  // The mark SJL1, the drive letter, then each text after a count byte: 5 for \WORK, 0Dh for the
  // 13 bytes of C:\BIN\ED.EXE, 6 for the tail. The 0Dh literal stands alone because "\x0DC" would
  // be read as the single escape DCh.
  EXPECT_EQ(Encode(request), Of(std::string("SJL1C") + "\x05\\WORK" +
                                "\x0D"
                                "C:\\BIN\\ED.EXE" +
                                "\x06 a>b\r\n"));
}

TEST(LoadRequest, WhatIsEncodedParsesBackAsItWas) {
  struct Case {
    char drive;
    std::string directory, program, tail;
  };
  const Case cases[] = {
      {'A', "\\", "A:\\X.COM", ""},
      {'Z', "\\DOS", "Z:\\COMMAND.COM", " /C C:\\RUN.BAT one two"},
      {'C', "\\WORK", "C:\\WORK\\TAILPROB.COM", " > X | Y %PATH%\r\n"},
      {'D', std::string(LoadRequestNameRoom, 'D'), std::string(LoadRequestNameRoom, 'P'),
       FullTail(0x01)},
      {'E', "\\\x82", "E:\\\xFF.COM", FullTail(0x82)},
  };
  for (const Case& c : cases) {
    LoadRequest written, read;
    ASSERT_TRUE(Fill(written, c.drive, c.directory, c.program, c.tail)) << c.program;
    Bytes bytes = Encode(written);
    ASSERT_TRUE(Parse(bytes, read)) << c.program;
    EXPECT_EQ(read.drive, c.drive);
    // The names come back zero-ended, as DOS takes them.
    EXPECT_EQ(std::string(read.directory), c.directory);
    EXPECT_EQ(std::string(read.program), c.program);
    // The tail is not zero-ended and is read back by tailLength, as it may hold CR, LF and high
    // bytes.
    EXPECT_EQ(std::string(read.tail, read.tail + read.tailLength), c.tail);
  }
}

TEST(LoadRequest, TextsThatDosCannotTakeAreRefused) {
  struct Case {
    const char* why;
    char drive;
    std::string directory, program, tail;
  };
  const Case cases[] = {
      {"a drive that is no letter", '3', "\\", "X.COM", ""},
      {"a drive in lower case", 'c', "\\", "X.COM", ""},
      {"no directory", 'C', "", "X.COM", ""},
      {"no program", 'C', "\\", "", ""},
      {"a zero inside the program's name", 'C', "\\", std::string("X\0.COM", 6), ""},
      {"a directory too long", 'C', std::string(LoadRequestNameRoom + 1, 'D'), "X.COM", ""},
      {"a tail of 127 bytes", 'C', "\\", "X.COM", std::string(CommandTailRoom + 1, 'T')},
  };
  for (const Case& c : cases) {
    LoadRequest request;
    // Each case breaks one rule, so Fill must report false rather than write a request that DOS
    // would misread.
    EXPECT_FALSE(Fill(request, c.drive, c.directory, c.program, c.tail)) << c.why;
  }
}

TEST(LoadRequest, BytesThatAreNoWholeRequestDoNotParse) {
  const Bytes good = Of(std::string("SJL1C") + "\x01\\" + "\x05X.COM" + "\x02 a");
  LoadRequest request;
  // The good request proves the parser takes this shape, so each case below fails only through its
  // one change.
  ASSERT_TRUE(Parse(good, request));
  struct Case {
    const char* why;
    Bytes bytes;
  };
  const Case cases[] = {
      {"nothing", {}},
      {"the mark alone", Of("SJL1")},
      {"the drive and no texts", Of("SJL1C")},
      {"another mark", Of(std::string("SJL2C") + "\x01\\" + "\x05X.COM" + "\x02 a")},
      {"a tail cut off", Bytes(good.begin(), good.end() - 1)},
      {"no tail", Of(std::string("SJL1C") + "\x01\\" + "\x05X.COM")},
      {"a byte after the tail", Of(std::string("SJL1C") + "\x01\\" + "\x05X.COM" + "\x02 a!")},
      {"an empty directory", {'S', 'J', 'L', '1', 'C', 0, 5, 'X', '.', 'C', 'O', 'M', 0}},
      {"a tail of 127 bytes",
       Of(std::string("SJL1C") + "\x01\\" + "\x05X.COM" + "\x7F" + std::string(127, 'T'))},
  };
  // The parse must take the bytes exactly, with nothing short, missing or left over.
  for (const Case& c : cases) EXPECT_FALSE(Parse(c.bytes, request)) << c.why;
}

}  // namespace
