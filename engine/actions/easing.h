// Easing curves over t in 0..1 (the standard Penner forms).
#pragma once

namespace engine::easing {

float backIn(float t);
float backOut(float t);
float backInOut(float t);
float elasticInOut(float t, float period);
float bounceOut(float t);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float exponentialIn(float t);
float exponentialOut(float t);

}  // namespace engine::easing
