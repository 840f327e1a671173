#include "app/program_command_line.h"

#include "options/option_reader.h"
#include "text/translated.h"

namespace {

using options::OptionId;

// The value of the option of that kind, when it was given.
std::optional<std::string> valueOf(const options::ReadWords& words, OptionId id) {
    const options::GivenOption* given = words.find(id);
    if (given == nullptr) return std::nullopt;
    return given->values.empty() ? std::string() : given->values.front();
}

// The refusal of options that do not go together; empty when they do.
std::string refuseCombination(const ProgramCommandLine& read) {
    if (read.check && read.logFile)
        return text::translated(
            TEXT_NOOP("OptionRefusal", "%1 has nothing to keep with %2, which opens no window"),
            {options::optionName(OptionId::log), options::optionName(OptionId::check)});
    // The recording is the bench: of the bench's options only its pace may be given with it.
    if (read.replayFile)
        for (const options::GivenOption& given : read.words.given)
            if (given.row->takenBy(options::Program::benchLibrary) &&
                given.id() != OptionId::realTime)
                return text::translated(
                    TEXT_NOOP("OptionRefusal",
                              "%1 takes no other bench option but %2: the recording is the bench"),
                    {options::optionName(OptionId::replay),
                     options::optionName(OptionId::realTime)});
    return {};
}

}  // namespace

ProgramCommandLine readProgramCommandLine(options::Program program,
                                          const std::vector<std::string>& words) {
    ProgramCommandLine read;
    read.words = options::readOptionWords(program, words);
    read.error = read.words.error;
    if (!read.error.empty()) return read;
    read.help = read.words.find(OptionId::help) != nullptr;
    read.version = read.words.find(OptionId::version) != nullptr;
    read.check = read.words.find(OptionId::check) != nullptr;
    read.traceFile = valueOf(read.words, OptionId::trace);
    read.logFile = valueOf(read.words, OptionId::log);
    read.replayFile = valueOf(read.words, OptionId::replay);
    read.error = options::readToolRequest(read.words, read.tool);
    if (read.error.empty()) read.error = refuseCombination(read);
    return read;
}
