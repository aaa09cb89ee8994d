/*
 * Forwards the static getters and setters to the fog and ambient values held by the current
 * world's render server; nothing is stored here. BuildFrame passes the same values to the frame
 * builder, so a change counts from the next frame built.
 */
#include "engine/render/render_settings.h"

#include "engine/render/render_server.h"

namespace eng {

FogAndAmbient& RenderSettings::values() { return RenderServer::Get().settings(); }

bool RenderSettings::fog() { return values().fog; }
void RenderSettings::SetFog(bool on) { values().fog = on; }
Color RenderSettings::fogColor() { return values().fogColor; }
void RenderSettings::SetFogColor(Color c) { values().fogColor = c; }
FogMode RenderSettings::fogMode() { return values().fogMode; }
void RenderSettings::SetFogMode(FogMode m) { values().fogMode = m; }
float RenderSettings::fogDensity() { return values().fogDensity; }
// A negative density is stored as 0, so -0.5 reads back as 0; the two distances are stored as
// given.
void RenderSettings::SetFogDensity(float d) { values().fogDensity = std::max(d, 0.f); }
float RenderSettings::fogStartDistance() { return values().fogStartDistance; }
void RenderSettings::SetFogStartDistance(float d) { values().fogStartDistance = d; }
float RenderSettings::fogEndDistance() { return values().fogEndDistance; }
void RenderSettings::SetFogEndDistance(float d) { values().fogEndDistance = d; }
Color RenderSettings::ambientLight() { return values().ambientLight; }
void RenderSettings::SetAmbientLight(Color c) { values().ambientLight = c; }
float RenderSettings::ambientIntensity() { return values().ambientIntensity; }
void RenderSettings::SetAmbientIntensity(float i) { values().ambientIntensity = std::max(i, 0.f); }

}  // namespace eng
