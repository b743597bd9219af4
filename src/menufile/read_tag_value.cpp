// The tag and value layer of the description reader.
#include "menufile/description_reader.h"
#include "menufile/split_first_word.h"
#include "util/text.h"

void ReadTagValue(DescriptionReader& reader) {
  ShortString<255> token;
  NextToken(reader, token);
  Assign(reader.Value, View(token));
  ShortString<80> word;
  SplitFirstWord(reader.Value, TagDelimiters, word);
  // A token made only of equals signs has no tag word. It is shown as the tag itself, so that
  // the grammar reports it instead of taking it for the end of the file.
  if (word.length == 0) Assign(word, View(token));
  Assign(reader.Tag, View(word));
  UpperCase(reader.Tag);
}
