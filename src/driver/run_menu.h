// The menu's run: banner, handles, loading, the window, and the selection loop.
#ifndef SKIPJACK_DRIVER_RUN_MENU_H
#define SKIPJACK_DRIVER_RUN_MENU_H

// Runs the menu until the user leaves it, or after the first selection with AUTOEND. Called
// once, after the version gate has passed.
void RunMenu();

#endif
