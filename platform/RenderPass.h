#pragma once

#include "platform/Backend.h"

namespace reelhall::platform {

class Node;

// Draws a tree in drawing order (a node, then its children in sibling order) in design space:
// every active graphic gets its node's transform and the product of the canvas-group alphas
// above it. A subtree whose alpha reaches 0 is skipped.
void DrawTree(Node& root, Renderer& renderer);

}  // namespace reelhall::platform
