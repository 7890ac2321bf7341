#pragma once

#include <string>

// The full file name of the running executable; empty when the platform cannot tell.
std::string GetModuleFileName();

// The directory of the running executable with its trailing separator; empty when unknown.
// The program's data files are read from here.
std::string GetProgramDirectory();

// Everything up to and including the last separator of `fileName`; empty when it has none.
std::string DirectoryOf(const std::string& fileName);
