/*
 * Tests how parameters of cables, connectors and spools are read, changed, added and deleted. The
 * fixture scripts the toolkit so that connectors and spools collect the same four parameters, and
 * the scripted setters write what they receive into `stored` as text. `after` joins that text with
 * the export's status and resets it, so a test can compare both at once. Values returned in new
 * records go through `taken`, which copies the content and then gives the record up to be freed.
 */
#include "source/model/cabling/ProCableWrapper.h"
#include "source/model/cabling/ProCableparamWrapper.h"
#include "source/model/cabling/ProConnectorWrapper.h"
#include "source/model/cabling/ProSpoolWrapper.h"
#include "source/model/parameter/ProParamValueWrapper.h"
#include "tests/support/LibraryTest.h"

namespace hostlib::test {
namespace {

ProParamvalue number(int32_t value) { return {ProParamvalueType::kInteger, {.integer = value}}; }

const ProName kSpoolName = nameBlock(u"S1");
const ProName kNewName = nameBlock(u"N");
const ProParamvalue kNine = number(9);
// The setters and adders must refuse a value of type 55 with -2 and set nothing.
const ProParamvalue kInvalid{ProParamvalueType{55}, {}};
// The spool exports take the model and the name apart, but the toolkit gets one record with both.
// The export builds that record itself, so it is matched by content and not by address.
const Expected kSpool = pointsTo(ProSpool{kSpoolName, p1});

// Kind 5 is a parameter with one value. Code in this test that asks whether a parameter is
// multiple compares the kind with 1.
CableParameterRecord single(const char16_t* name, int32_t value) {
  return {nameBlock(name), 5, {.value = number(value)}};
}

// Each call allocates a new value array that the returned record points to. Whoever receives the
// record has to free that array or nest it in another one.
CableParameterRecord multiple() {
  return {nameBlock(u"B"),
          1,
          {.values = newArray<CableParameterValueEntry>({{nameBlock(u"x"), number(2)}, {nameBlock(u"y"), number(3)}})}};
}

/// "name=value", with a mark when the name is not a whole block or the value is no integer.
std::string show(const ProName& name, const ProParamvalue& value) {
  const bool sound = name == nameBlock(name.data()) && value.type == ProParamvalueType::kInteger;
  return toolkit::toNarrow(name.data()) + '=' + std::to_string(value.value.integer) + (sound ? "" : "?");
}

// One value gives `A=1`, a multiple parameter gives `B{x=2 y=3}`. The kind must be tested first,
// because it decides which member of the record holds valid data.
std::string show(const CableParameterRecord& parameter) {
  if (parameter.kind != 1) {
    // A question mark shows up in the compared text when a record has a kind other than 0, 1 or 5.
    return show(parameter.name, parameter.value) + (parameter.kind == 5 || parameter.kind == 0 ? "" : "?");
  }
  std::string values;
  for (const CableParameterValueEntry& entry : contentsOf(parameter.values)) {
    values += (values.empty() ? "" : " ") + show(entry.name, entry.value);
  }
  return toolkit::toNarrow(parameter.name.data()) + '{' + values + '}';
}

/// The type and the integer in a new value record, or null.
Value taken(ProParamvalue* record) {
  if (!record) return nullptr;
  // The content has to be copied before the next line gives the record up.
  const Value content = std::pair(record->type, record->value.integer);
  take(record, ProParamValueWrapper_Free);
  return content;
}

// 52 is the raw number of the integer type, in the same pair of type and value that `taken`
// returns.
Value integer(int32_t value) { return std::pair(52, value); }

/// The cable, the connector and the spool all have the parameters A=1 B{x=2 y=3} y=4 D=5.
class CablingParameters : public LibraryTest {
 protected:
  using Outcome = std::pair<int32_t, std::string>;

  // The fault test passes no arranging step of its own, so the toolkit answers it runs on come
  // from here.
  void furnish() override {
    // Tells a setter that was not called from one that was given an empty array, which would leave
    // an empty text.
    stored = "nothing";
    const auto collect = [](const Arguments& arguments) {
      const CableParameterRecord inner = multiple();
      auto* const array = newArray<CableParameterRecord>({single(u"A", 1), inner, single(u"y", 4), single(u"D", 5)});
      // The record B inside the outer array holds the pointer to these values, so the ledger is
      // told that they belong to that array.
      creo().ledger.nest(inner.values, array);
      *arguments.back().as<CableParameterRecord**>() = array;
    };
    expectThen(ProConnectorParamsCollect, {p1, kAnything}, collect);
    expectThen(ProSpoolParametersCollect, {kSpool, kAnything}, collect);

    // The array is turned into text during the call, so nothing depends on it once the export has
    // freed or reused it.
    const auto store = [this](const Arguments& arguments) {
      stored.clear();
      for (const auto& parameter : contentsOf(arguments[1].as<CableParameterRecord*>())) {
        stored += (stored.empty() ? "" : " ") + show(parameter);
      }
    };
    expectThen(ProConnectorParamsSet, {p1, kAnything}, store);
    expectThen(ProSpoolParametersSet, {kSpool, kAnything}, store);
    // A cable is set with one record and not with the whole array, so this text holds a single
    // parameter.
    expectThen(ProCableParametersSet, {p1, p2, kAnything},
               [this](const Arguments& arguments) { stored = show(*arguments[2].as<CableParameterRecord*>()); });

    // Taking the owner as `const void*` lets one function answer for connectors and spools. The
    // cable call has a harness in front, which its wrapper drops. D is in the collected array but
    // is not found here, which lets a test tell the two ways of reading apart.
    const auto get = [](const void*, const char16_t* name, CableParameterRecord* parameter) {
      // The `s` suffix makes these comparisons of text; without it two pointers would be compared.
      if (name != u"A"s && name != u"B"s && name != u"y"s) return PRO_TK_E_NOT_FOUND;
      *parameter = name == u"B"s ? multiple() : single(name, name == u"A"s ? 1 : 4);
      return PRO_TK_NO_ERROR;
    };
    creo().on(ProConnectorParamGet, get);
    creo().on(ProSpoolParameterGet, get);
    creo().on(ProCableParameterGet, [get](ProHarness, auto... arguments) { return get(arguments...); });
  }

  /// The export's status and what Creo was given to set.
  Outcome after(ProError status) { return {status, std::exchange(stored, "nothing")}; }

  // Written by the scripted setters and reset by `after`, so one call's text cannot pass for the
  // next one's.
  std::string stored;
};

// The text when the whole array is written back as collected. It differs from "nothing", which
// means that no setter was called.
const std::string kUnchanged = "A=1 B{x=2 y=3} y=4 D=5";

TEST_F(CablingParameters, EachExportReachesItsOperation) {
  const CableParameterRecord parameter = single(u"A", 7);
  const Form array = orOnFailure(nullptr);
  const Form value = orOnFailure(nullptr, std::pair(0, 0)).giving(integer(7));
  // As the flag is 32 bits wide here, 0x100 shows that the low byte decides: it arrives as 0,
  // while 2 arrives as 1.
  const auto designate = calledAs<ProError(void*, void*, int32_t)>(ProConnectorWrapper_WithAllParamsDesignate);
  checkRows({
      {CALL(ProCableWrapper_ParametersCollect(p1, p2)), ProCableParametersCollect, {p1, p2, out(p3)}, array},
      {CALL(taken(ProCableWrapper_ParameterGet(p1, p2, p3))),
       ProCableParameterGet,
       {p1, p2, p3, dropped(parameter)},
       value},
      {CALL(ProCableWrapper_ParameterDelete(p1, p2, p3)), ProCableParameterDelete, {p1, p2, p3}, kStatus},
      {CALL(ProConnectorWrapper_ParametersCollect(p1)), ProConnectorParamsCollect, {p1, out(p2)}, array},
      {CALL(taken(ProConnectorWrapper_ParameterGet(p1, p2))),
       ProConnectorParamGet,
       {p1, p2, dropped(parameter)},
       value},
      {CALL(ProConnectorWrapper_ParameterDelete(p1, p2)), ProConnectorParamDelete, {p1, p2}, kStatus},
      {CALL(ProConnectorWrapper_EntryPortsGet(p1)), ProConnectorEntryPortsGet, {p1, out(p2)}, array},
      {CALL(designate(p1, p2, 2)), ProConnectorWithAllParamsDesignate, {p1, p2, 1}, kStatus},
      {CALL(designate(p1, p2, 0x100)), ProConnectorWithAllParamsDesignate, {p1, p2, 0}, kStatus},
      {CALL(ProSpoolWrapper_ParametersCollect(p1, &kSpoolName)), ProSpoolParametersCollect, {kSpool, out(p2)}, array},
      {CALL(taken(ProSpoolWrapper_ParameterGet(p1, &kSpoolName, p2, -1))),
       ProSpoolParameterGet,
       {kSpool, p2, dropped(parameter)},
       orOnFailure(nullptr).giving(integer(7))},
      {CALL(ProSpoolWrapper_ParameterDelete(p1, &kSpoolName, p2)), ProSpoolParameterDelete, {kSpool, p2}, kStatus},
      {CALL(ProSpoolWrapper_CablesLengthGet(p1, &kSpoolName, p2)),
       ProSpoolCablesLengthGet,
       {kSpool, p2, out(2.5)},
       asLeftFrom(0.0)},
  });
}

// The value getters return addresses inside the record, so there is nothing to free and the
// pointers last no longer than the record does.
TEST_F(CablingParameters, RecordsAreReadInPlace) {
  CableParameterRecord one = single(u"A", 1);
  const CableParameterRecord many = multiple();
  EXPECT_EQ(Value(written<ProName>(ProCableparamWrapper_GetName, &one)), Value(one.name));
  EXPECT_EQ(ProCableparamWrapper_IsMultiple(&one), 0);
  EXPECT_EQ(ProCableparamWrapper_IsMultiple(&many), 1);
  EXPECT_EQ(ProCableparamWrapper_MultipleSize(&one), 1);
  EXPECT_EQ(ProCableparamWrapper_MultipleSize(&many), 2);
  EXPECT_EQ(ProCableparamWrapper_ValueGet(&one), &one.value);

  // Filled by the first call below and compared after the three that fail, so it also shows that a
  // failed call leaves the name alone. The last of them fails at index 0 because `one` is not
  // multiple, although its size is given as 1.
  ProName name{};
  EXPECT_EQ(ProCableparamWrapper_ValueGetSpecific(&many, 1, &name), &many.values[1].value);
  EXPECT_EQ(ProCableparamWrapper_ValueGetSpecific(&many, 2, &name), nullptr);
  EXPECT_EQ(ProCableparamWrapper_ValueGetSpecific(&many, -1, &name), nullptr);
  EXPECT_EQ(ProCableparamWrapper_ValueGetSpecific(&one, 0, &name), nullptr);
  EXPECT_EQ(Value(name), Value(nameBlock(u"y")));
  // These values were not nested in another array, so the test frees them itself.
  freeArray(many.values);
}

// Reading the multiple parameter B of a cable gives a zeroed record, not null. A connector is
// changed by collecting the array, editing it and setting it whole: "y" reaches the outer y=4 and
// not the one inside B. Names are case-sensitive, so "a" matches nothing and the array goes back
// unchanged with status 0, while "B" is refused with -2.
TEST_F(CablingParameters, CablesAndConnectorsChangeOnlyOneValueParameters) {
  EXPECT_EQ(taken(ProCableWrapper_ParameterGet(p1, p2, u"B")), Value(std::pair(0, 0)));
  EXPECT_EQ(after(ProCableWrapper_ParameterSet(p1, p2, &kNewName, &kNine)), Outcome(0, "N=9"));
  EXPECT_EQ(after(ProConnectorWrapper_ParameterSet(p1, u"y", &kNine)), Outcome(0, "A=1 B{x=2 y=3} y=9 D=5"));
  EXPECT_EQ(after(ProConnectorWrapper_ParameterSet(p1, u"a", &kNine)), Outcome(0, kUnchanged));
  EXPECT_EQ(after(ProConnectorWrapper_ParameterSet(p1, u"B", &kNine)), Outcome(-2, "nothing"));
}

// Positions fit a count along the single values: A 0, x 1, y 2, outer y 3, D 4. "y" at 2 finds the
// 3 inside B. "y" at 1 lands on x, so the plain lookup by name answers with 4. "x" at 2 lands on
// y, and the lookup knows no x, so the result is null.
TEST_F(CablingParameters, ASpoolGetPrefersTheValueAtThePosition) {
  const std::tuple<const char16_t*, int32_t, Value> cases[] = {
      {u"y", 2, integer(3)}, {u"x", 1, integer(2)}, {u"y", 1, integer(4)}, {u"y", -1, integer(4)},
      {u"x", 2, nullptr},    {u"x", -1, nullptr},   {u"D", 4, nullptr},    {u"B", -1, nullptr}};
  for (const auto& [name, position, expected] : cases) {
    EXPECT_EQ(taken(ProSpoolWrapper_ParameterGet(p1, &kSpoolName, name, position)), expected) << position;
  }
  // With a negative position the value comes from the plain lookup alone, and the array is not
  // collected.
  takeCalls();
  taken(ProSpoolWrapper_ParameterGet(p1, &kSpoolName, u"A", -1));
  EXPECT_EQ(takeCalls(), "ProSpoolParameterGet");
}

// With the same count, a position that lands on a one-value parameter of another name moves on:
// "x" at 0 passes A and changes x, and "D" at 3 passes the outer y. Inside B it does not move on,
// so "y" at 1 lands on x and changes nothing. At -1 the first match wins, which is the y inside B.
// Without a match the array is still written back, with status 0.
TEST_F(CablingParameters, ASpoolSetKeepsThePositionOpenPastOneValueParameters) {
  const std::tuple<const char16_t*, int32_t, std::string> cases[] = {{u"y", -1, "A=1 B{x=2 y=9} y=4 D=5"},
                                                                     {u"y", 2, "A=1 B{x=2 y=9} y=4 D=5"},
                                                                     {u"y", 3, "A=1 B{x=2 y=3} y=9 D=5"},
                                                                     {u"D", 3, "A=1 B{x=2 y=3} y=4 D=9"},
                                                                     {u"x", 0, "A=1 B{x=9 y=3} y=4 D=5"},
                                                                     {u"y", 1, kUnchanged},
                                                                     {u"B", -1, kUnchanged},
                                                                     {u"D", 5, kUnchanged}};
  for (const auto& [name, position, expected] : cases) {
    EXPECT_EQ(after(ProSpoolWrapper_ParameterSet(p1, &kSpoolName, name, &kNine, position)), Outcome(0, expected))
        << position;
  }
}

// At -1 the new parameter goes to the front as one of its own. Otherwise the value joins the end
// of a multiple parameter whose array index is not below the position: B has index 1, so 0 and 1
// work and 2 is refused.
TEST_F(CablingParameters, ASpoolAddNeedsAMultipleParameterBeyondThePosition) {
  const auto add = [&](int32_t position) {
    return after(ProSoolWrapper_ParameterAdd(p1, &kSpoolName, &kNewName, &kNine, position));
  };
  EXPECT_EQ(add(-1), Outcome(0, "N=9 " + kUnchanged));
  EXPECT_EQ(add(0), Outcome(0, "A=1 B{x=2 y=3 N=9} y=4 D=5"));
  EXPECT_EQ(add(1), Outcome(0, "A=1 B{x=2 y=3 N=9} y=4 D=5"));
  EXPECT_EQ(add(2), Outcome(-2, "nothing"));
}

TEST_F(CablingParameters, AnInvalidValueOrANullArraySetsNothing) {
  const Outcome refused(-2, "nothing");
  EXPECT_EQ(after(ProCableWrapper_ParameterSet(p1, p2, &kNewName, &kInvalid)), refused);
  EXPECT_EQ(after(ProConnectorWrapper_ParameterSet(p1, u"A", &kInvalid)), refused);
  EXPECT_EQ(after(ProConnectorWrapper_ParameterAdd(p1, &kNewName, &kInvalid)), refused);
  EXPECT_EQ(after(ProSpoolWrapper_ParameterSet(p1, &kSpoolName, u"A", &kInvalid, -1)), refused);
  EXPECT_EQ(after(ProSoolWrapper_ParameterAdd(p1, &kSpoolName, &kNewName, &kInvalid, -1)), refused);
  EXPECT_EQ(after(ProSoolWrapper_ParameterAdd(p1, &kSpoolName, &kNewName, &kInvalid, 0)), refused);

  // The collection now succeeds without handing out an array. That must end in -1, apart from the
  // -2 for an invalid value, and again without a call to the setter.
  expect(ProSpoolParametersCollect, {kSpool, kAnything});
  EXPECT_EQ(after(ProSpoolWrapper_ParameterSet(p1, &kSpoolName, u"A", &kNine, -1)), Outcome(-1, "nothing"));
  EXPECT_EQ(after(ProSoolWrapper_ParameterAdd(p1, &kSpoolName, &kNewName, &kNine, -1)), Outcome(-1, "nothing"));
}

TEST_F(CablingParameters, SurviveFaults) {
  const Outcome refused(kRefused, "nothing");
  // Each row holds the result without a fault and the one with a fault; a refused change must not
  // have reached the setter. Some rows name a toolkit call whose fault ends differently. The
  // spool's y at position 2 comes from the collected array, so a failed plain lookup does not
  // matter. In the last row a failed size query gives -2, the same status as when no multiple
  // parameter is found.
  checkFaults({
      {CALL(taken(ProCableWrapper_ParameterGet(p1, p2, u"A"))), integer(1), nullptr},
      {CALL(taken(ProConnectorWrapper_ParameterGet(p1, u"B"))), std::pair(0, 0), nullptr},
      {CALL(after(ProConnectorWrapper_ParameterSet(p1, u"A", &kNine))), Outcome(0, "A=9 B{x=2 y=3} y=4 D=5"), refused},
      {CALL(after(ProConnectorWrapper_ParameterAdd(p1, &kNewName, &kNine))), Outcome(0, kUnchanged + " N=9"), refused},
      {CALL(taken(ProSpoolWrapper_ParameterGet(p1, &kSpoolName, u"y", 2))),
       integer(3),
       nullptr,
       {ignores(ProSpoolParameterGet)}},
      {CALL(after(ProSpoolWrapper_ParameterSet(p1, &kSpoolName, u"D", &kNine, -1))),
       Outcome(0, "A=1 B{x=2 y=3} y=4 D=9"),
       refused,
       {ignores(ProArraySizeGet, 2)}},
      {CALL(after(ProSoolWrapper_ParameterAdd(p1, &kSpoolName, &kNewName, &kNine, -1))),
       Outcome(0, "N=9 " + kUnchanged), refused},
      {CALL(after(ProSoolWrapper_ParameterAdd(p1, &kSpoolName, &kNewName, &kNine, 0))),
       Outcome(0, "A=1 B{x=2 y=3 N=9} y=4 D=5"),
       refused,
       {{ProArraySizeGet, Outcome(-2, "nothing"), 2}}},
  });
}

}  // namespace
}  // namespace hostlib::test
