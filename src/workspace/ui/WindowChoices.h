#pragma once

#include <QSettings>

// The choices the child leaves the workspace window with (the program panel shown, its speed,
// reading aloud), kept across runs in turtle3d.ini beside the notebooks.
QSettings WindowChoices();
