// The one program state of the run.
#include "driver/program_state.h"

ProgramStateRecord programState;
