#include "Automation/ScriptRunner.h"

#include "Automation/ScriptError.h"

#include <limits>
#include <stdexcept>

ScriptRunner::ScriptRunner(AutomationScript script, const ScriptCommandSet& commands)
    : _script(std::move(script)), _commands(commands) {}

bool ScriptRunner::BeforeFrame(double now, long long frame) {
    if (_finished) return false;
    // A tiny tolerance so that "wait 1" at 60 steps a second resumes after exactly 60 frames.
    if (_waitingTime && now + 1e-9 < _resumeAt) return true;
    if (_resumeFrame >= 0 && frame < _resumeFrame) return true;
    _waitingTime = false;
    _resumeFrame = -1;

    const auto& commands = _script.Commands();
    while (_next < commands.size()) {
        const ScriptCommand& command = commands[_next++];
        ScriptStep step;
        try {
            step = _commands.Run(command);
        } catch (const std::exception& e) {
            throw ScriptError(_script.FileName(), command.line, command.name + ": " + e.what());
        }
        switch (step.kind) {
        case ScriptStep::Kind::Continue: break;
        case ScriptStep::Kind::WaitSeconds:
            _waitingTime = true;
            _resumeAt = now + step.seconds;
            return true;
        case ScriptStep::Kind::WaitFrames:
            // Saturates: a count beyond the frames left to a 64-bit counter waits for ever.
            _resumeFrame = step.frames > std::numeric_limits<long long>::max() - frame
                               ? std::numeric_limits<long long>::max()
                               : frame + step.frames;
            return true;
        case ScriptStep::Kind::Quit: _finished = true; return false;
        }
    }
    _finished = true;
    return false;
}

int ScriptRunner::NextLine() const {
    const auto& commands = _script.Commands();
    if (_finished || commands.empty()) return 0;
    // A command that let time pass is still running until its wait is over.
    const size_t running = _next > 0 && (_waitingTime || _resumeFrame >= 0) ? _next - 1 : _next;
    return running < commands.size() ? commands[running].line : 0;
}
