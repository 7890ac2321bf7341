/*
 * Asks the run's settings on each call, so nothing is cached.
 */
#include "platform/gdi/OperationTrace.h"

#include "platform/core/RunSettings.h"

bool OperationTrace::IsRecording() { return RunSettings::Current().recordDrawing; }
