// The program's version: the banner the program writes first, and every tool's --version.
#ifndef SKIPJACK_FORMATS_VERSION_H
#define SKIPJACK_FORMATS_VERSION_H

// Macros, so that the banner is one string literal, in the real-mode build as everywhere; the
// packages take the version from here too (scripts/package.sh).
#define SKIPJACK_VERSION "1.2"

// The program's first line of output.
#define SKIPJACK_BANNER "SKIPJACK Version " SKIPJACK_VERSION

#endif
