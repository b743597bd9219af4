// Opening, closing and the line layer of the description reader.
#include "menufile/description_reader.h"

uint16_t OpenDescription(DescriptionReader& reader, TextView fileName) {
  Assign(reader.FileName, fileName);
  reader.Value.length = 0;
  reader.Tag.length = 0;
  reader.CurrentLine.length = 0;
  // Beyond any line, so the first token search reads line 1.
  reader.Position = 32767;
  reader.LineNumber = 0;
  return OpenText(reader.TextFile, View(reader.FileName));
}

void CloseDescription(DescriptionReader& reader) {
  CloseText(reader.TextFile);
}

void ReadNextLine(DescriptionReader& reader) {
  ReadLine(reader.TextFile, reader.CurrentLine);
  ++reader.LineNumber;
  reader.Position = 1;
}
