/*
 * Turns an argument list into a CliOptions in one pass from left to right, and builds the matching
 * usage text. Each value is checked as it is reached, and the first mistake ends the pass with its
 * message in `error` and no options returned. The driver's options are recognised only when the
 * program's `simOptions` is set; otherwise they count as unknown.
 */
#include "app/cli_options.h"

#include <charconv>
#include <cmath>

namespace gh {

namespace {

// The whole text must be the number: "12x" stops at the x, short of `end`, and is refused. Leading
// spaces, a plus sign, empty text and values too large for T fail as well.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && p == end;
}

// strtod alone would let through "inf" and "nan", so the result must also be finite. The empty
// text needs its own test, because there `end` already equals the end of the text.
bool ParseSeconds(const std::string& text, double& out) {
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return !text.empty() && end == text.c_str() + text.size() && std::isfinite(out) && out >= 0;
}

}  // namespace

// The defaults and ranges here are typed by hand, so a change to CliOptions or to the checks in
// ParseCli has to be repeated in this text.
std::string CliUsage(const CliProgram& cli) {
  std::string u = std::string("usage: ") + cli.name + " [options]\n" +
                  "  --data FILE       tuning data file (default: data/game.json)\n"
                  "  --data-dir DIR    where progress, log and analytics live\n"
                  "                    (default: $XDG_DATA_HOME/gravelhorn or "
                  "~/.local/share/gravelhorn)\n";
  if (cli.simOptions)
    u += "  --seed N          random seed (default 1)\n"
         "  --battles N       battles to play (default 1)\n"
         "  --policy NAME     tutorial or steady (default steady)\n"
         "  --fps N           simulated frames per second, 1 to 1000 (default 60)\n"
         "  --screenshot FILE write a PNG of the first battle at --at SECONDS\n"
         "  --at SECONDS      battle time of the screenshot (default 0)\n"
         "  --seconds N       end the run after N seconds of simulated time, whatever\n"
         "                    it has reached\n"
         "  --offline         play as if the device had no network\n";
  u += "  --help            show this text\n";
  return u;
}

std::optional<CliOptions> ParseCli(const CliProgram& cli, const std::vector<std::string>& args,
                                   std::string& error) {
  CliOptions o;
  // Moves the caller's `i` on to the value, so the loop does not read it again as an option. The
  // next argument is taken whatever it looks like: in "--data --help" the file is named "--help".
  auto value = [&](size_t& i, const std::string& name) -> const std::string* {
    if (i + 1 >= args.size()) {
      error = name + " needs a value";
      return nullptr;
    }
    return &args[++i];
  };
  // A path option given an empty text is a mistake, never a request for the default.
  auto path = [&](size_t& i, const std::string& name, const char* what) -> const std::string* {
    // A null from `value` has already set the error, so it is passed on as it is.
    const std::string* v = value(i, name);
    if (v && v->empty()) {
      error = name + " needs " + what + ", not an empty text";
      return nullptr;
    }
    return v;
  };
  // A repeated option overwrites the earlier one: "--fps 30 --fps 90" leaves 90.
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const std::string* v = nullptr;
    // The pass goes on after this, so a bad option later in the line still gives an error instead
    // of the help.
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--data") {
      if (!(v = path(i, a, "a file"))) return std::nullopt;
      o.dataFile = *v;
    } else if (a == "--data-dir") {
      if (!(v = path(i, a, "a directory"))) return std::nullopt;
      o.dataDir = *v;
    } else if (cli.simOptions && a == "--seed") {
      if (!(v = value(i, a))) return std::nullopt;
      // The range comes from the field's type, uint32_t: 4294967296 overflows and "-1" has a sign
      // an unsigned parse does not accept, so both fail.
      if (!ParseNumber(*v, o.seed)) {
        error = "--seed needs a whole number from 0 to 4294967295, not '" + *v + "'";
        return std::nullopt;
      }
    } else if (cli.simOptions && a == "--battles") {
      if (!(v = value(i, a))) return std::nullopt;
      if (!ParseNumber(*v, o.battles) || o.battles < 1 || o.battles > 100000) {
        error = "--battles needs a whole number from 1 to 100000, not '" + *v + "'";
        return std::nullopt;
      }
    } else if (cli.simOptions && a == "--policy") {
      if (!(v = value(i, a))) return std::nullopt;
      if (*v != "tutorial" && *v != "steady") {
        error = "--policy must be tutorial or steady, not '" + *v + "'";
        return std::nullopt;
      }
      o.policy = *v;
    } else if (cli.simOptions && a == "--fps") {
      if (!(v = value(i, a))) return std::nullopt;
      if (!ParseNumber(*v, o.fps) || o.fps < 1 || o.fps > 1000) {
        error = "--fps needs a whole number from 1 to 1000, not '" + *v + "'";
        return std::nullopt;
      }
    } else if (cli.simOptions && a == "--screenshot") {
      if (!(v = path(i, a, "a file"))) return std::nullopt;
      o.screenshot = *v;
    } else if (cli.simOptions && a == "--at") {
      if (!(v = value(i, a))) return std::nullopt;
      if (!ParseSeconds(*v, o.screenshotAt)) {
        error = "--at needs a number of seconds, 0 or more, not '" + *v + "'";
        return std::nullopt;
      }
    } else if (cli.simOptions && a == "--seconds") {
      if (!(v = value(i, a))) return std::nullopt;
      // ParseSeconds accepts 0, but in this field 0 stands for no time limit, so an explicit 0 is
      // refused.
      if (!ParseSeconds(*v, o.seconds) || !(o.seconds > 0)) {
        error = "--seconds needs a number of seconds above 0, not '" + *v + "'";
        return std::nullopt;
      }
    } else if (cli.simOptions && a == "--offline") {
      o.offline = true;
    } else {
      error = "unknown option '" + a + "' (see --help)";
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace gh
