#pragma once

#include "platform/window/CCmdTarget.h"

// The document of a single-document program.
class CDocument : public CCmdTarget {
public:
    // Starts a new, empty document; non-zero on success.
    virtual BOOL OnNewDocument();
    virtual BOOL IsModified() const { return m_bModified; }
    virtual void SetModifiedFlag(BOOL modified = TRUE) { m_bModified = modified; }

private:
    BOOL m_bModified { FALSE };
};
