// Taking the first word off a text, at the delimiters of a set.
#ifndef SKIPJACK_MENUFILE_SPLIT_FIRST_WORD_H
#define SKIPJACK_MENUFILE_SPLIT_FIRST_WORD_H

#include "menufile/char_set.h"
#include "util/short_string.h"

// Blank and equals sign cut the tag off a token.
constexpr CharSet TagDelimiters = CharSetOf(" =");

// The apostrophe takes quoted text values apart.
constexpr CharSet QuoteDelimiters = CharSetOf("'");

// The first run of characters of text that are not delimiters (leading delimiters skipped);
// text becomes what follows the one delimiter that ended the word. Both are views of text's
// characters: nothing is copied.
TextView SplitFirstWord(TextView& text, const CharSet& delimiters);

#endif
