// The :ITEM section: one menu item.
#include "menufile/description_errors.h"
#include "menufile/menu_model.h"
#include "menufile/sections.h"
#include "menufile/split_first_word.h"

namespace {

// A value as written, at most as long as the field holds.
template <uint16_t N>
void TakeText(const DescriptionReader& reader, ShortString<N>& field) {
  // Checked before the copy, so the field gets the whole value or the load stops: a PATH of 64
  // characters ends the program with the value error box rather than being cut to 63.
  if (reader.Value.length > N) ReportValueError(reader);
  Assign(field, View(reader.Value));
}

// A value that may be quoted: the text between the apostrophes. The limit counts them.
template <uint16_t N>
void TakeQuotedText(const DescriptionReader& reader, ShortString<N>& field) {
  if (reader.Value.length > N) ReportValueError(reader);
  TextView value = View(reader.Value);
  Assign(field, SplitFirstWord(value, QuoteDelimiters));
}

void TakeId(const DescriptionReader& reader, MenuItem& item) {
  // Id is a fixed pair with no length, so only exactly two characters are taken; an empty value or
  // one of three stops the load.
  if (reader.Value.length != 2) ReportValueError(reader);
  item.Id[0] = reader.Value.chars[0];
  item.Id[1] = reader.Value.chars[1];
}

void ApplyItemTag(const DescriptionReader& reader, MenuItem& item) {
  if (TagIs(reader, "ID"))
    TakeId(reader, item);
  else if (TagIs(reader, "DESC"))
    TakeQuotedText(reader, item.Desc);
  else if (TagIs(reader, "PARM"))
    TakeQuotedText(reader, item.Parm);
  else if (TagIs(reader, "PARMPROMPT"))
    TakeQuotedText(reader, item.ParmPrompt);
  else if (TagIs(reader, "PATH"))
    TakeText(reader, item.Path);
  else if (TagIs(reader, "DVP"))
    TakeText(reader, item.Dvp);
  else
    ReportUnknownTag(reader);
}

// Two blank ID characters and empty texts are what IsComplete reads as not given.
void ClearItem(MenuItem& item) {
  item.Id[0] = ' ';
  item.Id[1] = ' ';
  item.Desc.length = 0;
  item.Parm.length = 0;
  item.ParmPrompt.length = 0;
  item.Path.length = 0;
  item.Dvp.length = 0;
}

bool IsComplete(const MenuItem& item) {
  bool idGiven = item.Id[0] != ' ' || item.Id[1] != ' ';
  return idGiven && item.Desc.length > 0 && item.Dvp.length > 0;
}

}  // namespace

void ParseItemSection(DescriptionReader& reader) {
  // The count rises before the check, so items fill slots 1 to MaxItems: the 21st :ITEM raises the
  // count to 21 and stops before Items[21], past the array, is touched.
  ++MenuModel.ItemCount;
  if (MenuModel.ItemCount > MaxItems) ReportItemLimit(reader);
  MenuItem& item = MenuModel.Items[MenuModel.ItemCount];
  ClearItem(item);
  for (;;) {
    ReadTagValue(reader);
    if (SectionEnds(reader)) break;
    ApplyItemTag(reader, item);
  }
  // Checked once the section has ended, so the box names the line of the tag that ended it.
  if (!IsComplete(item)) ReportMissingTag(reader);
}
