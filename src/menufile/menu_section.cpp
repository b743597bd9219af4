// The :MENU section: title, colours and options of the menu.
#include "menufile/color_names.h"
#include "menufile/description_errors.h"
#include "menufile/menu_model.h"
#include "menufile/sections.h"
#include "menufile/split_first_word.h"
#include "util/text.h"

namespace {

const uint8_t LastColor = 15;
const uint8_t LastBackground = 7;

// The value upper-cased, for the options whose values are names.
void UpperValue(const DescriptionReader& reader, ShortString<80>& value) {
  value = reader.Value;
  UpperCase(value);
}

void TakeTitle(const DescriptionReader& reader) {
  // The limit counts the apostrophes of a quoted title.
  if (reader.Value.length > MenuModel.Title.capacity) ReportValueError(reader);
  TextView value = View(reader.Value);
  Assign(MenuModel.Title, SplitFirstWord(value, QuoteDelimiters));
}

// An unknown name gives NoColor, 255, which lies above either limit, so one comparison rejects
// both an unknown name and a bright background: LIGHTBLUE, 9, passes for FORCOLOR but not for
// BKGCOLOR.
uint8_t TakeColor(const DescriptionReader& reader, uint8_t lastAllowed) {
  ShortString<80> name;
  UpperValue(reader, name);
  uint8_t color = ColorIndex(View(name));
  if (color > lastAllowed) ReportInvalidColor(reader);
  return color;
}

void ApplyMenuTag(const DescriptionReader& reader) {
  ShortString<80> value;
  if (TagIs(reader, "TITLE")) {
    TakeTitle(reader);
  } else if (TagIs(reader, "AUTOEND")) {
    // Only the first character counts, so YES or y turns it on; an empty value reads as a blank
    // and leaves it off.
    char first = reader.Value.length > 0 ? reader.Value.chars[0] : ' ';
    MenuModel.AutoEnd = first == 'Y' || first == 'y';
  } else if (TagIs(reader, "WINPOS")) {
    UpperValue(reader, value);
    // Anything but DVP, in any case, leaves the fixed placement.
    MenuModel.WinPosDvp = Equal(View(value), View("DVP"));
  } else if (TagIs(reader, "FORCOLOR")) {
    MenuModel.ForColor = TakeColor(reader, LastColor);
  } else if (TagIs(reader, "BKGCOLOR")) {
    MenuModel.BkgColor = TakeColor(reader, LastBackground);
  } else {
    ReportUnknownTag(reader);
  }
}

}  // namespace

// Each :MENU section starts from these, so a later :MENU section drops an earlier one's settings;
// NoColor in a colour means that colour was not given.
void StartMenuSettingsOver() {
  MenuModel.Title.length = 0;
  MenuModel.AutoEnd = false;
  MenuModel.WinPosDvp = false;
  MenuModel.ForColor = NoColor;
  MenuModel.BkgColor = NoColor;
  MenuModel.ColorsGiven = false;
}

// An empty tag is the end of the file and a tag starting with a colon is the next section's
// header; either is left in reader for ParseSections.
bool SectionEnds(const DescriptionReader& reader) {
  return reader.Tag.length == 0 || reader.Tag.chars[0] == ':';
}

void ParseMenuSection(DescriptionReader& reader) {
  StartMenuSettingsOver();
  for (;;) {
    ReadTagValue(reader);
    if (SectionEnds(reader)) break;
    ApplyMenuTag(reader);
  }
  // The title is looked at before the colours.
  if (MenuModel.Title.length == 0) ReportMissingTag(reader);
  CheckColorPair(reader);
}

void CheckColorPair(const DescriptionReader& reader) {
  // Both colours or neither: one alone stops the load, and ColorsGiven is true only when both are
  // given.
  bool foreground = MenuModel.ForColor != NoColor;
  bool background = MenuModel.BkgColor != NoColor;
  if (foreground != background) ReportMissingColor(reader);
  MenuModel.ColorsGiven = foreground && background;
}
