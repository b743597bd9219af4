// Loading the menu description file named on the command line into the menu model.
#include "menufile/load_menu_description.h"

#include "machine/machine.h"
#include "menufile/description_errors.h"
#include "menufile/description_reader.h"
#include "menufile/menu_model.h"
#include "menufile/sections.h"

namespace {

// The greatest length among the item descriptions and the title; the menu is sized by it.
int16_t WidestText() {
  int16_t widest = 0;
  for (int16_t n = 1; n <= MenuModel.ItemCount; ++n)
    if (MenuModel.Items[n].Desc.length > widest) widest = MenuModel.Items[n].Desc.length;
  if (MenuModel.Title.length > widest) widest = MenuModel.Title.length;
  return widest;
}

// Sections in any order and number; each leaves the tag that ended it for this loop.
void ParseSections(DescriptionReader& reader) {
  ReadTagValue(reader);
  while (reader.Tag.length != 0) {
    if (TagIs(reader, ":MENU"))
      ParseMenuSection(reader);
    else if (TagIs(reader, ":ITEM"))
      ParseItemSection(reader);
    else
      ReportUnknownTag(reader);
  }
}

}  // namespace

void LoadMenuDescription(ObjectHandle ownWindow) {
  DescriptionErrorWindow = ownWindow;
  ShortString<63> fileName;
  fileName.length = CommandLineArgument(fileName.chars, fileName.capacity);
  if (fileName.length == 0) ReportMissingFileName();
  DescriptionReader reader;
  if (OpenDescription(reader, View(fileName)) != 0) ReportUnreadableFile();
  // A file without a :MENU section leaves the settings a section starts from.
  StartMenuSettingsOver();
  MenuModel.ItemCount = 0;
  ParseSections(reader);
  MenuModel.WidestText = WidestText();
  CloseDescription(reader);
}
