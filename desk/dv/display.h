// What the DESQview services ask of the screen, which the desk draws from its state as it stands.
#ifndef SKIPJACK_DESK_DV_DISPLAY_H
#define SKIPJACK_DESK_DV_DISPLAY_H

#include <functional>

namespace desk {

struct Display {
  std::function<void()> show;  // draws the screen on the terminal, when the desk uses one
  std::function<void()> dump;  // the desk is about to wait for input: the screen dump and picture
  std::function<void()> bell;  // shows the screen and rings the terminal's bell, when there is one
};

}  // namespace desk

#endif
