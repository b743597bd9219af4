// The two kinds of section of the description file.
#ifndef SKIPJACK_MENUFILE_SECTIONS_H
#define SKIPJACK_MENUFILE_SECTIONS_H

#include "menufile/description_reader.h"

// The settings a :MENU section starts from: no title, no colours, AUTOEND and WINPOS off.
void StartMenuSettingsOver();

// An empty tag (end of file) or a header ends a section.
bool SectionEnds(const DescriptionReader& reader);

// Reads the tags of one :MENU section; returns with the tag that ended it in Tag.
void ParseMenuSection(DescriptionReader& reader);

// Reads the tags of one :ITEM section into the next item slot; returns like ParseMenuSection.
void ParseItemSection(DescriptionReader& reader);

// Sets ColorsGiven when both colours are given; reports a pair that is only half given.
void CheckColorPair(const DescriptionReader& reader);

#endif
