#pragma once

#include "platform/window/CDocument.h"

// The single-document architecture needs a document; Gradix keeps all of its state in the view.
class CGradixDoc : public CDocument {
public:
    BOOL OnNewDocument() override;
};
