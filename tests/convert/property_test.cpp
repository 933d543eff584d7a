// Walks every input of both conversions under every map and header setting.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "convert/conversion.h"
#include "expected_events.h"
#include "input_ranges.h"

namespace bankwright {
namespace {

// A walk covers 0x1000000 inputs, so one broken rule could otherwise print millions of failures.
constexpr int kMostReportedFaults = 10;

// Lower-case digits fail as well, because the conversions must write upper case.
bool IsUpperHex(const std::string& text, std::size_t length) {
  if (text.size() != length) {
    return false;
  }
  for (const char digit : text) {
    if (!((digit >= '0' && digit <= '9') || (digit >= 'A' && digit <= 'F'))) {
      return false;
    }
  }
  return true;
}

// Both the bank and the address field texts, so the walk formats nothing.
struct AllDigitTexts {
  std::vector<std::string> banks;
  std::vector<std::string> words;

  // Values are added in rising order from zero, so the index is the value: words[0x01FF] is
  // "01FF".
  AllDigitTexts() {
    for (int value = 0; value <= 0xFF; ++value) banks.push_back(UpperHex(value, 2));
    for (int value = 0; value <= 0xFFFF; ++value) words.push_back(UpperHex(value, 4));
  }
};

// The texts are built on the first call and then shared by all the walks.
const AllDigitTexts& Texts() {
  static const AllDigitTexts texts;
  return texts;
}

class EveryInput : public testing::TestWithParam<Settings> {
 protected:
  // Counting goes on past the limit but reporting stops. The test has already failed by then, so
  // nothing is hidden except the further messages.
  void Fault(const std::string& what) {
    if (++faults_ <= kMostReportedFaults) {
      ADD_FAILURE() << SettingsName(GetParam()) << ": " << what;
    }
  }
  // GoogleTest makes a new fixture object for each test, so the count starts again at zero for
  // every setting.
  int faults_ = 0;
};

// Requires exactly two events, both writes, in the given order. The first need not be the bank:
// the round-trip test passes the four-digit low word first and the two-digit bank second.
bool WroteTwoFields(const std::vector<ViewEvent>& events, FieldId first, std::size_t firstLength,
                    FieldId second, std::size_t secondLength) {
  if (events.size() != 2) {
    return false;
  }
  const auto* bank = std::get_if<FieldWritten>(&events[0]);
  const auto* word = std::get_if<FieldWritten>(&events[1]);
  return bank && word && bank->field == first && word->field == second &&
         IsUpperHex(bank->text, firstLength) && IsUpperHex(word->text, secondLength);
}

// For converted offsets this checks the fields, their order and their format, but not the address
// itself; the round-trip test below compares values.
TEST_P(EveryInput, RomToSnesEitherWritesBothOutputsOrShowsTheDocumentedError) {
  const auto [map, header] = GetParam();
  RecordingView view(map, header);
  // File offsets rise through the walk, so the expected row changes rarely.
  const FileOffsetRange* expected = nullptr;
  std::vector<ViewEvent> rejected;
  for (int bank = 0; bank <= 0xFF; ++bank) {
    // Filled once for 65,536 runs, which relies on RomToSnes leaving its input fields alone.
    view.Fill(FieldId::Text1, Texts().banks[static_cast<std::size_t>(bank)]);
    for (int word = 0; word <= 0xFFFF; ++word) {
      view.Fill(FieldId::Text2, Texts().words[static_cast<std::size_t>(word)]);
      // The view is reused, so without this the events of earlier runs would pile up and the
      // comparison would fail.
      view.ForgetEvents();
      RomToSnes(view);
      const int fileOffset = bank << 16 | word;
      // Comparing with the row's end is enough because the offset never falls. The expected events
      // are also rebuilt just here, not for each input.
      if (expected == nullptr || fileOffset > expected->last) {
        expected = &FileOffsetRangeOf(map, header, fileOffset);
        rejected = expected->message ? Rejected(*expected->message, FieldId::Text1)
                                     : std::vector<ViewEvent>{};
      }
      const bool asExpected =
          expected->message ? view.Events() == rejected
                            : WroteTwoFields(view.Events(), FieldId::Text3, 2, FieldId::Text4, 4);
      if (!asExpected) {
        Fault("file offset $" + UpperHex(fileOffset, 6));
      }
    }
  }
}

// Goes from SNES address to file offset and back through the same view: the fields SnesToRom
// writes are the ones RomToSnes reads.
TEST_P(EveryInput, EverySnesAddressAcceptedComesBackFromItsFileOffset) {
  const auto [map, header] = GetParam();
  RecordingView view(map, header);
  for (int bank = 0; bank <= 0xFF; ++bank) {
    const std::string& bankText = Texts().banks[static_cast<std::size_t>(bank)];
    const AcceptedBanks* accepted = AcceptedBanksOf(map, bank);
    for (int address = 0; address <= 0xFFFF; ++address) {
      const std::string& addressText = Texts().words[static_cast<std::size_t>(address)];
      const auto where = [&] { return "$" + bankText + ":" + addressText; };
      view.Fill(FieldId::Text3, bankText);
      view.Fill(FieldId::Text4, addressText);
      view.ForgetEvents();
      SnesToRom(view);
      if (!accepted || address < accepted->firstAddress) {
        // The exact message is left to the range table tests; here a box followed by one more
        // event is enough.
        if (view.Events().size() != 2 || !std::holds_alternative<MessageBoxShown>(view.Events()[0])) {
          Fault(where() + " should be rejected");
        }
        continue;
      }
      // Under LoROM the scratch field is written first; the last two writes
      // are always the low word and the bank.
      const std::vector<ViewEvent>& events = view.Events();
      // Taking at most the existing number of events keeps the start iterator valid for an empty
      // or one-event list, which WroteTwoFields then refuses.
      const std::vector<ViewEvent> lastTwo(events.end() - std::min<std::ptrdiff_t>(2, std::ssize(events)),
                                           events.end());
      if (!WroteTwoFields(lastTwo, FieldId::Text2, 4, FieldId::Text1, 2)) {
        Fault(where() + " wrote no file offset");
        continue;
      }
      // Joining bank and low word gives the six-digit offset: "01" and "0200" become 0x010200.
      // Both texts have just been checked as hex, so std::stoi has digits to parse.
      const int fileOffset = std::stoi(view.FieldText(FieldId::Text1) + view.FieldText(FieldId::Text2),
                                       nullptr, 16);
      const int shift = header ? 0x200 : 0;
      if (fileOffset < accepted->firstFileOffset + shift || fileOffset > accepted->lastFileOffset + shift) {
        Fault(where() + " gave a file offset outside its banks' range");
      }
      // Emptied so that the address typed in at the start can't pass for the output of RomToSnes.
      view.Fill(FieldId::Text3, "");
      view.Fill(FieldId::Text4, "");
      view.ForgetEvents();
      RomToSnes(view);
      if (view.FieldText(FieldId::Text3) != bankText || view.FieldText(FieldId::Text4) != addressText) {
        Fault(where() + " came back as $" + view.FieldText(FieldId::Text3) + ":" +
              view.FieldText(FieldId::Text4));
      }
    }
  }
}

// Each of the six settings becomes its own test with a readable name, so a failure shows which map
// and header it belongs to.
INSTANTIATE_TEST_SUITE_P(AllMapsAndHeaders, EveryInput, testing::ValuesIn(kAllSettings),
                         [](const testing::TestParamInfo<Settings>& info) {
                           return SettingsName(info.param);
                         });

}  // namespace
}  // namespace bankwright
