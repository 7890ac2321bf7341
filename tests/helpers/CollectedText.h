#pragma once

#include "platform/core/MessageSink.h"

#include <string>

// A sink that appends every message it is handed to `text`, for a test to read.
inline MessageSink CollectInto(std::string& text)
{
    return [&text](std::string_view message) { text += message; };
}
