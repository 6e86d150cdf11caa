/*
 * Runs a playtest written as text, one command to a line. The whole text is first parsed into a
 * list of functions, each taking the Session, and only then is a session made and the functions
 * called in order. After each one, whatever the session's trace has gained is printed. Words reads
 * the arguments and throws std::invalid_argument on bad ones, which parse turns into an error
 * naming the line.
 */
#include "playtest/script.h"

#include <charconv>
#include <iostream>
#include <map>
#include <sstream>

#include "app/globals.h"
#include "playtest/native_calls.h"

namespace quorvamel::playtest {
namespace {

using Step = std::function<void(Session&)>;

constexpr float kLongestWait = 86'400;
constexpr float kFarthestPoint = 1e6;

/// The words of one line. Whatever is not as asked for throws std::invalid_argument.
class Words {
public:
    explicit Words(const std::string& line) : stream_(line) {}

    // Skips blanks before it looks, so blanks at the end of a line do not count as another
    // argument.
    bool atEnd() { return (stream_ >> std::ws).eof(); }

    std::string word() {
        std::string text;
        if (!(stream_ >> text)) throw std::invalid_argument("too few arguments");
        return text;
    }

    /// All that is left, for a file name with blanks.
    std::string rest() {
        std::string text = word();
        for (char letter = 0; stream_.get(letter);) text += letter;
        // Also drops the carriage return of a Windows line ending. The first word is never blank,
        // so a character to keep is always found.
        return text.erase(text.find_last_not_of(" \t\r") + 1);
    }

    template <class T>
    T number() {
        const std::string text = word();
        T value{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The number must fill the whole word: "12x" is refused, and so is "1.5" where an int is
        // wanted. When all is read, `end` points at the string's closing null, which may be read.
        if (error != std::errc{} || *end != '\0') throw std::invalid_argument("bad number " + text);
        return value;
    }

    template <class T>
    T number(T lowest, T highest) {
        const T value = number<T>();
        // Asks whether the value is inside, not outside, so that "nan", which from_chars accepts,
        // fails both comparisons and is refused.
        if (value >= lowest && value <= highest) return value;
        throw std::invalid_argument(
            fmt::format("{} is not within {} to {}", value, lowest, highest));
    }

    Vec2 point() {
        // Braces evaluate from left to right, which makes the first number x and the second y.
        return {number(-kFarthestPoint, kFarthestPoint), number(-kFarthestPoint, kFarthestPoint)};
    }

private:
    std::istringstream stream_;
};

void dump(Session& session) {
    for (Node* node : session.scene().inDrawingOrder()) {
        const auto* sprite = dynamic_cast<Sprite*>(node);
        // The cast gives null for nodes that are not sprites, and these are passed over.
        if (!sprite || !sprite->isShown()) continue;
        const Rect box = sprite->worldBox();
        trace("sprite", fmt::format("{} {:.1f} {:.1f} {:.1f} {:.1f} {}", sprite->picture(), box.x,
                                    box.y, box.width, box.height, sprite->opacity));
    }
}

Step parseNative(Words& words) {
    const std::string name = words.word();
    // The step keeps this iterator, so the table must outlive the script and stay unchanged.
    const auto native = std::ranges::find(nativeCalls(), name, &NativeCall::name);
    if (native == nativeCalls().end()) throw std::invalid_argument("unknown native " + name);
    std::vector<float> numbers(native->arity);
    // Reads as many numbers as the native takes. Too few throw here; any left over are caught in
    // addLine.
    for (float& number : numbers) number = words.number<float>();
    // A step of no time, so that the native has acted before the next line.
    return [native, numbers](Session&) {
        native->call(numbers);
        current().step(0);
        store().waitUntilWritten();
    };
}

// The two types are deduced separately, so a std::string can be given to an operation that takes a
// const reference. The argument is copied into the step, since the line it came from is gone by
// the time the step runs.
template <class Parameter, class Argument>
Step with(void (Session::*operation)(Parameter), Argument argument) {
    return [=](Session& session) { (session.*operation)(argument); };
}

Step parseStep(const std::string& command, Words& words) {
    if (command == "wait") return with(&Session::wait, words.number(0.f, kLongestWait));
    if (command == "down") return with(&Session::press, words.point());
    if (command == "move") return with(&Session::move, words.point());
    if (command == "up") return &Session::release;
    if (command == "back") return &Session::back;
    if (command == "background") return &Session::background;
    if (command == "foreground") return &Session::foreground;
    if (command == "native") return parseNative(words);
    // The 1 makes this an int, so "level 2.5" is refused as a bad number.
    if (command == "level") return with(&Session::goToLevel, words.number(1, kLevelCount));
    if (command == "shot") return with(&Session::shot, words.rest());
    if (command == "dump") return dump;
    throw std::invalid_argument("unknown command " + command);
}

struct Script {
    std::vector<Step> steps;
    bool needsPixels = false;

    void addLine(const std::string& line) {
        Words words(line);
        if (words.atEnd()) return;
        const std::string command = words.word();
        // A comment is known by its first word, so a # later in the line is an ordinary argument.
        if (command.starts_with('#')) return;
        steps.push_back(parseStep(command, words));
        needsPixels |= command == "shot";
        // Can be asked only once the command has taken its arguments; "up 3" fails here.
        if (!words.atEnd()) throw std::invalid_argument("too many arguments");
    }
};

Script parse(std::istream& text) {
    Script script;
    std::string line;
    // Blank lines and comments are counted too, so the number matches the text file.
    for (int number = 1; std::getline(text, line); ++number) {
        try {
            script.addLine(line);
        } catch (const std::invalid_argument& error) {
            throw std::runtime_error(fmt::format("line {} ({}): {}", number, line, error.what()));
        }
    }
    return script;
}

}  // namespace

bool runScript(std::istream& text, SessionOptions options, std::ostream& out) {
    // Parsing comes first because the session must be told at its making whether a shot will need
    // pixels. It also means that a bad line throws before anything has been run or printed.
    const Script script = parse(text);
    options.pixels = script.needsPixels;
    Session session(std::move(options));
    // How many trace entries are already out, so each call of printNews goes on from there.
    std::size_t printed = 0;
    const auto printNews = [&] {
        while (printed < session.trace().size()) out << session.trace()[printed++].text() << '\n';
        out.flush();
    };
    // Prints whatever was traced while the session was being made, ahead of the first step.
    printNews();
    for (const Step& step : script.steps) {
        step(session);
        printNews();
    }
    // Missing assets do not stop the run; they only make the result false at its end.
    return session.missingAssets().empty();
}

}  // namespace quorvamel::playtest
