#pragma once

class CWinApp;
struct AppIdentity;

// The program's entry: names the program by `identity`, takes the platform's options, starts
// the platform, runs the application object's initialisation and then its message loop.
int AfxWinMain(CWinApp& app, const AppIdentity& identity, int argc, char** argv);
