/*
 * Loads libsndfile and ALSA at run time through dlopen, so that a missing library costs the sound
 * and not the program's start. Sndfile and Alsa each load theirs on the first call, fill a table
 * of function pointers and return its address, or null when the library or a function in it is
 * absent. The outcome is kept for the process, failure included.
 */
#include "platform/sound/SoundLibraries.h"

#include "platform/core/AppIdentity.h"
#include "platform/core/MessageSink.h"
#include "platform/core/Translate.h"

#include <dlfcn.h>

#include <optional>
#include <string>

namespace {

// Loaded for the rest of the process: the calls are kept and used from the player's thread.
class Library {
public:
    explicit Library(const char* soname)
        : m_soname(soname)
        , m_pHandle(dlopen(soname, RTLD_NOW | RTLD_LOCAL))
    {
        if (!m_pHandle)
            Complain(dlerror());
    }

    // The pointer's type comes from the table's field, so that declaration must match the
    // library's function; dlsym checks no types.
    template<typename Function> bool Bind(const char* name, Function& function)
    {
        if (!m_pHandle)
            return false;
        function = reinterpret_cast<Function>(dlsym(m_pHandle, name));
        if (!function)
            Complain(FillIn(Tr("Sound", "%1 has no %2"), { m_soname, name }));
        return function != nullptr;
    }

private:
    void Complain(const std::string& reason) const
    {
        WriteToStandardError(
            AppIdentity::Current().name + ": " + FillIn(Tr("Sound", "sounds are off: %1"), { reason }) + '\n');
    }

    const char* m_soname;
    void* m_pHandle;
};

std::optional<SndfileCalls> LoadSndfile()
{
    Library library("libsndfile.so.1");
    SndfileCalls calls {};
    // The first missing name ends the chain, so one message is written and a partly filled table
    // is not handed out.
    const bool bound = library.Bind("sf_open", calls.open) && library.Bind("sf_readf_short", calls.readShortFrames)
        && library.Bind("sf_close", calls.close);
    return bound ? std::optional(calls) : std::nullopt;
}

std::optional<AlsaCalls> LoadAlsa()
{
    Library library("libasound.so.2");
    AlsaCalls calls {};
    const bool bound = library.Bind("snd_lib_error_set_handler", calls.setErrorHandler)
        && library.Bind("snd_pcm_open", calls.open) && library.Bind("snd_pcm_set_params", calls.setParams)
        && library.Bind("snd_pcm_state", calls.state) && library.Bind("snd_pcm_start", calls.start)
        && library.Bind("snd_pcm_writei", calls.write) && library.Bind("snd_pcm_wait", calls.wait)
        && library.Bind("snd_pcm_recover", calls.recover) && library.Bind("snd_pcm_delay", calls.delay)
        && library.Bind("snd_pcm_drop", calls.drop) && library.Bind("snd_pcm_close", calls.close);
    return bound ? std::optional(calls) : std::nullopt;
}

}

const SndfileCalls* Sndfile()
{
    // Initialised once even when two threads arrive together; a failed load is not tried again.
    static const std::optional<SndfileCalls> s_calls = LoadSndfile();
    return s_calls ? &*s_calls : nullptr;
}

const AlsaCalls* Alsa()
{
    static const std::optional<AlsaCalls> s_calls = LoadAlsa();
    return s_calls ? &*s_calls : nullptr;
}
