/*
 * Changes one setting in memory and, when the caller asks for it, writes the settings file at
 * once.
 */
#include "data/LocalSaveData.h"

void LocalSaveData::SetGuideIndex(std::int32_t index, bool save) {
    m_File.Data().GuideIndex = index;
    SaveIf(save);
}

void LocalSaveData::AddGuideIndex(bool save) {
    m_File.Data().GuideIndex += 1;
    SaveIf(save);
}

void LocalSaveData::SetMusicState(bool state, bool save) {
    m_File.Data().MusicState = state;
    SaveIf(save);
}

void LocalSaveData::SetSoundState(bool state, bool save) {
    m_File.Data().SoundState = state;
    SaveIf(save);
}
