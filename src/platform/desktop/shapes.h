#pragma once

#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/desktop/batch.h"

namespace suns {

// Boxes lie on whole pixels. Lines and discs fade out over their last pixel, which smooths their edges.

void add_shape(Batch& batch, const Viewport& viewport, const marks::Box& box);
void add_shape(Batch& batch, const Viewport& viewport, const marks::Line& line);
void add_shape(Batch& batch, const Viewport& viewport, const marks::Disc& disc);

}  // namespace suns
