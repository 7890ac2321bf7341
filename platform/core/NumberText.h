#pragma once

#include <string>

// The platform's standard text form of a number in an edit: the shortest text that reads
// back to the same value ("5", "3.7", "0", "-90", "1e+30").
std::string FormatNumber(float value);
std::string FormatNumber(double value);

// Reads a whole text, blanks around it and a leading sign allowed, as a finite number; false for an empty
// text, trailing characters, a value out of the type's range, infinity or NaN.
bool ParseNumber(const std::string& text, float& value);
bool ParseNumber(const std::string& text, double& value);
