// The drive, directory and parameter rules of the launch.
#include "menu/launch_rules.h"

#include "menu/dvp_image.h"
#include "util/text.h"

namespace {

bool HasDrive(TextView path) {
  return path.length > 1 && path.chars[1] == ':';
}

// From the third character on: what follows a drive letter and colon.
TextView AfterDrive(TextView text) {
  if (text.length <= 2) return TextView{text.chars, 0};
  return TextView{text.chars + 2, static_cast<uint16_t>(text.length - 2)};
}

}  // namespace

void StoreField(uint8_t* DvpBuffer, uint16_t offset, TextView text) {
  uint16_t length = text.length < DvpFieldRoom ? text.length : DvpFieldRoom;
  CopyBytes(text.chars, DvpBuffer + offset, length);
  DvpBuffer[offset + length] = 0;
}

void FillDrive(uint8_t* DvpBuffer, TextView path, TextView currentDirectory) {
  if (DvpBuffer[DvpDriveOffset] != ' ') return;
  // The letter goes in as written, without a case change.
  char drive = HasDrive(path) ? path.chars[0] : currentDirectory.chars[0];
  DvpBuffer[DvpDriveOffset] = static_cast<uint8_t>(drive);
}

void FillDirectory(uint8_t* DvpBuffer, TextView path, TextView currentDirectory) {
  if (DvpBuffer[DvpDirectoryOffset] != 0) return;
  TextView directory = AfterDrive(currentDirectory);
  if (HasDrive(path) && path.length > 2) directory = AfterDrive(path);
  if (!HasDrive(path) && path.length > 0) directory = path;
  StoreField(DvpBuffer, DvpDirectoryOffset, directory);
}

bool AsksForParameters(const uint8_t* DvpBuffer) {
  return DvpBuffer[DvpParametersOffset] == '?' && DvpBuffer[DvpParametersOffset + 1] == 0;
}

bool PromptsForParameters(TextView parm) {
  return parm.length == 1 && parm.chars[0] == '?';
}

void FillParameters(uint8_t* DvpBuffer, TextView parm) {
  StoreField(DvpBuffer, DvpParametersOffset, parm);
}
