// Fuzz target: program information files of arbitrary bytes through dvpfile and dvp show, and
// one change written into them as dvp set writes it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "dvpfile/field_table.h"
#include "dvpfile/image_checks.h"
#include "dvpfile/image_edit.h"
#include "dvpfile/program_info.h"
#include "tools/dvp_show.h"

namespace {

// Stops the run when a property does not hold, so that libFuzzer keeps the input.
void Require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

// The input: a byte that picks a field, a byte n, n bytes of the option's text, then the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::vector<dvpfile::FieldInfo>& fields = dvpfile::Fields();
  const dvpfile::FieldInfo& field = fields[data[0] % fields.size()];
  std::size_t length = std::min<std::size_t>(data[1], size - 2);
  std::string text(reinterpret_cast<const char*>(data + 2), length);
  dvpfile::Image image(data + 2 + length, data + size);

  dvp::ShowText("F.DVP", image);
  std::string json = dvp::ShowJson("F.DVP", image);
  Require(json.size() > 2 && json.front() == '{' && json.substr(json.size() - 2) == "}\n");
  dvpfile::ReadProgramInfo(image);
  for (const dvpfile::Fault& fault : dvpfile::FindFaults(image)) Require(!fault.text.empty());

  // A change either leaves the image as it was, or writes it with the checksum right where it
  // counts (or is asked for) and as it was elsewhere, and the image no shorter, lengthened at
  // most to the field's end.
  dvpfile::Image changed = image;
  std::string error;
  if (!dvpfile::ApplyChanges(changed, {{&field, text}}, error)) {
    Require(changed == image && !error.empty());
    return 0;
  }
  std::size_t end = std::size_t(field.where.offset) + field.where.size;
  Require(changed.size() == std::max(image.size(), end));
  bool summed = dvpfile::ChecksumCounts(changed) || field.kind == dvpfile::FieldKind::kChecksum;
  std::uint8_t before = image.size() > 1 ? image[1] : 0;  // a lengthened image gets zeros
  Require(changed[1] == (summed ? dvpfile::ComputeChecksum(changed) : before));
  return 0;
}
