#pragma once

#include "platform/core/Types.h"

// Binds a command id to a member handler; each class keeps a table of these.
template<class Owner> struct CommandEntry {
    UINT id;
    void (Owner::*handler)();
};

// Anything that can handle commands. A class handles the ids of its own command map
// and passes the rest to its base, as in DispatchCommand below.
class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;

    // TRUE when a handler took the command.
    virtual BOOL OnCmdMsg(UINT id)
    {
        (void)id;
        return FALSE;
    }

protected:
    // `map` is any range of CommandEntry<Owner>: an array, a span, a vector.
    template<class Owner, class Map> static BOOL DispatchCommand(Owner* owner, const Map& map, UINT id)
    {
        for (const auto& entry : map) {
            if (entry.id == id) {
                (owner->*entry.handler)();
                return TRUE;
            }
        }
        return FALSE;
    }
};
