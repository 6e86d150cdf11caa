#pragma once

// Everything that a scene is built from.
#include "engine/actions.h"
#include "engine/button.h"
#include "engine/engine.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "engine/log.h"
#include "engine/particles.h"
#include "engine/progress_timer.h"
#include "engine/render_texture.h"
#include "engine/scroll_view.h"
#include "engine/sprite.h"
