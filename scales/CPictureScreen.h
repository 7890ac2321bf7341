#pragma once

#include <string>

class CDC;

// Display mode 3: the start picture, decoded afresh from its file at every paint and
// stretched, without keeping its proportions, over the given destination size. A file
// that is missing or cannot be decoded draws nothing.
class CPictureScreen {
public:
    static constexpr const char* kPictureFileName = "images.jpg";

    static void Draw(CDC& dc, const std::string& picturePath, int destinationWidth, int destinationHeight);
};
