// The table of fields: it covers the file from 000h to 19Fh without a gap or an overlap, the
// documented levels end on field ends, and each name is one option.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "dvpfile/field_table.h"

namespace dvpfile {
namespace {

TEST(FieldTable, FieldsFollowOneAnotherFrom000hTo19Fh) {
  std::size_t next = 0;
  std::set<std::size_t> ends;
  for (const FieldInfo& field : Fields()) {
    EXPECT_EQ(field.where.offset, next) << field.name;
    next = field.where.offset + field.where.size;
    ends.insert(next);
  }
  EXPECT_EQ(next, 416u);
  // The DESQview 1.2 part ends after 17Dh, the 2.0 part after 189h.
  EXPECT_TRUE(ends.count(382));
  EXPECT_TRUE(ends.count(394));
}

TEST(FieldTable, NamesAreUniqueAndFoundAndFlagsNameOneBitEach) {
  std::set<std::string> names;
  for (const FieldInfo& field : Fields()) {
    EXPECT_TRUE(names.insert(field.name).second) << field.name;
    EXPECT_EQ(FindField(field.name), &field);
    EXPECT_EQ(&FieldAt(field.where), &field);
    std::uint8_t bits = 0;
    for (const FlagName& flag : field.flags) {
      EXPECT_EQ(flag.bit & (flag.bit - 1), 0) << flag.name;
      EXPECT_EQ(bits & flag.bit, 0) << flag.name;
      bits |= flag.bit;
    }
    EXPECT_EQ(field.flags.empty(), field.kind != FieldKind::kFlags) << field.name;
  }
  EXPECT_EQ(FindField("--title"), nullptr);
  EXPECT_EQ(FindField("Title"), nullptr);
}

}  // namespace
}  // namespace dvpfile
