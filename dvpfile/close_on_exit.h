// Close on exit: DESQview's one setting with three answers, kept in two places of a file, byte
// 17Ch and flags 4 (18Bh) bit 7.
#ifndef SKIPJACK_DVPFILE_CLOSE_ON_EXIT_H
#define SKIPJACK_DVPFILE_CLOSE_ON_EXIT_H

#include "dvpfile/image_file.h"

namespace dvpfile {

// The answers of DESQview's program setup: the window closes when the program ends, it stays, or
// it closes only when the program named is a .COM or .EXE.
enum class CloseOnExit { kNo, kYes, kIfProgram };

// The answer an image holds: yes when 17Ch is not zero; else if-program when flags 4 has bit 7
// (an image that ends before 18Bh has no such bit); else no.
CloseOnExit ReadCloseOnExit(const Image& image);

// Writes answer to both places: 17Ch 01h for yes and 00h otherwise, flags 4 bit 7 set for
// if-program and clear otherwise. The image must hold 17Ch; one that ends before 18Bh keeps its
// size, and then takes no if-program: false, and the image stays as it was.
bool WriteCloseOnExit(Image& image, CloseOnExit answer);

}  // namespace dvpfile

#endif
