#include "platform/sound/CSoundPlayer.h"

#include "platform/core/RunSettings.h"
#include "platform/sound/CPcmOutput.h"
#include "platform/sound/CSoundClip.h"
#include "platform/sound/SoundFlags.h"

#include <cstdio>
#include <fstream>
#include <memory>

namespace {

std::string FileNameOf(const std::string& path)
{
    const auto separator = path.find_last_of('/');
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

// "right.wav 0x20000": the file name and the flags in lower-case hexadecimal.
std::string LogLine(const std::string& path, UINT flags)
{
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%x", flags);
    return FileNameOf(path) + ' ' + hex + '\n';
}

}

CSoundPlayer& CSoundPlayer::Instance()
{
    static CSoundPlayer player;
    return player;
}

void CSoundPlayer::StartLog()
{
    std::lock_guard lock(m_mutex);
    if (const std::string& log = RunSettings::Current().soundLog; !log.empty())
        std::ofstream(log, std::ios::trunc);
}

// The file is decoded and the device opened before anything is handed to the worker, so an
// unplayable sound or a missing device gives FALSE for asynchronous requests too.
BOOL CSoundPlayer::Play(const std::string& path, UINT flags)
{
    std::lock_guard lock(m_mutex);
    if (const std::string& log = RunSettings::Current().soundLog; !log.empty())
        return AppendToLog(log, path, flags);
    m_worker = {};
    auto clip = std::make_unique<CSoundClip>();
    auto output = std::make_unique<CPcmOutput>();
    if (!clip->Load(path) || !output->Open(clip->Channels(), clip->SampleRate()))
        return FALSE;
    if (!(flags & SND_ASYNC))
        return output->Play(*clip, {});
    m_worker = std::jthread(
        [clip = std::move(clip), output = std::move(output)](std::stop_token stop) { output->Play(*clip, stop); });
    return TRUE;
}

BOOL CSoundPlayer::AppendToLog(const std::string& log, const std::string& path, UINT flags)
{
    std::ofstream file(log, std::ios::app);
    file << LogLine(path, flags);
    file.close();
    return file ? TRUE : FALSE;
}
