/*
 * Judges the view events recorded from one conversion run and aborts the process at the first
 * broken rule. Each of the two direction checks first asks RejectedFocus whether the run ended in
 * an error box. If so, the focused field is compared with the one that the input calls for. If
 * not, the input must have been well formed and CheckWrites matches the events against a table of
 * due writes. The texts written go back to the caller, which can run the other direction on them
 * and pass that result to CheckRoundTrip.
 */
#include "fuzz/invariants.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <span>

namespace bankwright {
namespace {

// What the header flag adds to a file offset: offset 0 in the ROM is then file offset 000200.
constexpr int kHeaderBytes = 0x200;
constexpr int kFirstLoRomAddress = 0x8000;

// Refers to the case and the direction without copying them, so it must not outlive either; each
// check builds its own on the stack.
struct Context {
  const ConversionInput& fuzzCase;
  std::string_view direction;
};

// A string_view need not end in a zero, so both are printed with an explicit length, which printf
// takes as an int.
[[noreturn]] void Fail(const Context& context, std::string_view broken) {
  std::fprintf(stderr, "bankwright_fuzz_conversions: %.*s %.*s\n  on %s\n",
               static_cast<int>(context.direction.size()), context.direction.data(),
               static_cast<int>(broken.size()), broken.data(), Describe(context.fuzzCase).c_str());
  std::abort();
}

// Only for fixed texts; a report put together from the run is built only
// once the check has failed, so passing runs allocate nothing for it.
void Require(const Context& context, bool holds, std::string_view broken) {
  if (!holds) {
    Fail(context, broken);
  }
}

std::string NameOf(FieldId field) { return std::string(FieldName(field)); }

bool IsUpperHexDigit(char character) {
  return (character >= '0' && character <= '9') || (character >= 'A' && character <= 'F');
}

// Plain ASCII arithmetic, independent of the locale; bytes from 0x80 up pass through unchanged.
char UpperCased(char character) {
  return character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A')
                                              : character;
}

std::string UpperCased(std::string_view text) {
  std::string upper(text);
  // The lambda picks the char overload; the bare name UpperCased would be ambiguous here.
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](char character) { return UpperCased(character); });
  return upper;
}

// What the input checks must accept: exactly `length` ASCII hex digits, of
// either case. Any other character, multi-byte ones included, is no digit.
bool IsWellFormed(std::string_view text, std::size_t length) {
  // The length counts bytes, so a single two-byte UTF-8 character passes the size test for 2 but
  // fails the digit test.
  return text.size() == length && std::all_of(text.begin(), text.end(), [](char character) {
           return IsUpperHexDigit(UpperCased(character));
         });
}

// Expects text already checked as hex digits: from_chars reports failure only in its result, which
// is dropped here, and value would stay 0. The longest text passed in has six digits, which fits
// an int.
int ValueOf(std::string_view hexDigits) {
  int value = 0;
  std::from_chars(hexDigits.data(), hexDigits.data() + hexDigits.size(), value, 16);
  return value;
}

// The field the focus must go to when the input checks themselves fail, or
// nothing when both texts pass them.
std::optional<FieldId> InputFault(const ConversionInput& fuzzCase, FieldId highField, FieldId lowField) {
  // The high text is tested first, so when both texts are malformed the focus is due on its field.
  if (!IsWellFormed(fuzzCase.high, 2)) {
    return highField;
  }
  if (!IsWellFormed(fuzzCase.low, 4)) {
    return lowField;
  }
  return std::nullopt;
}

template <typename Event>
std::size_t CountOf(const std::vector<ViewEvent>& events) {
  return static_cast<std::size_t>(
      std::count_if(events.begin(), events.end(),
                    [](const ViewEvent& event) { return std::holds_alternative<Event>(event); }));
}

// An error is one box titled "Error", then the focus, and nothing else. Gives
// the focused field, or nothing when the run showed no box.
std::optional<FieldId> RejectedFocus(const Context& context, const std::vector<ViewEvent>& events) {
  const std::size_t boxes = CountOf<MessageBoxShown>(events);
  const std::size_t focusMoves = CountOf<FocusMoved>(events);
  if (boxes == 0) {
    Require(context, focusMoves == 0, "moved the focus without an error box");
    return std::nullopt;
  }
  Require(context, boxes == 1, "showed more than one box");
  Require(context, CountOf<FieldWritten>(events) == 0, "showed an error box and wrote a field");
  // With exactly one box, two events and a focus move in second place, the first event can only be
  // the box. Both std::get calls below rely on this.
  Require(context, events.size() == 2 && std::holds_alternative<FocusMoved>(events[1]),
          "did not move the focus once, right after the error box");
  const auto& box = std::get<MessageBoxShown>(events[0]);
  if (box.title != "Error") {
    Fail(context, "showed a box titled \"" + box.title + "\"");
  }
  Require(context, !box.message.empty(), "showed an error box without a message");
  return std::get<FocusMoved>(events[1]).field;
}

// Both length bounds are inclusive; equal bounds demand a fixed length.
struct DueWrite {
  FieldId field;
  std::size_t shortest;
  std::size_t longest;
};

// The order of the entries is part of the rule, and callers pick the returned texts by their index
// in these tables.
constexpr std::array<DueWrite, 2> kRomToSnesWrites{{
    {FieldId::Text3, 2, 2},
    {FieldId::Text4, 4, 4},
}};
constexpr std::array<DueWrite, 3> kSnesToRomLoRomWrites{{
    {FieldId::Text5, 1, 6},
    {FieldId::Text2, 4, 4},
    {FieldId::Text1, 2, 2},
}};
constexpr std::array<DueWrite, 2> kSnesToRomHiRomWrites{{
    {FieldId::Text2, 4, 4},
    {FieldId::Text1, 2, 2},
}};

// A run that showed no box: exactly the due writes, in order, each upper-case
// hex of its length. Gives the texts written.
std::vector<std::string> CheckWrites(const Context& context, const std::vector<ViewEvent>& events,
                                     std::span<const DueWrite> due) {
  // Has to come before the loop, which indexes events by the positions in due.
  if (events.size() != due.size()) {
    Fail(context, "wrote " + std::to_string(events.size()) + " fields instead of " +
                      std::to_string(due.size()));
  }
  std::vector<std::string> texts;
  for (std::size_t index = 0; index < due.size(); ++index) {
    const auto* written = std::get_if<FieldWritten>(&events[index]);
    // get_if gives null for any other kind of event, so this must stand before written is
    // dereferenced.
    Require(context, written != nullptr, "recorded an event that is no write between its writes");
    const DueWrite& expected = due[index];
    if (written->field != expected.field) {
      Fail(context, "wrote " + NameOf(written->field) + " where " + NameOf(expected.field) +
                        " was due");
    }
    const std::string& text = written->text;
    // For Text4, "8000" passes, while "800" is too short and "80a0" has a lower-case digit.
    if (text.size() < expected.shortest || text.size() > expected.longest ||
        !std::all_of(text.begin(), text.end(), IsUpperHexDigit)) {
      Fail(context, "wrote \"" + text + "\" into " + NameOf(written->field) +
                        ", which is not upper-case hex of its length");
    }
    texts.push_back(text);
  }
  return texts;
}

// Called once a run is known to have shown no error box, so malformed texts at this point mean
// that the conversion let them through.
void RequireWellFormedInput(const Context& context) {
  Require(context, IsWellFormed(context.fuzzCase.high, 2) && IsWellFormed(context.fuzzCase.low, 4),
          "accepted texts that are not 2 and 4 hex digits");
}

// Text5 holds the offset within the ROM proper, unpadded: the file offset
// written into Text1:Text2 less the header.
void CheckScratch(const Context& context, const std::string& scratch,
                  const SixDigitOutput& written) {
  // The size test lets a lone "0" pass, the unpadded form of offset zero.
  if (scratch.size() > 1 && scratch.front() == '0') {
    Fail(context, "wrote \"" + scratch + "\" into Text5 with leading zeros");
  }
  // "01" and "8200" make 0x18200; with a header, Text5 must then hold 18000, without one 18200.
  const int fileOffset = ValueOf(written.high) * 0x10000 + ValueOf(written.low);
  const int romOffset = ValueOf(scratch);
  if (fileOffset != romOffset + (context.fuzzCase.header ? kHeaderBytes : 0)) {
    Fail(context, "wrote \"" + scratch + "\" into Text5, which is not the file offset " +
                      written.high + written.low + " without the header");
  }
}

}  // namespace

std::optional<SixDigitOutput> CheckRomToSnes(const ConversionInput& fuzzCase,
                                             const std::vector<ViewEvent>& events) {
  const Context context{fuzzCase, "RomToSnes"};
  if (const std::optional<FieldId> focus = RejectedFocus(context, events)) {
    // Every range error sends the user back to the bank.
    const FieldId due =
        InputFault(fuzzCase, FieldId::Text1, FieldId::Text2).value_or(FieldId::Text1);
    // High "0G" makes Text1 due; high "80" with low "12" makes Text2 due; two well-formed texts
    // leave Text1.
    if (*focus != due) {
      Fail(context, "moved the focus to " + NameOf(*focus) + " instead of " + NameOf(due));
    }
    return std::nullopt;
  }
  RequireWellFormedInput(context);
  const std::vector<std::string> texts = CheckWrites(context, events, kRomToSnesWrites);
  return SixDigitOutput{texts[0], texts[1]};
}

std::optional<SixDigitOutput> CheckSnesToRom(const ConversionInput& fuzzCase,
                                             const std::vector<ViewEvent>& events) {
  const Context context{fuzzCase, "SnesToRom"};
  // Both LoROM maps follow the same rules here; only HiRom differs.
  const bool loRom = fuzzCase.map != MapKind::HiRom;
  if (const std::optional<FieldId> focus = RejectedFocus(context, events)) {
    if (const std::optional<FieldId> due = InputFault(fuzzCase, FieldId::Text3, FieldId::Text4)) {
      if (*focus != *due) {
        Fail(context, "moved the focus to " + NameOf(*focus) + " instead of " + NameOf(*due));
      }
    } else {
      // Only a LoROM address below its ROM is the address's fault; every
      // other error is the bank's.
      const bool addressFault = loRom && ValueOf(fuzzCase.low) < kFirstLoRomAddress;
      // A LoROM address below 8000 permits either field, since the bank may be out of range as
      // well. With low "7FFF" the focus may be on Text3 or Text4, with "8000" only on Text3.
      if (*focus != FieldId::Text3 && !(addressFault && *focus == FieldId::Text4)) {
        Fail(context, "moved the focus to " + NameOf(*focus) + " after a range error");
      }
    }
    return std::nullopt;
  }
  RequireWellFormedInput(context);
  if (!loRom) {
    const std::vector<std::string> texts = CheckWrites(context, events, kSnesToRomHiRomWrites);
    // Text2 is written before Text1, so the indexes are swapped to put the two-digit text in high.
    return SixDigitOutput{texts[1], texts[0]};
  }
  const std::vector<std::string> texts = CheckWrites(context, events, kSnesToRomLoRomWrites);
  const SixDigitOutput written{texts[2], texts[1]};
  CheckScratch(context, texts[0], written);
  return written;
}

// fuzzCase is the case that the first conversion ran on, and back is what the second made of its
// output. The conversions write upper-case hex, so an input of "0a" has to come back as "0A";
// without the upper-casing, lower-case input would be reported as broken.
void CheckRoundTrip(const ConversionInput& fuzzCase, std::string_view direction,
                    const std::optional<SixDigitOutput>& back) {
  const Context context{fuzzCase, direction};
  Require(context, back.has_value(), "wrote an output that the other direction rejects");
  const std::string high = UpperCased(fuzzCase.high);
  const std::string low = UpperCased(fuzzCase.low);
  if (back->high != high || back->low != low) {
    Fail(context, "wrote an output that the other direction turns into \"" + back->high + "\", \"" +
                      back->low + "\" instead of \"" + high + "\", \"" + low + "\"");
  }
}

}  // namespace bankwright
