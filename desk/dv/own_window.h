// The own window as DESQview would open it from the program's own program information file
// (DESK_DVP).
#ifndef SKIPJACK_DESK_DV_OWN_WINDOW_H
#define SKIPJACK_DESK_DV_OWN_WINDOW_H

#include "desk/window/window.h"
#include "dvpfile/image_file.h"

namespace desk {

// A framed, blank window with the image's title (02h, without its padding), its rows and columns
// (180h, 181h) and its content's top-left cell at the row and column of EBh and ECh, counted as
// for command C2h. A size of 0, or one larger than the screen leaves room for with the frame,
// is the fixed 23 by 78 of MakeOwnWindow; the place is moved as little as keeps the window and its
// frame on the screen. A field the image does not hold counts as 0.
Window OwnWindowFromImage(const dvpfile::Image& image);

}  // namespace desk

#endif
