// dTlmImgListSymboly: the pictures of the 16-pixel list that the program draws itself
// rather than reads from an icon file: simple symbols on a grid of 16 x 16 units,
// painted at any size (the 32-pixel list shows them doubled).
#pragma once

class QPainter;

namespace dTlmImgList {

struct TSymbol {
    int index;         // index of imgList16 (and imgList32)
    const char* name;  // what TdmTlmImgList::IconName gives for the index
    void (*draw)(QPainter& pPainter);  // paints into the 16 x 16 units of the painter
};

// The drawn symbols, by index; an index has either an icon file or a symbol.
const TSymbol* Symboly(int& pCount);
const TSymbol* Symbol(int pIndex);

}  // namespace dTlmImgList
