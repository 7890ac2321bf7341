#pragma once

#include <string>

class CDC;

// Where the start screen is shown: the main frame's client area that the picture is stretched
// over, the part of it the view shows from its top left, and whether the tool buttons show.
struct StartScreenFrame {
    int frameWidth { 0 };
    int frameHeight { 0 };
    int viewWidth { 0 };
    int viewHeight { 0 };
    bool toolButtonsShown { true };
};

// Display mode 3: the start picture stretched, without keeping its proportions, over the
// given destination size. It is decoded and scaled once per size and read again when its
// file changes, so a picture replaced while the program runs shows at the next paint. A
// file that is missing or cannot be decoded draws nothing.
class CPictureScreen {
public:
    static constexpr const char* kPictureFileName = "images.jpg";

    // The start picture in `directory` (with its trailing separator) for a run in `language`:
    // images-CODE.jpg where the language is CODE and that file is there, else images.jpg.
    static std::string PicturePath(const std::string& directory, const std::string& language);

    static void Draw(CDC& dc, const std::string& picturePath, int destinationWidth, int destinationHeight);

    // The start screen in any window: a frame of about the picture's shape, or narrower, has it
    // stretched over it as above; a wider one shows it whole at its own proportions, centred on
    // its background (its edge columns drawn out to the sides), decoded at the size it is drawn
    // and without its top band, which points at the tool buttons, while they are gone.
    static void DrawStartScreen(CDC& dc, const std::string& picturePath, const StartScreenFrame& frame);
};
