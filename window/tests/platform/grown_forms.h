#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <vector>

// How the form grows under the fonts of this system's desktops, measured once in the
// fonts the tests run with: the toolkit's default and the desktops' families, from 9 to
// 18 points and 20, bold or not.

// The family the toolkit draws in where the desktop names none.
QString DefaultFontFamily();

// The size of the form under a desktop font `points` large, of `family` (empty: the
// toolkit's default), bold or not. It grows as a whole with the font's line height, and
// further where a label would otherwise reach past its right edge.
struct GrownForm {
    const char* family;
    qreal points;
    bool bold;
    QSize size;
};
std::vector<GrownForm> GrownForms();

// Where four controls across a grown form stand, each placed by the factor the form grew
// by: the top-left corners of btnGenerate, SeedValue, RadioGroup1 and OutputMemo.
struct PlacedControls {
    const char* family;
    qreal points;
    bool bold;
    QPoint generate;
    QPoint seed;
    QPoint group;
    QPoint memo;
};
std::vector<PlacedControls> PlacedControlsAtFonts();

// What the style draws at a fixed size, grown with a form of `size` under a desktop font
// `points` large: the width of a radio button's indicator and of a spin box's arrows.
struct DrawnAtFont {
    qreal points;
    QSize size;
    int indicator;
    int arrows;
};
std::vector<DrawnAtFont> IndicatorsAndArrows();
