#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include <sys/types.h>

// Every read of a sensor's attribute file passes through here, so that a test can make the
// kernel refuse it as it refuses a busy or vanished device.

// Asked before each read of `path`: the errno it fails with, or 0 to let it run.
using SensorReadFault = std::function<int(const std::string& path)>;

// Only tests set a fault; an empty one lets every read run.
void SetSensorReadFault(SensorReadFault fault);

// read(2) of the open attribute file `path`, failing with the fault's errno when one is set.
ssize_t ReadSensorFile(const std::string& path, int descriptor, void* buffer, std::size_t size);
