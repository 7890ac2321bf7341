#pragma once

// The view's display modes, by their numbers; each is shown by one instrument.
enum ViewMode : int {
    ModeRuler = 1,
    ModeProtractor = 2,
    ModePicture = 3,
    ModeMeasure = 4,
    ModeDiagonalRuler = 5,
    ModeCalibrate = 6,
    ModeTiltSight = 7,
    ModeLevel = 8,
};
