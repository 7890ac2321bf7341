#pragma once

#include "platform/core/RunSettings.h"

// Chooses the run's palette: light or dark as asked, or for `System` the desktop portal's
// colour scheme (dark where it prefers dark, else light), followed while the program runs.
void FollowTheme(RunSettings::Theme theme);
