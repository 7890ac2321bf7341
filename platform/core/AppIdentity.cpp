/*
 * Holds the program's single identity, which Set replaces whole and Current lends by reference.
 */
#include "platform/core/AppIdentity.h"

#include <utility>

namespace {
AppIdentity s_identity;
}

void AppIdentity::Set(AppIdentity identity) { s_identity = std::move(identity); }

const AppIdentity& AppIdentity::Current() { return s_identity; }
