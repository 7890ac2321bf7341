#include "measure/LargePrint.h"

#include "platform/gdi/CDC.h"
#include "platform/gdi/CFont.h"
#include "platform/gdi/CObjectSelection.h"

// Halves the range between a size taken as fitting and one taken as too big. `least` itself is
// never measured, and the result stays below four times it: 20 gives 20 to 79.
int LargePrint::PixelSizeToFill(CDC& dc, const std::string& text, int width, int least)
{
    int fits = least;
    for (int tooBig = least * 4; tooBig - fits > 1;) {
        const int middle = (fits + tooBig) / 2;
        CFont font(middle);
        CObjectSelection selection(dc);
        selection.Select(font);
        (dc.GetTextWidth(text) <= width ? fits : tooBig) = middle;
    }
    return fits;
}
