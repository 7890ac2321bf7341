/*
 * Gives each resource and command a compile-time unsigned number, so a handler and a resource
 * script that include it agree on the value. The values are all distinct, which lets them stand as
 * case labels in one switch.
 */
#pragma once

// Resource and command ids shared by the resources and their handlers.
constexpr unsigned IDR_MAINFRAME = 128;
constexpr unsigned IDS_OPTIONS = 102;

constexpr unsigned IDM_ABOUT_HELP = 104;
// From here to IDM_LEVEL the values climb one by one, except that 32774 is skipped; 32785 would be
// the next after the run.
constexpr unsigned IDM_OPTIONS = 32771;
constexpr unsigned IDM_EXIT = 32772;
constexpr unsigned IDM_SCREEN_SET = 32773;
constexpr unsigned IDM_FULL_SCREEN = 32775;
constexpr unsigned IDM_RULER = 32776;
constexpr unsigned IDM_PROTRACTOR = 32777;
constexpr unsigned IDM_MEASURE = 32778;
constexpr unsigned IDM_MEASURE_AGAIN = 32779;
constexpr unsigned IDM_DIAGONAL_RULER = 32780;
constexpr unsigned IDM_CALIBRATE = 32781;
constexpr unsigned IDM_TILT_SIGHT = 32782;
constexpr unsigned IDM_OVERLAY = 32783;
constexpr unsigned IDM_LEVEL = 32784;

constexpr unsigned ID_APP_ABOUT = 57664;
constexpr unsigned ID_FILE_SAVE = 57603;
constexpr unsigned ID_APP_EXIT = 57665;
constexpr unsigned ID_EDIT_UNDO = 57643;
constexpr unsigned ID_EDIT_CUT = 57635;
constexpr unsigned ID_EDIT_COPY = 57634;
constexpr unsigned ID_EDIT_PASTE = 57637;

// The eight IDS_TIP_ values are consecutive, 65000 to 65007, and still fit in 16 bits.
constexpr unsigned IDS_TIP_NEW = 65000;
constexpr unsigned IDS_TIP_FILE = 65001;
constexpr unsigned IDS_TIP_HELP = 65002;
constexpr unsigned IDS_TIP_SAVE = 65003;
constexpr unsigned IDS_TIP_CUT = 65004;
constexpr unsigned IDS_TIP_COPY = 65005;
constexpr unsigned IDS_TIP_PASTE = 65006;
constexpr unsigned IDS_TIP_ABOUT = 65007;
