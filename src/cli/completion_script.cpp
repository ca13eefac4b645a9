/*
 * Builds the bash completion script as text: a fixed head, the list of all option names, one case
 * arm per option that takes a value, and a fallback arm offering the option names. Options taking
 * no value get no arm. Options with nothing to offer are gathered into one empty arm, so the shell
 * offers nothing after them rather than falling through to the option list.
 */
#include "cli/completion_script.h"

#include <string_view>
#include <vector>

#include "cli/name_lists.h"
#include "cli/option_table.h"

namespace {

constexpr std::string_view Head = R"(# Bash completion for sortbench: the options, and after an option what
# its value may be: a fill's name, a method's English or Hungarian name
# (with and without accents), the one word an optional value may be, or a
# file. The build makes it from the program's tables of options, fills and
# methods. bash-completion loads it the first time sortbench is completed;
# `source` it to try it without installing.

_sortbench() {
  local word=${COMP_WORDS[COMP_CWORD]} option=${COMP_WORDS[COMP_CWORD-1]} equals=""
)";

constexpr std::string_view BeforeArms = R"(  # Bash splits "--fill=ra" into "--fill", "=" and "ra".
  if [[ $word == = ]]; then
    word="" equals=yes
  elif [[ $option == = && COMP_CWORD -ge 2 ]]; then
    option=${COMP_WORDS[COMP_CWORD-2]} equals=yes
  fi
  COMPREPLY=()
  case $option in
)";

constexpr std::string_view Tail = R"(    *) COMPREPLY=($(compgen -W "$options" -- "$word")) ;;
  esac
}

complete -F _sortbench sortbench
)";

std::string Joined(const std::vector<std::string>& words, std::string_view separator = " ") {
  std::string text;
  // The separator goes only between words, so one word yields itself and none yields "".
  for (const std::string& word : words) text += (text.empty() ? "" : std::string(separator)) + word;
  return text;
}

// An arm offering words, a group of them to a line, the lines aligned.
std::string WordsArm(const std::string& option, const std::vector<std::string>& groups) {
  // Later groups are indented to start.size(), under the first group's words, and the closing "--
  // "$word"" line to call.size(), under compgen. Worked case: one group stays on a single line
  // ending in ";;".
  const std::string call = "    " + option + ") COMPREPLY=($(";
  const std::string start = call + "compgen -W \"";
  std::string arm = start;
  for (size_t g = 0; g < groups.size(); ++g) arm += (g == 0 ? "" : "\n" + std::string(start.size(), ' ')) + groups[g];
  if (groups.size() == 1) return arm + "\" -- \"$word\")) ;;\n";
  return arm + "\" \\\n" + std::string(call.size(), ' ') + "-- \"$word\")) ;;\n";
}

std::string MethodsArm(const std::string& option) {
  std::vector<std::string> tokens, ascii, accented;
  for (const MethodNames& names : NamesOfMethods()) {
    tokens.push_back(names.Token);
    ascii.push_back(names.HungarianAscii);
    accented.push_back(names.Hungarian);
  }
  return WordsArm(option, {Joined(tokens), Joined(ascii), Joined(accented)});
}

// The values are option.Argument. Unless the value was typed after "=", the option names are
// offered too, since the word after a blank may be the next option.
std::string OptionalWordArm(const OptionEntry& option) {
  return "    # Its value is optional: after a blank an option may follow instead.\n"
         "    " + Dashed(option) + ")\n"
         "      local values=" + std::string(option.Argument) + "\n"
         "      [[ -n $equals ]] || values+=\" $options\"\n"
         "      COMPREPLY=($(compgen -W \"$values\" -- \"$word\"))\n"
         "      ;;\n";
}

// What follows an option that takes a value, or "" where the shell may
// offer nothing and the option joins those that take a typed value.
std::string Arm(const OptionEntry& option) {
  if (option.Value == Takes::OptionalWord) return OptionalWordArm(option);
  switch (option.Completion) {
    case Offers::Fills: return WordsArm(Dashed(option), {Joined(TokensOfFills())});
    case Offers::Methods: return MethodsArm(Dashed(option));
    case Offers::Files: return "    " + Dashed(option) + ") COMPREPLY=($(compgen -f -- \"$word\")) ;;\n";
    case Offers::Nothing: break;
  }
  return "";
}

}  // namespace

std::string CompletionScript() {
  std::vector<std::string> names, typed;
  std::string arms;
  for (const OptionEntry& option : Options) {
    names.push_back(Dashed(option));
    if (option.Value == Takes::Nothing) continue;
    const std::string arm = Arm(option);
    if (arm.empty()) typed.push_back(Dashed(option));
    arms += arm;
  }
  // Builds one arm such as "--a | --b) ;;" for all typed-value options; with none, no arm is
  // written.
  if (!typed.empty()) arms += "    " + Joined(typed, " | ") + ") ;;  # typed values: nothing to offer\n";
  return std::string(Head) + "  local options=\"" + Joined(names) + "\"\n" + std::string(BeforeArms) + arms +
         std::string(Tail);
}
