#pragma once

#include <QPixmap>

// clipshow's icon: a strip of film with a play mark on its frame, drawn on a 32-unit grid so
// that it is as sharp at 16 pixels as at 256.
QPixmap FilmIcon(int size);
