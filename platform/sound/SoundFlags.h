#pragma once

#include "platform/core/Types.h"

// How PlaySound plays: the caller's choice, read by the player that carries it out.
constexpr UINT SND_SYNC = 0x0000;
constexpr UINT SND_ASYNC = 0x0001;
constexpr UINT SND_FILENAME = 0x20000;
