/*
 * Maps each tap outcome to a sound file in the program's directory and plays it; an ignored tap
 * stays silent. The flags set whether a sound is asked to play on in the background.
 */
#include "measure/MeasurementSounds.h"

#include "platform/sound/Sound.h"
#include "settings/CSettingsStore.h"

namespace {

void PlayProgramSound(const char* fileName, UINT flags)
{
    // The name is appended as it is, so the directory has to end in its own separator.
    PlaySound(CSettingsStore::GetProgramDirectory() + fileName, flags);
}

}

void MeasurementSounds::For(TapOutcome outcome)
{
    switch (outcome) {
    case TapOutcome::Accepted:
        Accepted();
        break;
    case TapOutcome::Completed:
        Completed();
        break;
    case TapOutcome::Refused:
        Refused();
        break;
    case TapOutcome::Ignored:
        break;
    }
}

void MeasurementSounds::Accepted() { PlayProgramSound("right.wav", SND_FILENAME); }

void MeasurementSounds::Refused() { PlayProgramSound("wrong.wav", SND_FILENAME); }

// The last sound plays on while the result is drawn.
void MeasurementSounds::Completed() { PlayProgramSound("End.wav", SND_ASYNC); }

void MeasurementSounds::Level() { PlayProgramSound("right.wav", SND_FILENAME | SND_ASYNC); }
