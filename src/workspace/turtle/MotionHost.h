#pragma once

// What the turtle's motion needs from the window it runs in. The engine knows nothing of the sheet
// or of windows: the main window implements this, turning turtle coordinates (sheet units, X east,
// Y north, (0, 0) at the sheet's centre) into sheet pixels itself.
class MotionHost {
public:
    virtual ~MotionHost() = default;

    // Puts the sheet's drawing point at the turtle point (x, y).
    virtual void MoveTo(double x, double y) = 0;
    // Draws with the sheet's pen from the drawing point to the turtle point (x, y).
    virtual void LineTo(double x, double y) = 0;
    // The current notebook page now differs from what was last saved.
    virtual void MarkPageModified() = 0;
    // Copies the sheet into the floor's texture.
    virtual void UploadSheet() = 0;
    // The command is over: the character stops walking and the window takes input again. The
    // engine is already idle when this is called, so a command started from in here runs.
    virtual void EndMotion() = 0;
};
