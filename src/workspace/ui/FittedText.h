#pragma once

class QFont;
class QLabel;

// Gives `label` the font `font`, or where its text is wider than the label's room, the same font
// just small enough to fit: a figure is read whole in smaller type rather than cut off.
void FitLabelText(QLabel* label, const QFont& font);
