/*
 * Starts the program: passes the global theApp and the program's identity to AfxWinMain and
 * returns its result as the exit code.
 */
#include "app/CGradixApp.h"
#include "platform/core/AppIdentity.h"
#include "platform/core/Translate.h"
#include "platform/entry/AfxWinMain.h"
#include "res/resource.h"

namespace {

// The summary is only marked for translation here; its text stays in the source language within
// the returned identity.
AppIdentity GradixIdentity()
{
    return AppIdentity {
        .name = "gradix",
        .version = GRADIX_VERSION,
        .summary = TR_NOOP("Help",
            "A pocket measuring kit: a true-size ruler, a diagonal ruler, a protractor, a\n"
            "sight-line height and distance meter and a spirit level on an emulated handheld\n"
            "screen.\n"),
        .title = "Gradix",
        .configFolder = "gradix",
        .desktopFileId = "org.orlenby.Gradix",
        .iconId = IDR_MAINFRAME,
    };
}

}

int main(int argc, char** argv) { return AfxWinMain(theApp, GradixIdentity(), argc, argv); }
