// The error boxes of the description file. Every one is fatal: none of these returns.
#ifndef SKIPJACK_MENUFILE_DESCRIPTION_ERRORS_H
#define SKIPJACK_MENUFILE_DESCRIPTION_ERRORS_H

#include "dvapi/object_handle.h"
#include "menufile/description_reader.h"

// The window the boxes belong to; set by the load before anything can go wrong.
extern ObjectHandle DescriptionErrorWindow;

[[noreturn]] void ReportMissingFileName();
[[noreturn]] void ReportUnreadableFile();

// A tag the section does not know, or anything but a header outside a section.
[[noreturn]] void ReportUnknownTag(const DescriptionReader& reader);

// A value too long for its tag, or an ID not of two characters.
[[noreturn]] void ReportValueError(const DescriptionReader& reader);

// A section without one of its required tags.
[[noreturn]] void ReportMissingTag(const DescriptionReader& reader);

// A FORCOLOR that names no colour, or a BKGCOLOR that names none of the first eight.
[[noreturn]] void ReportInvalidColor(const DescriptionReader& reader);

// Only one of FORCOLOR and BKGCOLOR given.
[[noreturn]] void ReportMissingColor(const DescriptionReader& reader);

// A section of the item after the last one there is room for.
[[noreturn]] void ReportItemLimit(const DescriptionReader& reader);

#endif
