#pragma once

// Sends the requests queued for the display now. An X server receives them when the event loop
// runs, which a start reaches only after all its windows are built; a window's map can go ahead.
// Does nothing off X11.
void SendRequestsToDisplay();
