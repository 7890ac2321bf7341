#pragma once

// A short haptic event from the phone shell's feedback service (feedbackd's org.sigxcpu.Feedback),
// under the program's desktop id, so that the shell's profile for the program applies. The call
// does not wait for an answer; without the service, or a bus, nothing happens.
namespace Haptics {

// A button pressed: a lock, a hold, an arrival at a mark.
void Press();

}
