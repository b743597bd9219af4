// What `dvp show` prints for one file: every documented field by offset and name, and the
// file's problems; as text for people or as JSON for scripts.
#ifndef SKIPJACK_TOOLS_DVP_SHOW_H
#define SKIPJACK_TOOLS_DVP_SHOW_H

#include <string>

#include "dvpfile/image_file.h"

namespace dvp {

// "file: NAME", "size: N bytes", a "problem: TEXT" line for each problem, then a line
// "OFFh NAME: VALUE" for each field.
std::string ShowText(const std::string& name, const dvpfile::Image& image);

// One JSON object on one line: {"file":..., "size":..., "problems":[...], "fields":{NAME:
// {"offset":..., "size":..., "bytes":"HH HH", "value":...}, ...}}.
std::string ShowJson(const std::string& name, const dvpfile::Image& image);

}  // namespace dvp

#endif
