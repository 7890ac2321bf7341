/*
 * Hands text to stdio by its length, so it needs no terminator.
 */
#include "platform/core/MessageSink.h"

#include <cstdio>

void WriteToStandardError(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stderr); }

void WriteToStandardOutput(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); }
