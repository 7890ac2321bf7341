#pragma once

#include "platform/window/CCmdTarget.h"

#include <string>

// The document of a single-document program.
class CDocument : public CCmdTarget {
public:
    // Starts a new, empty document; non-zero on success.
    virtual BOOL OnNewDocument();
    // Opens the document of file `pathName`: a document without a file format reads
    // nothing, so the file need not even exist. Non-zero on success.
    virtual BOOL OnOpenDocument(const std::string& pathName);
    const std::string& GetPathName() const { return m_strPathName; }
    void SetPathName(const std::string& pathName) { m_strPathName = pathName; }
    virtual BOOL IsModified() const { return m_bModified; }
    virtual void SetModifiedFlag(BOOL modified = TRUE) { m_bModified = modified; }

private:
    BOOL m_bModified { FALSE };
    std::string m_strPathName;
};
