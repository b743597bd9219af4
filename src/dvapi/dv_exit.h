// The end-of-run release of the program's own window.
#ifndef SKIPJACK_DVAPI_DV_EXIT_H
#define SKIPJACK_DVAPI_DV_EXIT_H

// Frees the program's own window object when DESQview still has it. Asks DESQview for the
// handle afresh rather than trusting one kept by the caller.
void DvExit();

#endif
