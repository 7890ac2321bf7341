#pragma once

#include <cstdint>

// What stated a display's record. Records of older versions do not say, and read as a calibration.
enum class RecordMaker : std::int32_t {
    Calibration = 0,
    ScreenSet = 1,
};

// A display's own record: the millimetres of one of its pixels, and what stated them.
struct DisplayRecord {
    double pitch { 0.0 };
    RecordMaker maker { RecordMaker::Calibration };
};
