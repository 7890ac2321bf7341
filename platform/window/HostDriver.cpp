/*
 * Holds the installed driver without owning it; a later Install replaces it.
 */
#include "platform/window/HostDriver.h"

namespace {

HostDriver* s_pDriver = nullptr;

}

void HostDriver::Install(HostDriver* driver) { s_pDriver = driver; }

HostDriver* HostDriver::Installed() { return s_pDriver; }
