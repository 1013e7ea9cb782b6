/*
 * Gives, as plain tables, the sizes and positions a form is expected to have under Windows at the
 * measured font sizes. The three tables describe the same forms, so they must change together: a
 * row of placed controls or of indicators belongs to the form size with the same points and
 * weight. Nothing is computed here, so a change of the font or of the form's layout means
 * measuring again.
 */
#include "grown_forms.h"

// Windows' default font, which its users change only in size, as wine on Debian draws
// it: in URW's C059, of fonts-urw-base35, which fontconfig brings. Measured under wine
// at the one scale factor the Windows build runs the suites at.

QString DefaultFontFamily() {
    return QStringLiteral("C059");
}

std::vector<GrownForm> GrownForms() {
    // The regular rows move in steps of about 57 by 38 pixels: one step from 9 to 10 points, two
    // from 10 to 11, three from 18 to 20.
    return {
        {.family = "", .points = 9, .bold = false, .size = {685, 456}},
        {.family = "", .points = 10, .bold = false, .size = {742, 494}},
        {.family = "", .points = 11, .bold = false, .size = {856, 570}},
        {.family = "", .points = 12, .bold = false, .size = {913, 608}},
        {.family = "", .points = 13, .bold = false, .size = {971, 646}},
        {.family = "", .points = 14, .bold = false, .size = {1084, 722}},
        {.family = "", .points = 15, .bold = false, .size = {1142, 760}},
        {.family = "", .points = 16, .bold = false, .size = {1199, 798}},
        {.family = "", .points = 17, .bold = false, .size = {1313, 874}},
        {.family = "", .points = 18, .bold = false, .size = {1370, 912}},
        {.family = "", .points = 20, .bold = false, .size = {1541, 1026}},
        {.family = "", .points = 9, .bold = true, .size = {685, 456}},
        {.family = "", .points = 10, .bold = true, .size = {765, 509}},
        {.family = "", .points = 11, .bold = true, .size = {861, 573}},
        {.family = "", .points = 12, .bold = true, .size = {927, 617}},
        {.family = "", .points = 13, .bold = true, .size = {979, 652}},
        {.family = "", .points = 14, .bold = true, .size = {1100, 732}},
        {.family = "", .points = 15, .bold = true, .size = {1159, 772}},
        {.family = "", .points = 16, .bold = true, .size = {1214, 808}},
        {.family = "", .points = 17, .bold = true, .size = {1339, 891}},
        {.family = "", .points = 18, .bold = true, .size = {1377, 917}},
        {.family = "", .points = 20, .bold = true, .size = {1588, 1057}},
    };
}

std::vector<PlacedControls> PlacedControlsAtFonts() {
    // The factor shows in the rows: at 13 points bold widens the form from 971 to 979, and 442 *
    // 979 / 971 moves btnGenerate to 446.
    return {
        {.family = "",
         .points = 13,
         .bold = false,
         .generate = {442, 11},
         .seed = {680, 317},
         .group = {690, 397},
         .memo = {10, 79}},
        {.family = "",
         .points = 13,
         .bold = true,
         .generate = {446, 11},
         .seed = {686, 320},
         .group = {696, 400},
         .memo = {10, 80}},
        {.family = "",
         .points = 20,
         .bold = true,
         .generate = {723, 19},
         .seed = {1113, 519},
         .group = {1129, 649},
         .memo = {16, 130}},
    };
}

std::vector<DrawnAtFont> IndicatorsAndArrows() {
    // From 9 to 18 points the form doubles, 685 to 1370, and so do 13 and 16.
    return {
        {.points = 9, .size = {685, 456}, .indicator = 13, .arrows = 16},
        {.points = 18, .size = {1370, 912}, .indicator = 26, .arrows = 32},
    };
}
