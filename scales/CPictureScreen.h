#pragma once

#include <string>

class CDC;

// Display mode 3: the start picture stretched, without keeping its proportions, over the
// given destination size. It is decoded and scaled once per size and read again when its
// file changes, so a picture replaced while the program runs shows at the next paint. A
// file that is missing or cannot be decoded draws nothing.
class CPictureScreen {
public:
    static constexpr const char* kPictureFileName = "images.jpg";

    static void Draw(CDC& dc, const std::string& picturePath, int destinationWidth, int destinationHeight);
};
