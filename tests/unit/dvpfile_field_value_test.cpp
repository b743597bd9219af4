// One field's value: each kind written from an option's text to its bytes and shown back, the
// texts each kind refuses, and fields the image holds only in part.
#include <gtest/gtest.h>

#include <string>

#include "dvpfile/field_value.h"

namespace dvpfile {
namespace {

// A text's zero, then count blanks: DESQview's padding.
std::string Zero(std::size_t count) {
  // The zero, then blanks to the field's end: "C:\BIN\LS" is 9 characters, so Zero(54) brings it
  // to the program field's 64 bytes (9 + 1 + 54), and "?" + Zero(62) fills the 64 bytes of params.
  return '\0' + std::string(count, ' ');
}

// Copies count bytes from offset into a std::string, so a field's bytes, zeros included, compare
// with the cases' strings; offset + count must not pass the image's end.
std::string At(const Image& image, std::size_t offset, std::size_t count) {
  return std::string(image.begin() + long(offset), image.begin() + long(offset + count));
}

// Throws on a name FindField does not know, so a misspelled field in a case fails the test instead
// of dereferencing null.
const FieldInfo& Named(const char* name) {
  const FieldInfo* field = FindField(name);
  if (field == nullptr) throw std::logic_error(std::string("no field ") + name);
  return *field;
}

TEST(FieldValue, EachKindWritesItsBytesAndShowsThemBack) {
  struct Case {
    const char* field;
    std::string text;
    std::string bytes;  // from the field's offset
    const char* shown;
    const char* json;
  };
  // Numbers go in low byte first: min-memory 512 is 0200h, stored as 00h 02h. A trailing h reads
  // as hex, so system-memory "10h" is 16 K. "none" and an empty drive both write a blank, and
  // empty keys write two blanks. For flags1, foreground-only is 40h and bit2 is 04h, giving 44h.
  // The shown list puts named flags before bitN.
  const Case cases[] = {
      {"title", "List", "List" + std::string(26, ' '), "\"List\"", "\"List\""},
      {"program", "C:\\BIN\\LS", "C:\\BIN\\LS" + Zero(54), "\"C:\\BIN\\LS\"",
       "\"C:\\\\BIN\\\\LS\""},
      {"params", "?", "?" + Zero(62), "\"?\" (supplied at start)", "\"?\""},
      {"params", "", Zero(63), "\"\"", "\"\""},
      {"drive", "d", "d", "d", "\"d\""},
      {"drive", "none", " ", "none", "\"\""},
      {"drive", "", " ", "none", "\"\""},
      {"keys", "WP", "WP", "\"WP\"", "\"WP\""},
      {"keys", "", "  ", "\"  \"", "\"  \""},
      {"min-memory", "512", std::string("\x00\x02", 2), "512 K", "512"},
      {"system-memory", "10h", std::string("\x10\x00", 2), "16 K", "16"},
      {"max-expanded-memory", "no-limit", "\xFF\xFF", "no limit", "65535"},
      {"max-expanded-memory", "1024", std::string("\x00\x04", 2), "1024 K", "1024"},
      {"script-buffer", "65535", "\xFF\xFF", "65535 bytes", "65535"},
      {"keyboard-polls", "0", std::string(2, '\0'), "0 (never)", "0"},
      {"keyboard-polls", "3", std::string("\x03\x00", 2), "3", "3"},
      {"text-pages", "255", "\xFF", "255", "255"},
      {"first-interrupt", "1Ch", "\x1C", "1Ch", "28"},
      {"own-colours", "yes", "\x01", "yes", "true"},
      {"own-colours", "N", std::string(1, '\0'), "no", "false"},
      {"dvp-version", "2", "\x02", "02h (DESQview 2.2 and later)", "2"},
      {"dvp-version", "1", "\x01", "01h (DESQview 2.0 and later)", "1"},
      {"dvp-version", "0", std::string(1, '\0'), "00h (DESQview 1.2 and later)", "0"},
      {"dvp-version", "9", "\x09", "09h (undocumented)", "9"},
      {"screen-mode", "default", "\x7F", "default", "127"},
      {"screen-mode", "3", "\x03", "3", "3"},
      {"screen-mode", "7Eh", "\x7E", "7Eh (undocumented)", "126"},
      {"screen-mode-override", "default", "\xFF", "default", "255"},
      {"screen-mode-override", "7", "\x07", "7", "7"},
      {"serial-ports", "all", "\xFF", "all", "255"},
      {"serial-ports", "com2", "\x02", "COM2", "2"},
      {"serial-ports", "none", std::string(1, '\0'), "none", "0"},
      {"flags1", "writes-screen,swappable", "\x81", "81h (writes-screen, swappable)",
       "[\"writes-screen\",\"swappable\"]"},
      {"flags1", "bit2,foreground-only", "\x44", "44h (foreground-only, bit2)",
       "[\"foreground-only\",\"bit2\"]"},
      {"flags2", "none", std::string(1, '\0'), "00h (none)", "[]"},
      {"flags4", "0x90", "\x90", "90h (close-if-program, start-in-background)",
       "[\"close-if-program\",\"start-in-background\"]"},
  };
  for (const Case& c : cases) {
    const FieldInfo& field = Named(c.field);
    // 5Ah rather than zero, so a byte the write never touched stays distinct from the zeros and
    // blanks the field's padding writes.
    Image image(416, 0x5A);
    std::string error;
    // ASSERT ends the test at the first refused write, because the checks below read the field
    // that write should have filled.
    ASSERT_TRUE(WriteField(image, field, c.text, error)) << c.field << " " << c.text << error;
    EXPECT_EQ(At(image, field.where.offset, field.where.size), c.bytes) << c.field << " " << c.text;
    EXPECT_EQ(ValueText(image, field), c.shown) << c.field << " " << c.text;
    EXPECT_EQ(ValueJson(image, field), c.json) << c.field << " " << c.text;
    // Every byte outside the field stays.
    for (std::size_t i = 0; i < image.size(); ++i) {
      // A field covers [offset, offset + size); any byte outside it must still be the 5Ah filler.
      bool inside = i >= field.where.offset && i < field.where.offset + field.where.size;
      if (!inside) {
        ASSERT_EQ(image[i], 0x5A) << c.field << " byte " << i;
      }
    }
  }
}

// Names with + or - set or clear only those bits: from 88h, +start-hidden (20h) gives A8h and
// -virtualize-text (08h) gives A0h. Then -bit7 clears 80h to leave 20h, so a bit can also be named
// by its number.
TEST(FieldValue, FlagsWithPlusAndMinusChangeOnlyTheBitsNamed) {
  const FieldInfo& flags4 = Named("flags4");
  Image image(416, 0);
  image[0x18B] = 0x88;
  std::string error;
  ASSERT_TRUE(WriteField(image, flags4, "+start-hidden,-virtualize-text", error)) << error;
  EXPECT_EQ(image[0x18B], 0xA0);
  ASSERT_TRUE(WriteField(image, flags4, "-bit7", error)) << error;
  EXPECT_EQ(image[0x18B], 0x20);
}

TEST(FieldValue, TextsThatAreNoValueAreRefusedWithTheOptionNamed) {
  struct Case {
    const char* field;
    std::string text;
    const char* error;
  };
  // A dir with a drive letter is refused, the drive having its own field. "1x" and "0x" are
  // refused rather than read in part. Mixing signed and unsigned flag names is refused, and so is
  // bit8, because a flags byte has bit0 to bit7.
  const Case cases[] = {
      {"title", std::string(31, 'a'), "--title is longer than 30 characters"},
      {"program", std::string(64, 'a'), "--program is longer than 63 characters"},
      {"dir", std::string(64, 'a'), "--dir is longer than 63 characters"},
      {"params", std::string(64, 'a'), "--params is longer than 63 characters"},
      {"shared-data", std::string(64, 'a'), "--shared-data is longer than 63 characters"},
      {"dir", "C:\\work",
       "--dir takes the directory without its drive (give the drive with --drive)"},
      {"drive", "1", "--drive takes one letter, or none"},
      {"drive", "CD", "--drive takes one letter, or none"},
      {"keys", "W", "--keys takes two characters, or an empty value for none"},
      {"min-memory", "65536", "--min-memory takes a number from 0 to 65535"},
      {"min-memory", "-1", "--min-memory takes a number from 0 to 65535"},
      {"min-memory", "", "--min-memory takes a number from 0 to 65535"},
      {"text-pages", "256", "--text-pages takes a number from 0 to 255"},
      {"text-pages", "1x", "--text-pages takes a number from 0 to 255"},
      {"first-interrupt", "0x", "--first-interrupt takes a number from 0 to 255"},
      {"own-colours", "maybe", "--own-colours takes yes or no"},
      {"close-on-exit", "maybe", "--close-on-exit takes yes, no or if-program"},
      {"max-memory", "lots", "--max-memory takes a number from 0 to 65535, or none"},
      {"max-expanded-memory", "all",
       "--max-expanded-memory takes a number from 0 to 65535, or no-limit"},
      {"screen-mode", "vga", "--screen-mode takes a number from 0 to 255, or default"},
      {"screen-mode-override", "vga",
       "--screen-mode-override takes a number from 0 to 255, or default"},
      {"serial-ports", "3", "--serial-ports takes none, all, 1 or 2"},
      {"flags2", "parameters",
       "--flags2 has no flag \"parameters\" (it has parameters-used, swaps-vectors, and bit0 to "
       "bit7)"},
      {"flags2", "+swaps-vectors,bit1",
       "--flags2 takes names that all start with + or -, or names none of which does"},
      {"flags2", "bit8",
       "--flags2 has no flag \"bit8\" (it has parameters-used, swaps-vectors, and bit0 to bit7)"},
      {"checksum", "0", "--checksum takes sum"},
      {"reserved-179h", "0", "--reserved-179h cannot be set"},
  };
  for (const Case& c : cases) {
    Image image(416, 0x5A);
    std::string error;
    // A refused write returns false, sets the exact error text, and leaves all 416 bytes at 5Ah,
    // so nothing is written in part.
    EXPECT_FALSE(WriteField(image, Named(c.field), c.text, error)) << c.field << " " << c.text;
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(image, Image(416, 0x5A)) << c.field << " " << c.text;
  }
}

TEST(FieldValue, AShortImageShowsFieldsPastItsEndAndGrowsOnlyToAFieldWritten) {
  // 66h bytes hold the drive at 64h and only the first byte of dir, which starts at 65h; params at
  // A5h lies wholly past the end. BytesHex gives just the bytes inside: "00" for dir and nothing
  // for params.
  Image image(0x66, 0);
  image[0x64] = 'C';
  EXPECT_EQ(ValueText(image, Named("drive")), "C");
  EXPECT_EQ(ValueText(image, Named("dir")), "(cut off by the end of the file)");
  EXPECT_EQ(ValueJson(image, Named("dir")), "null");
  EXPECT_EQ(ValueText(image, Named("params")), "(past the end of the file)");
  EXPECT_EQ(BytesHex(image, Named("dir")), "00");
  EXPECT_EQ(BytesHex(image, Named("params")), "");
  std::string error;
  ASSERT_TRUE(WriteField(image, Named("title"), "T", error));
  EXPECT_EQ(image.size(), 0x66u);
  // Writing a field past the end grows the image to that field's end, A5h + 64 = E5h, and fills
  // the gap from 66h with zeros. A title inside the image leaves its size at 66h.
  ASSERT_TRUE(WriteField(image, Named("params"), "-l", error));
  EXPECT_EQ(image.size(), 0xE5u);
  EXPECT_EQ(At(image, 0x66, 0xA5 - 0x66), std::string(0xA5 - 0x66, '\0'));
  // A value whose flag lies past the end is refused with that flag's offset named, and the image
  // keeps its size of E5h.
  EXPECT_FALSE(WriteField(image, Named("close-on-exit"), "if-program", error));
  EXPECT_EQ(error, "--close-on-exit if-program needs flags4 at 18Bh, past the end of this file");
  EXPECT_EQ(image.size(), 0xE5u);
}

TEST(FieldValue, TextsShowControlBytesInHexAndCodePage437AsUtf8) {
  Image image(416, 0);
  std::string error;
  ASSERT_TRUE(WriteField(image, Named("title"), "Caf\x82 \x01", error));
  ASSERT_TRUE(WriteField(image, Named("dir"), "\\a\tb\"", error));
  // Set directly, because WriteField refuses a drive that is not a letter; a control byte in the
  // drive shows unquoted as \x07.
  image[0x64] = 0x07;
  EXPECT_EQ(ValueText(image, Named("title")), "\"Café \\x01\"");
  EXPECT_EQ(ValueJson(image, Named("title")), "\"Café \\u0001\"");
  EXPECT_EQ(ValueText(image, Named("drive")), "\\x07");
  // ValueText leaves the backslash and the quote as they are and writes the tab as \x09; ValueJson
  // escapes all three.
  EXPECT_EQ(ValueText(image, Named("dir")), "\"\\a\\x09b\"\"");
  EXPECT_EQ(ValueJson(image, Named("dir")), "\"\\\\a\\u0009b\\\"\"");
}

TEST(FieldValue, ATextThatFillsItsFieldEndsAtItsLastByte) {
  Image image(416, 0);
  // Program (24h) and params (A5h) filled to all 64 bytes with no zero in either; dir between
  // them, at 65h, keeps the zero the image starts with.
  std::fill_n(image.begin() + 0x24, 64, 'P');
  std::fill_n(image.begin() + 0xA5, 64, ' ');
  EXPECT_FALSE(HasTerminatingZero(image, Named("program")));
  EXPECT_EQ(FieldText(image, Named("program")), std::string(64, 'P'));
  EXPECT_EQ(ValueText(image, Named("program")),
            "\"" + std::string(64, 'P') + "\" (fills the field, no zero)");
  EXPECT_EQ(FieldText(image, Named("params")), std::string(64, ' '));
  EXPECT_TRUE(HasTerminatingZero(image, Named("dir")));
  EXPECT_TRUE(HasTerminatingZero(image, Named("title")));  // blank-padded, no zero wanted
}

// Kinds that DESQview keeps in two places: the field, and a flag that says how to read it.
TEST(FieldValue, KindsWithAFlagWriteBothPlaces) {
  struct Case {
    const char* field;
    std::string text;
    std::uint8_t flagsBefore;  // the flags byte that goes with the field
    std::string bytes;         // the field's, from its offset
    std::uint8_t flagsAfter;
    const char* shown;
    const char* json;
  };
  // max-memory 640 is 0280h and sets bit 5 (20h) of flags 3. "none" copies the minimum at 22h into
  // the field and clears only bit 5, so 21h becomes 01h. For close-on-exit, yes and no write 17Ch
  // and clear bit 7 of flags 4 (83h to 03h), and if-program writes 00h and sets bit 7 (03h to
  // 83h).
  const Case cases[] = {
      // Flags 3 (184h) bit 5: a maximum memory was given; none: the minimum, 0100h here.
      {"max-memory", "640", 0x00, std::string("\x80\x02", 2), 0x20, "640 K", "640"},
      {"max-memory", "none", 0x21, std::string("\x00\x01", 2), 0x01, "256 K (none given)", "256"},
      // Flags 4 (18Bh) bit 7 with 17Ch: close on exit.
      {"close-on-exit", "yes", 0x83, "\x01", 0x03, "yes", "\"yes\""},
      {"close-on-exit", "no", 0x83, std::string(1, '\0'), 0x03, "no", "\"no\""},
      {"close-on-exit", "if-program", 0x03, std::string(1, '\0'), 0x83,
       "if-program (flags4 close-if-program: when a .COM or .EXE is named)", "\"if-program\""},
  };
  for (const Case& c : cases) {
    const FieldInfo& field = Named(c.field);
    // The kind decides which flags byte goes with the field: 184h (flags 3) for the maximum
    // memory, otherwise 18Bh (flags 4).
    std::size_t flags = field.kind == FieldKind::kMaximumMemory ? 0x184 : 0x18B;
    Image image(416, 0x5A);
    // The minimum at 22h set to 0100h, so "none" has a known 256 K to copy into the maximum.
    image[0x22] = 0x00;
    image[0x23] = 0x01;
    image[flags] = c.flagsBefore;
    Image before = image;
    std::string error;
    ASSERT_TRUE(WriteField(image, field, c.text, error)) << c.field << " " << c.text << error;
    EXPECT_EQ(At(image, field.where.offset, field.where.size), c.bytes) << c.field << " " << c.text;
    EXPECT_EQ(image[flags], c.flagsAfter) << c.field << " " << c.text;
    EXPECT_EQ(ValueText(image, field), c.shown) << c.field << " " << c.text;
    EXPECT_EQ(ValueJson(image, field), c.json) << c.field << " " << c.text;
    // Besides the field, only its flags byte may differ from the image taken before the write.
    for (std::size_t i = 0; i < image.size(); ++i) {
      bool written =
          (i >= field.where.offset && i < field.where.offset + field.where.size) || i == flags;
      if (!written) {
        ASSERT_EQ(image[i], before[i]) << c.field << " byte " << i;
      }
    }
  }
}

TEST(FieldValue, TheShapesOfDesqviewsOwnFilesReadAsWhatTheyAre) {
  struct Case {
    const char* field;
    std::size_t offset;
    std::string bytes;  // at the offset, over 416 zero bytes
    std::string shown;
    std::string json;
  };
  // These byte shapes are placed directly, since WriteField would not produce them: a
  // zero-then-blanks title, a drive of 00h read as none, a lowercase drive and dir, and params of
  // 64 blanks with no zero.
  const Case cases[] = {
      {"title", 0x02, "Sample" + Zero(23), "\"Sample\"", "\"Sample\""},
      {"drive", 0x64, std::string(1, '\0'), "none", "\"\""},
      {"drive", 0x64, "c", "c", "\"c\""},
      {"params", 0xA5, std::string(64, ' '),
       "\"" + std::string(64, ' ') + "\" (fills the field, no zero)",
       "\"" + std::string(64, ' ') + "\""},
      {"dir", 0x65, "c:\\slbbs" + Zero(55), "\"c:\\slbbs\"", "\"c:\\\\slbbs\""},
      {"max-expanded-memory", 0x182, "\xFF\xFF", "no limit", "65535"},
      {"screen-mode", 0xE5, "\x7F", "default", "127"},
      {"screen-mode-override", 0x189, "\xFF", "default", "255"},
  };
  for (const Case& c : cases) {
    Image image(416, 0);
    std::copy(c.bytes.begin(), c.bytes.end(), image.begin() + long(c.offset));
    EXPECT_EQ(ValueText(image, Named(c.field)), c.shown) << c.field;
    EXPECT_EQ(ValueJson(image, Named(c.field)), c.json) << c.field;
  }
}

}  // namespace
}  // namespace dvpfile
