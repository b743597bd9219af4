// The error boxes of the description file.
#include "menufile/description_errors.h"

#include "dos/process.h"
#include "errors/show_error.h"
#include "util/text.h"

ObjectHandle DescriptionErrorWindow;

namespace {

// Shows the fatal box. ShowError ends the program after a fatal box and never returns then; the
// exit after it is never reached, and is there because ShowError, which returns after a box
// that is not fatal, cannot say [[noreturn]] for this one.
[[noreturn]] void ShowFatal(const ShortString<255>& text, int16_t rows, int16_t columns) {
  ShowError(DescriptionErrorWindow, View(text), rows, columns, true);
  ExitProcess(0);
}

// " at line ", the number right-aligned in two characters, " of ", a new box line and the name.
void AppendLineOfFile(ShortString<255>& text, const DescriptionReader& reader) {
  Append(text, View(" at line "));
  // Right-aligned in two characters: every digit of a longer number.
  AppendNumber(text, reader.LineNumber, 2);
  Append(text, View(" of \r\n "));
  Append(text, View(reader.FileName));
}

// A two-line box that names a line of the file; the first piece of the text is already there.
[[noreturn]] void ReportAtLine(ShortString<255>& text, const DescriptionReader& reader,
                               int16_t columns) {
  AppendLineOfFile(text, reader);
  ShowFatal(text, 2, columns);
}

}  // namespace

void ReportMissingFileName() {
  ShortString<255> text;
  Assign(text, View(" Application menu description file name\r\n"
                    " is missing and must be provided.\r\n"
                    " Example: SKIPJACK c:\\dv\\roster.mdf"));
  ShowFatal(text, 3, 40);
}

void ReportUnreadableFile() {
  ShortString<255> text;
  Assign(text, View(" Unable to read menu description file."));
  ShowFatal(text, 1, 39);
}

void ReportUnknownTag(const DescriptionReader& reader) {
  ShortString<255> text;
  Assign(text, View(" Unknown tag type "));
  Append(text, View(reader.Tag));
  ReportAtLine(text, reader, 40);
}

void ReportValueError(const DescriptionReader& reader) {
  ShortString<255> text;
  Assign(text, View(" Error in "));
  Append(text, View(reader.Tag));
  Append(text, View(" value"));
  ReportAtLine(text, reader, 40);
}

void ReportMissingTag(const DescriptionReader& reader) {
  ShortString<255> text;
  Assign(text, View(" Missing tag"));
  ReportAtLine(text, reader, 40);
}

void ReportInvalidColor(const DescriptionReader& reader) {
  ShortString<255> text;
  Assign(text, View(" Invalid forcolor or bkgcolor specification"));
  ReportAtLine(text, reader, 60);
}

void ReportMissingColor(const DescriptionReader& reader) {
  ShortString<255> text;
  Assign(text, View(" Missing forcolor or bkgcolor specification in\r\n "));
  Append(text, View(reader.FileName));
  ShowFatal(text, 2, 50);
}

void ReportItemLimit(const DescriptionReader& reader) {
  ShortString<255> text;
  Assign(text, View(" :ITEM limit exceeded in description file \r\n "));
  Append(text, View(reader.FileName));
  ShowFatal(text, 2, 45);
}
