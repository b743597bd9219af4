// The bytes of a file's text fields as dvp shows them: in double quotes for people, as JSON
// strings for scripts. Code page 437 characters become UTF-8 in both.
#ifndef SKIPJACK_DVPFILE_TEXT_FORMS_H
#define SKIPJACK_DVPFILE_TEXT_FORMS_H

#include <cstdint>
#include <string>

namespace dvpfile {

// The text in double quotes: 20h to 7Eh as they are, 80h to FFh as code page 437 characters in
// UTF-8, every other byte as \xHH.
std::string QuotedText(const std::string& bytes);

// The text as a JSON string: control bytes as \u00HH, `"` and `\` escaped, 80h to FFh as code
// page 437 characters.
std::string JsonString(const std::string& bytes);

// A host text (UTF-8, such as a file's name) as a JSON string: control bytes as \u00HH, `"` and
// `\` escaped, every other byte as it is.
std::string JsonHostString(const std::string& text);

// A byte as two upper-case hex digits and an h ("5Ah"); an offset as three ("0A5h").
std::string HexByte(std::uint8_t value);
std::string HexOffset(std::uint16_t offset);

}  // namespace dvpfile

#endif
