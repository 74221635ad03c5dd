// SPDX-License-Identifier: GPL-3.0-or-later
// The ball followed through a film by itself: the still background as the median of frames
// spread over the stretch, then in each frame the ball-coloured blob that differs from it
// nearest to where the last points put the ball, its centre the centroid of its coverage.
#pragma once

#include "schnittstelle/videoschnittstelle.h"

Verfolgungsende VerfolgeBall(Film& film, int anfang, int ende, QPointF ball,
                             const Verfolgungsmeldung& melde);
