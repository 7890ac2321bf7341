#pragma once

#include "platform/CDocument.h"

// The single-document architecture needs a document; Gradix keeps all of its state in the view.
class CGradixDoc : public CDocument {
public:
    BOOL OnNewDocument() override;
};
