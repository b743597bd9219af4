// Hooks around the loader's ReadTagValue and ParseItemSection that note the reader's line.
//
// The link of skipjack-check alone passes --wrap for the two functions' symbols (CMakeLists.txt):
// the loader's calls of them then come here, and __real_ names the functions themselves. A change
// of either signature leaves __real_ undefined, so the link fails rather than the hooks falling
// silent.
#include "tools/check/load_lines.h"

#include "menufile/description_reader.h"
#include "menufile/sections.h"

namespace check {
namespace {

std::optional<std::int32_t> readerLine;
std::vector<std::int32_t> itemLines;

}  // namespace

void StartNotingLines() {
  readerLine.reset();
  itemLines.clear();
}

std::optional<std::int32_t> ReaderLine() {
  return readerLine;
}

const std::vector<std::int32_t>& ItemLines() {
  return itemLines;
}

}  // namespace check

extern "C" {

void __real__Z12ReadTagValueR17DescriptionReader(DescriptionReader& reader);
void __real__Z16ParseItemSectionR17DescriptionReader(DescriptionReader& reader);

void __wrap__Z12ReadTagValueR17DescriptionReader(DescriptionReader& reader) {
  try {
    __real__Z12ReadTagValueR17DescriptionReader(reader);
  } catch (...) {
    // Only a read that fails ends the program in here, before it counts the line it was reading.
    check::readerLine = reader.LineNumber + 1;
    throw;
  }
  check::readerLine = reader.LineNumber;
}

// The loader calls it with the item's :ITEM header just read: the reader is on its line.
void __wrap__Z16ParseItemSectionR17DescriptionReader(DescriptionReader& reader) {
  check::itemLines.push_back(reader.LineNumber);
  __real__Z16ParseItemSectionR17DescriptionReader(reader);
}
}
