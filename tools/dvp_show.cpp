// Showing a file's fields and problems, as text and as JSON.
#include "tools/dvp_show.h"

#include "dvpfile/field_table.h"
#include "dvpfile/field_value.h"
#include "dvpfile/image_checks.h"
#include "dvpfile/text_forms.h"

namespace dvp {

// Problem lines come before the field lines, and fields follow the order of dvpfile::Fields. Each
// field line starts with its offset as dvpfile::HexOffset writes it.
std::string ShowText(const std::string& name, const dvpfile::Image& image) {
  std::string text = "file: " + name + "\n";
  text += "size: " + std::to_string(image.size()) + " bytes\n";
  for (const dvpfile::Fault& fault : dvpfile::FindFaults(image)) {
    text += "problem: " + fault.text + "\n";
  }
  for (const dvpfile::FieldInfo& field : dvpfile::Fields()) {
    text += dvpfile::HexOffset(field.where.offset) + " " + field.name + ": " +
            dvpfile::ValueText(image, field) + "\n";
  }
  return text;
}

// The object is built by concatenation. first puts a comma before every element but the first, in
// both the problems array and the fields object. The file name goes through JsonHostString and
// fault texts through JsonString.
std::string ShowJson(const std::string& name, const dvpfile::Image& image) {
  std::string json = "{\"file\":" + dvpfile::JsonHostString(name) +
                     ",\"size\":" + std::to_string(image.size()) + ",\"problems\":[";
  bool first = true;
  for (const dvpfile::Fault& fault : dvpfile::FindFaults(image)) {
    json += (first ? "" : ",") + dvpfile::JsonString(fault.text);
    first = false;
  }
  json += "],\"fields\":{";
  first = true;
  for (const dvpfile::FieldInfo& field : dvpfile::Fields()) {
    json += std::string(first ? "" : ",") + "\"" + field.name +
            "\":{\"offset\":" + std::to_string(field.where.offset) +
            ",\"size\":" + std::to_string(field.where.size) + ",\"bytes\":\"" +
            dvpfile::BytesHex(image, field) + "\",\"value\":" + dvpfile::ValueJson(image, field) +
            "}";
    first = false;
  }
  // This closes the fields object and the outer object, and the line end makes each file one line.
  return json + "}}\n";
}

}  // namespace dvp
