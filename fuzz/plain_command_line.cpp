/*
 * Turns a list of arguments into one Parsed in a single pass from left to right. ParseArguments
 * builds a Parsing, whose Run sorts each argument into operand, long option or short cluster; the
 * option methods look names up in Options and hand the match to Take, which stores a flag or lets
 * Number check a value. They share next_, the read position, so an argument consumed as a value is
 * not seen again as an operand. They also share done_, which the first refusal, help or version
 * request sets to stop the pass. Operands are judged after that, and only if done_ is still unset.
 */
#include "plain_command_line.h"

#include <cstddef>

namespace plain {
namespace {

enum class Field { Pattern, Chars, Seed, Verse, Prose, Runs, Crlf, Summary, Help, Version };

struct Option {
    std::string name;
    char letter; // 0 for none
    bool takesValue;
    Field field;
    // Both bounds are inclusive and matter only to options that Number handles; the flags leave
    // them at 0.
    int low = 0;
    int high = 0;
};

// In the order the ambiguity message lists them.
const Option Options[] = {
    {"pattern", 'p', true, Field::Pattern, 2, 8},
    {"chars", 'n', true, Field::Chars, 20, 1000},
    {"seed", 's', true, Field::Seed, 1, 1000},
    {"verse", 0, false, Field::Verse},
    {"prose", 0, false, Field::Prose},
    {"runs", 'r', true, Field::Runs, 1, 1000},
    {"crlf", 0, false, Field::Crlf},
    {"summary", 0, false, Field::Summary},
    {"help", 'h', false, Field::Help},
    {"version", 0, false, Field::Version},
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

class Parsing {
public:
    explicit Parsing(const std::vector<std::string>& arguments)
        : arguments_(arguments) {}

    Parsed Run() {
        std::vector<std::string> operands;
        // next_ moves on before the argument is handled, so NextArgument finds the option's value
        // right there.
        while (next_ < arguments_.size() && !done_) {
            const std::string& argument = arguments_[next_++];
            if (argument == "--") {
                // Everything after "--" is an operand, even text that begins with a dash.
                operands.insert(operands.end(),
                                arguments_.begin() + static_cast<std::ptrdiff_t>(next_),
                                arguments_.end());
                break;
            }
            // A lone "-" and an empty argument are both operands. The length test also has to come
            // before the look at argument[1].
            if (argument.size() < 2 || argument[0] != '-')
                operands.push_back(argument);
            else if (argument[1] == '-')
                LongOption(argument);
            else
                ShortOptions(argument);
        }
        // An outcome already settled outranks the operand count: "--help a b" shows the help and
        // does not complain about b.
        if (done_)
            return parsed_;
        if (operands.empty())
            Refuse("no FILE given (use - for standard input)");
        else if (operands.size() > 1)
            Refuse("only one FILE may be given, not also '" + operands[1] + "'");
        else
            parsed_.file = operands[0];
        return parsed_;
    }

private:
    // Settings taken from earlier arguments stay in parsed_, so a caller has to look at action
    // before using them.
    void Refuse(const std::string& problem) {
        parsed_.action = Parsed::Action::RefuseUsage;
        parsed_.problem = problem;
        done_ = true;
    }

    // The value that follows an option in the next argument, whatever it looks like.
    bool NextArgument(std::string& value) {
        // Even "--" or "-5" is taken as the value here, so "-s -5" is refused for its range, not
        // as an unknown option.
        if (next_ == arguments_.size())
            return false;
        value = arguments_[next_++];
        return true;
    }

    void LongOption(const std::string& argument) {
        // For "--seed=5" the sign is at index 6, so the name is the 4 characters from index 2 and
        // the value is "5".
        const std::size_t equals = argument.find('=');
        const std::string typed =
            argument.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
        const Option* found = nullptr;
        std::string candidates;
        int matches = 0;
        for (const Option& option : Options) {
            // An exact name wins at once, whatever prefix matches were counted before it.
            if (option.name == typed) {
                found = &option;
                matches = 1;
                break;
            }
            // "--ver" fits verse and version and is ambiguous, while "--verb" fits neither. "--=5"
            // leaves an empty name, which is a prefix of every option.
            if (option.name.compare(0, typed.size(), typed) == 0) {
                found = &option;
                ++matches;
                candidates += " --" + option.name;
            }
        }
        if (matches == 0)
            return Refuse("unknown option '--" + typed + "'");
        if (matches > 1)
            return Refuse("option '--" + typed + "' is ambiguous; it could be" + candidates);
        // Messages about a value name the option in full, even when only a prefix was typed.
        const std::string shown = "--" + found->name;
        if (!found->takesValue) {
            // The test is for the sign, not for text after it, so "--verse=" is refused too.
            // Likewise "--seed=" passes on an empty value and does not reach for the next
            // argument.
            if (equals != std::string::npos)
                return Refuse(shown + " takes no value");
            return Take(*found, shown, "");
        }
        std::string value;
        if (equals != std::string::npos)
            value = argument.substr(equals + 1);
        else if (!NextArgument(value))
            return Refuse(shown + " needs a value");
        Take(*found, shown, value);
    }

    void ShortOptions(const std::string& argument) {
        // Take may set done_ in the middle of a cluster, as for "-hx", where the x is then never
        // looked at.
        for (std::size_t k = 1; k < argument.size() && !done_; ++k) {
            const char letter = argument[k];
            const Option* found = nullptr;
            for (const Option& option : Options)
                if (option.letter != 0 && option.letter == letter)
                    found = &option;
            const std::string shown = std::string("-") + letter;
            if (!found)
                return Refuse("unknown option '" + shown + "'");
            if (!found->takesValue) {
                Take(*found, shown, "");
                continue;
            }
            // An option that takes a value claims the rest of the cluster: "-n200" gives "200",
            // and "-p4n200" gives "4n200", which Number refuses. Only an empty rest makes it use
            // the next argument.
            std::string value = argument.substr(k + 1);
            if (value.empty() && !NextArgument(value))
                return Refuse(shown + " needs a value");
            return Take(*found, shown, value);
        }
    }

    // Repeated options overwrite each other, so the last one counts; --verse and --prose set the
    // same field and follow that rule together.
    void Take(const Option& option, const std::string& shown, const std::string& value) {
        switch (option.field) {
        case Field::Verse:
            parsed_.verse = true;
            return;
        case Field::Prose:
            parsed_.verse = false;
            return;
        case Field::Crlf:
            parsed_.crlf = true;
            return;
        case Field::Summary:
            parsed_.summary = true;
            return;
        case Field::Help:
            parsed_.action = Parsed::Action::ShowHelp;
            done_ = true;
            return;
        case Field::Version:
            parsed_.action = Parsed::Action::ShowVersion;
            done_ = true;
            return;
        case Field::Pattern:
            return Number(option, shown, value, parsed_.pattern);
        case Field::Chars:
            return Number(option, shown, value, parsed_.chars);
        case Field::Seed:
            return Number(option, shown, value, parsed_.seed);
        case Field::Runs:
            return Number(option, shown, value, parsed_.runs);
        }
    }

    // A sign, then at least one digit and nothing but digits.
    void Number(const Option& option, const std::string& shown, const std::string& value,
                int& field) {
        const bool signed_ = !value.empty() && (value[0] == '+' || value[0] == '-');
        const std::string digits = value.substr(signed_ ? 1 : 0);
        // An empty value or a bare sign has no digits and is refused here, so value[0] exists when
        // it is read below.
        bool whole = !digits.empty();
        for (const char c : digits)
            whole = whole && IsDigit(c);
        if (!whole)
            return Refuse(shown + ": '" + value + "' is not a whole number");
        // Beyond four significant digits, a number is outside every range.
        const std::size_t first = digits.find_first_not_of('0');
        const std::string significant = first == std::string::npos ? "0" : digits.substr(first);
        // 100000 lies beyond each bound in Options and keeps std::stoi away from numbers too large
        // for an int. Leading zeros do not count: "0005" becomes 5.
        const int magnitude = significant.size() > 4 ? 100000 : std::stoi(significant);
        const int number = value[0] == '-' ? -magnitude : magnitude;
        if (number < option.low || number > option.high)
            return Refuse(shown + ": " + value + " is outside the range " +
                          std::to_string(option.low) + " to " + std::to_string(option.high));
        // Reached only when both checks pass, so a refused value leaves the field as it was.
        field = number;
    }

    // Held by reference, so the vector must outlive the Parsing.
    const std::vector<std::string>& arguments_;
    std::size_t next_ = 0;
    bool done_ = false;
    Parsed parsed_;
};

} // namespace

Parsed ParseArguments(const std::vector<std::string>& arguments) {
    return Parsing(arguments).Run();
}

} // namespace plain
