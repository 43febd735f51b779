// Test doubles for the platform interfaces: scripted answers, recorded messages, and a gateway
// that stays silent.
#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Choosers.h"
#include "platform/Clock.h"
#include "platform/Progress.h"
#include "platform/UserGateway.h"

namespace zel::testing {

// Records every message, question and input box in shown. Questions and input boxes are answered
// from the front of their queues. A prompt with nothing scripted throws std::logic_error, so a
// test fails on an unexpected prompt rather than getting a guessed answer.
class ScriptedGateway : public UserGateway {
  public:
    struct Shown {
        std::string text;
        Icon icon;
        bool question;
    };
    std::vector<Shown> shown; // every message and question, in order
    // Separate queues: ask takes from answers, and input takes from inputs.
    std::deque<Answer> answers;
    std::deque<std::optional<std::string>> inputs;

    void message(const std::string& text, Icon icon, const std::string&) override {
        shown.push_back({text, icon, false});
    }
    Answer ask(const std::string& text, Buttons, Icon icon, const std::string&) override {
        shown.push_back({text, icon, true});
        if (answers.empty())
            throw std::logic_error("unscripted question: " + text);
        Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    std::optional<std::string> input(const std::string& prompt, const std::string&,
                                     const std::string&) override {
        // An input box is recorded as a question with no icon.
        shown.push_back({prompt, Icon::None, true});
        if (inputs.empty())
            throw std::logic_error("unscripted input box: " + prompt);
        auto v = inputs.front();
        inputs.pop_front();
        return v;
    }
    // Only the texts, in the order shown, for comparing with an expected list.
    std::vector<std::string> texts() const {
        std::vector<std::string> t;
        for (auto& s : shown)
            t.push_back(s.text);
        return t;
    }
};

// For runs that nobody watches (the benchmarks): shows nothing, answers No, cancels input boxes.
class SilentGateway : public UserGateway {
  public:
    void message(const std::string&, Icon, const std::string&) override {}
    // Always No, so a run that nobody watches declines every question.
    Answer ask(const std::string&, Buttons, Icon, const std::string&) override { return Answer::No; }
    std::optional<std::string> input(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
};

// openFile, saveFile and chooseFolder share one queue, so a test scripts them in call order
// whatever the kind. An empty optional is handed back as it is.
class ScriptedChooser : public FileChooser {
  public:
    std::deque<std::optional<std::string>> answers;
    std::optional<std::string> next() {
        if (answers.empty())
            throw std::logic_error("unscripted file chooser");
        auto v = answers.front();
        answers.pop_front();
        return v;
    }
    std::optional<std::string> openFile(const std::string&, const std::string&, const std::string&) override {
        return next();
    }
    std::optional<std::string> saveFile(const std::string&, const std::string&, const std::string&) override {
        return next();
    }
    std::optional<std::string> chooseFolder(const std::string&, const std::string&) override {
        return next();
    }
};

// busyDepth rises with busy(true) and falls with busy(false), so it is back at 0 once every
// opening has been matched. busyCalls counts only the openings. For example, two nested openings
// then two closings leave depth 0 and busyCalls 2.
class RecordingProgress : public ProgressSink {
  public:
    int busyDepth = 0, busyCalls = 0;
    std::vector<std::pair<long, long>> steps;
    std::vector<std::string> statuses;
    void busy(bool on) override {
        busyDepth += on ? 1 : -1;
        if (on)
            ++busyCalls;
    }
    void progress(long v, long m) override { steps.emplace_back(v, m); }
    void status(const std::string& t) override { statuses.push_back(t); }
};

class FixedClock : public Clock {
  public:
    // now() returns this value, and a test may change it between calls to move time on.
    DateTime value;
    explicit FixedClock(DateTime v) : value(v) {}
    DateTime now() const override { return value; }
};

} // namespace zel::testing
