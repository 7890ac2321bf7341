#pragma once

// The program's strings, menu, menu bar and toolbar, handed to the platform at start-up.
class CGradixResources {
public:
    static void Register();
};
