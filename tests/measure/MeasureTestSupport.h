#pragma once

#include "platform/sound/Sound.h"
#include "tests/TempDirectory.h"
#include "tests/helpers/SoundLogPath.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Sends the sound requests of one test to a log file of its own, and reads them back.
class SoundLog {
public:
    SoundLog() { SetSoundLogPath(m_directory.File("sounds.log")); }
    ~SoundLog() { SetSoundLogPath(""); }

    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        std::ifstream file(m_directory.File("sounds.log"));
        for (std::string line; std::getline(file, line);)
            lines.push_back(line);
        return lines;
    }

private:
    TempDirectory m_directory;
};

// The traces of the worked example: taps (200, 120), (30, 200), (200, 250), (30, 210) on a 240 x 320 screen.
namespace WorkedTrace {
inline const std::string kMarkP2 = "ellipse 196 116 204 124 ff0000 ff0000";
inline const std::string kMarkP1 = "ellipse 26 196 34 204 ff0000 ff0000";
inline const std::string kTopLine = "line 0 214 240 102 dash ff0000";
inline const std::string kMarkP4 = "ellipse 196 246 204 254 ff0000 ff0000";
inline const std::string kMarkP3 = "ellipse 26 206 34 214 ff0000 ff0000";
inline const std::string kBottomLine = "line 0 203 240 259 dash ff0000";
inline const std::string kAngles = R"x(text 0 25 240 40 32 ff0000 "Angle:38.44(T=25.20\",B=-13.24\")")x";

inline std::string LineA(const std::string& text) { return "text 0 10 240 25 32 000000 \"" + text + "\""; }
}
