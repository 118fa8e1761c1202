#pragma once

class TMainForm;

namespace win {
class Application;
}

// turtle3d's answer to an error that escapes a handler: the window keeps the child's drawings
// in the recovery copy, then the box tells the child so, and the program goes on.
class TErrorBox {
public:
    static constexpr const char* kCaption = "OZE 3D";
    static constexpr const char* kText
        = "Coś poszło nie tak. Rysunki z zeszytu są zachowane, możesz pracować dalej.";

    static void Install(win::Application& application, TMainForm& form);
};
