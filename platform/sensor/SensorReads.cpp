/*
 * Wraps read(2) so that a replaceable function, held in one static for the whole process, can make
 * a read fail with an errno of its choice before the kernel is asked.
 */
#include "platform/sensor/SensorReads.h"

#include <cerrno>
#include <unistd.h>
#include <utility>

namespace {

SensorReadFault& TheFault()
{
    static SensorReadFault s_fault;
    return s_fault;
}

}

void SetSensorReadFault(SensorReadFault fault) { TheFault() = std::move(fault); }

ssize_t ReadSensorFile(const std::string& path, int descriptor, void* buffer, std::size_t size)
{
    if (const SensorReadFault& fault = TheFault()) {
        if (const int error = fault(path)) {
            errno = error;
            return -1;
        }
    }
    return ::read(descriptor, buffer, size);
}
