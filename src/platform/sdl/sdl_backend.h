// The SDL backend's own entry points.
#pragma once

// Opens the window and the audio device; false (with a message on stderr) when there is
// no display to open a window on.
bool sdlStart();
