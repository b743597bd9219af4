// The tag and value layer of the description reader.
#include "menufile/description_reader.h"
#include "menufile/split_first_word.h"
#include "util/text.h"

void ReadTagValue(DescriptionReader& reader) {
  TextView token = NextToken(reader);
  // Tag and value come from the token's first 80 characters: the rest of a longer one is lost.
  TextView rest = token;
  if (rest.length > reader.Value.capacity) rest.length = reader.Value.capacity;
  TextView word = SplitFirstWord(rest, TagDelimiters);
  // A token made only of equals signs has no tag word. It is shown as the tag itself, so that
  // the grammar reports it instead of taking it for the end of the file.
  if (word.length == 0) word = token;
  Assign(reader.Tag, word);
  UpperCase(reader.Tag);
  Assign(reader.Value, rest);
}
