/*
 * Binds the five fields of a sound entry by name, its clip and audio source included, through the
 * type builder.
 */
#include "audio/Sound.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

namespace hs::game {

void Sound::Describe(TypeBuilder<Sound>& b) {
  b.Field("name", &Sound::name);
  b.Field("clip", &Sound::clip);
  b.Field("volume", &Sound::volume);
  b.Field("source", &Sound::source);
  b.Field("loop", &Sound::loop);
}

}  // namespace hs::game
