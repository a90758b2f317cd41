// A unit whose class has a field of our naming ("fv...").
#include <stdexcept>

#include "TraceSamples.h"

class TFieldForm {
  public:
    [[gnu::noinline]] void Run();
    int fvPocet = 0;
};

void TFieldForm::Run() {
    ++fvPocet;
    throw std::runtime_error("TFieldForm::Run");
}

namespace TraceSamples {

void RaiseFromFieldUnit() {
    TFieldForm form;
    form.Run();
}

}  // namespace TraceSamples
