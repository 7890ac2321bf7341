#pragma once

#include <string>

// The full file name of the running executable; empty when the platform cannot tell.
std::string GetModuleFileName();
