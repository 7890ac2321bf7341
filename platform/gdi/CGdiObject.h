#pragma once

#include "platform/core/Types.h"

// Base of the drawing objects. Every created object counts as live until it is
// deleted or destroyed, so tests can prove that no object outlives its paint.
class CGdiObject {
public:
    CGdiObject() = default;
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;
    virtual ~CGdiObject();

    BOOL DeleteObject();
    bool IsCreated() const { return m_bCreated; }

protected:
    void MarkCreated();
    virtual void ReleaseResources() { }
    virtual int& LiveCounter() = 0;

private:
    bool m_bCreated { false };
};
