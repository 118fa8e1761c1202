/*
 * Passes Qt's notice of changed audio outputs on to the given callback.
 */
#include "OutputWatch.h"

#include <QMediaDevices>

namespace sound {

OutputWatch::OutputWatch(std::function<void()> changed)
{
    connect(new QMediaDevices(this), &QMediaDevices::audioOutputsChanged, this, std::move(changed));
}

}  // namespace sound
