// The load request's file format, written by the desk and read by the DOS loader.
#include "desk/launch/loader/load_request.h"

namespace {

// A name DOS can take: one byte at least, no zero byte, and room for the zero that ends it.
bool CopyName(char* destination, uint8_t& length, const char* source, uint16_t count) {
  if (count == 0 || count > LoadRequestNameRoom) return false;
  for (uint16_t i = 0; i < count; ++i) {
    if (source[i] == 0) return false;
    destination[i] = source[i];
  }
  destination[count] = 0;
  length = static_cast<uint8_t>(count);
  return true;
}

// Appends a length byte and the text's bytes at bytes[at]; returns the index after them.
uint16_t PutText(uint8_t* bytes, uint16_t at, const void* text, uint8_t length) {
  const uint8_t* source = static_cast<const uint8_t*>(text);
  bytes[at++] = length;
  for (uint8_t i = 0; i < length; ++i) bytes[at++] = source[i];
  return at;
}

// The text at bytes[at] (a length byte and its bytes) when the count holds it whole: its start
// and length, and at moved past it.
bool TakeText(const uint8_t* bytes, uint16_t count, uint16_t& at, const uint8_t*& text,
              uint16_t& length) {
  if (at >= count) return false;
  length = bytes[at];
  if (count - at - 1 < length) return false;
  text = bytes + at + 1;
  at = static_cast<uint16_t>(at + 1 + length);
  return true;
}

}  // namespace

bool FillLoadRequest(LoadRequest& request, char drive, const char* directory,
                     uint16_t directoryLength, const char* program, uint16_t programLength,
                     const uint8_t* tail, uint16_t tailLength) {
  if (drive < 'A' || drive > 'Z' || tailLength > CommandTailRoom) return false;
  if (!CopyName(request.directory, request.directoryLength, directory, directoryLength) ||
      !CopyName(request.program, request.programLength, program, programLength)) {
    return false;
  }
  request.drive = drive;
  for (uint16_t i = 0; i < tailLength; ++i) request.tail[i] = tail[i];
  request.tailLength = static_cast<uint8_t>(tailLength);
  return true;
}

uint16_t EncodeLoadRequest(const LoadRequest& request, uint8_t* bytes) {
  uint16_t at = 0;
  for (uint8_t c : LoadRequestMark) bytes[at++] = c;
  bytes[at++] = static_cast<uint8_t>(request.drive);
  at = PutText(bytes, at, request.directory, request.directoryLength);
  at = PutText(bytes, at, request.program, request.programLength);
  return PutText(bytes, at, request.tail, request.tailLength);
}

bool ParseLoadRequest(const uint8_t* bytes, uint16_t count, LoadRequest& request) {
  const uint16_t markSize = sizeof LoadRequestMark;
  if (count < markSize + 1) return false;
  for (uint16_t i = 0; i < markSize; ++i) {
    if (bytes[i] != LoadRequestMark[i]) return false;
  }
  uint16_t at = markSize + 1;
  const uint8_t *directory, *program, *tail;
  uint16_t directoryLength, programLength, tailLength;
  if (!TakeText(bytes, count, at, directory, directoryLength) ||
      !TakeText(bytes, count, at, program, programLength) ||
      !TakeText(bytes, count, at, tail, tailLength) || at != count) {
    return false;
  }
  return FillLoadRequest(request, static_cast<char>(bytes[markSize]),
                         reinterpret_cast<const char*>(directory), directoryLength,
                         reinterpret_cast<const char*>(program), programLength, tail, tailLength);
}
